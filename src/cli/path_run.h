#pragma once

// Running tavrino-path once its command line is read.

#include <cstdio>

#include "cli/drawn_outputs.h"
#include "cli/path_options.h"

namespace tavrino::cli {

// Exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitNotWritten = 1;  // the image, the chart or the table not written
inline constexpr int kExitRefused = 2;     // a usage error or a value the window would refuse

// Does what the command line asks, writing the table (or the help or version text) to out and
// every message to err; returns the exit status. In this order, each step ending the run when it
// fails:
// - two named outputs that lead to one file: a usage error (kExitRefused);
// - every path, the width, the chart width and the zone read and checked (CheckPaths): each
//   failed check gives its line on err, and nothing else happens (kExitRefused);
// - with --image, the window's image (SaveImage); with --chart, the chart (SaveChartOfPaths);
//   with --write-horizon, the skyline in our text format: a failure names the file and the
//   reason, and nothing is printed on out (kExitNotWritten);
// - without --quiet, the table, or with --events the day's events (table_output.h); a table cut
//   short by a reader that stopped reading ends without a message (kExitNotWritten).
// --precise puts ERFA's sun in place of the program's own everywhere, --refraction adds
// standard refraction to the altitudes of the table, the image and the chart (not to the
// events, whose thresholds contain it).
// The image and the chart are made, and a photo or a landscape given as --horizon read, by
// outputs; without them, by LinkedDrawnOutputs().
int RunCommandLine(const CommandLine& commandLine, const DrawnOutputs& outputs, std::FILE* out,
                   std::FILE* err);
int RunCommandLine(const CommandLine& commandLine, std::FILE* out, std::FILE* err);

}  // namespace tavrino::cli
