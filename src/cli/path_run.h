#pragma once

// Running tavrino-path once its command line is read.

#include <cstdio>

#include "cli/path_options.h"

namespace tavrino::cli {

// Exit statuses.
inline constexpr int kExitDone = 0;
inline constexpr int kExitNotWritten = 1;  // the image, the chart or the table not written
inline constexpr int kExitRefused = 2;     // a usage error or a value the window would refuse

// Does what the command line asks, writing the table (or the help or version text) to out and
// every message to err; returns the exit status.
//
// First every path is read and checked by the Draw command's own rules, and the width by New's:
// each failed check gives its line on err, "path 2: Error in Loc. Lat.", paths counted from 1
// in the order of their --date, and "width: Wrong format or size for image width.". Any of them
// and nothing else happens: nothing on out, no image, kExitRefused.
// Then, with --image, every path is drawn on a panorama of that width, exactly as the window
// draws it, and the full-size image is saved as a BMP file at that very path, replacing any file
// there atomically; a failure names the path and the reason, and nothing is printed on out.
// Then, with --chart, the labelled chart of every path is saved likewise (SVG or PNG by the
// file's ending); texts need fonts, so a QGuiApplication must exist by then.
// --chart-width is checked with the paths ("chart width: ..." on err), and --tz names a zone
// the system knows or 'local' (else one line naming it).
// Then, without --quiet, the table: a header and one line per point (see WriteCsvLine); with
// --events the day's events of each path's date instead (see WriteEventLine). --precise puts
// ERFA's sun in place of the program's own everywhere, --refraction adds standard refraction to
// the table's and the image's altitudes (not to the events, whose thresholds contain it).
int RunCommandLine(const CommandLine& commandLine, std::FILE* out, std::FILE* err);

}  // namespace tavrino::cli
