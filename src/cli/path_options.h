#pragma once

// tavrino-path's command line, read into what to draw and print. A pure function of the
// arguments and today's date, so that it can be tested by table and fuzzed.

#include <optional>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include "drawing/draw_inputs.h"

namespace tavrino::cli {

// What a run is asked to do.
struct PathOptions {
    // One per path, in order: the six texts exactly as typed, as the window's fields would hold
    // them; the cleaning, reading and checks are the Draw command's. CheckAnim and WriteBack
    // stay empty.
    std::vector<drawing::DrawInputs> paths;
    QString width = QStringLiteral("1024");  // --width as typed, read as New reads it
    std::optional<QString> image;            // --image, when an image is asked for
    bool quiet = false;                      // --quiet: no table
    // The chart: --chart FILE (.svg or .png, checked when read), --chart-width as typed, read
    // and checked with the paths, and --above-horizon.
    std::optional<QString> chart;
    std::optional<QString> chartFormat;  // --chart-format: "svg" or "png", over the ending
    QString chartWidth = QStringLiteral("1600");
    bool aboveHorizon = false;
    std::optional<QString> projection;  // --projection as typed, checked when read
    std::optional<QString> zone;  // --tz as typed: an IANA name or "local"; none for UT only
    bool events = false;          // --events: the day's events instead of the position table
    bool precise = false;         // --precise: the sun from ERFA instead of the program's own
    bool refraction = false;      // --refraction: standard refraction added to the altitudes
};

enum class CommandAction { Run, Help, Version, UsageError };

struct CommandLine {
    CommandAction action = CommandAction::Run;
    PathOptions options;  // for Run
    QString error;        // for UsageError: one line, without the program's name
};

// Reads the arguments (without the program's name) left to right. --lon, --lat, --time,
// --interval and --duration set the value in force (defaults 16.33, 48.25, 0000, 1, 24), and
// each --date adds a path with the values in force at that point. Without any --date there is
// one path, for todayUt, with the values in force at the end. --width, --image and --quiet hold
// for the whole run wherever they stand; the last one given counts. --help and --version end the
// reading where they stand; -h is --help. --monthly YEAR adds twelve paths at once, as twelve
// --date options for the 21st of every month of YEAR would. --chart, --chart-width,
// --above-horizon, --tz, --events, --precise and --refraction hold for the whole run like
// --width. An option's value may follow it as the next argument or be attached to it after "="
// (--lon=-70.65): an argument beginning with "--" is split at its first "=", and the rest, empty
// or not, is the value.
//
// Usage errors, the first one met: an argument that is not an option; an option without its
// value (the end of the arguments, or another argument beginning with "--", comes where the
// value should be); a value attached to an option that takes none (--help, --version, --quiet,
// --events, --precise, --refraction, --above-horizon); a place, time, interval or duration after
// the last --date, which no path would use; a --chart file not ending in .svg or .png without
// --chart-format. Values
// themselves are judged here only as numbers: a number option's value that the window's rules
// would read only in part, or that holds no number ("nan", "0x10", "12:30", ""), is refused,
// naming the option and the value; --chart-format is svg or png.
CommandLine ParseCommandLine(const QStringList& arguments, const QDate& todayUt);

// The text --help prints.
QString UsageText();

}  // namespace tavrino::cli
