#pragma once

// tavrino-path's command line, read into what to draw and print. A pure function of the
// arguments and today's date, so that it can be tested by table and fuzzed.

#include <optional>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include "cli/usage_text.h"  // UsageText, for --help
#include "drawing/draw_inputs.h"
#include "platform/defaults.h"

namespace tavrino::cli {

// The chart widths --chart-width accepts, in pixels, each bound included, and its default.
inline constexpr int kMinChartWidth = 800;
inline constexpr int kMaxChartWidth = 8000;
inline constexpr int kDefaultChartWidth = 1600;

// What a run is asked to do.
struct PathOptions {
    // One per path, in order: the six texts exactly as typed, as the window's fields would hold
    // them; the cleaning, reading and checks are the Draw command's. CheckAnim and WriteBack
    // stay empty.
    std::vector<drawing::DrawInputs> paths;
    // --width as typed, read as New reads it
    QString width = QString::number(platform::kDefaultImgWidth);
    std::optional<QString> image;  // --image, when an image is asked for
    bool quiet = false;            // --quiet: no table
    // The chart: --chart FILE (.svg or .png, checked when read), --chart-width as typed, read
    // and checked with the paths, and --above-horizon.
    std::optional<QString> chart;
    std::optional<QString> chartFormat;  // --chart-format: "svg" or "png", over the ending
    QString chartWidth = QString::number(kDefaultChartWidth);
    bool aboveHorizon = false;
    std::optional<QString> projection;  // --projection: one of chart::ProjectionNames()
    bool hourLines = false;  // --hour-lines: the chart's hour lines, its hours in standard time
    bool solarTime = false;  // --solar-time: the chart's hours in apparent solar time
    std::optional<QString> zone;     // --tz as typed: an IANA name or "local"; none for UT only
    bool events = false;             // --events: the day's events instead of the position table
    bool precise = false;            // --precise: the sun from ERFA instead of the program's own
    bool refraction = false;         // --refraction: standard refraction added to the altitudes
    bool sunHours = false;           // --sun-hours: the hours of direct sun instead of the table
    std::optional<QString> horizon;  // --horizon: the skyline file, read when the run begins
    // --altitude and --azimuth as typed, each read whole and within its range: the rows they add
    // to --events.
    QStringList altitudes;
    QStringList azimuths;
    std::optional<QString> observerHeight;  // --observer-height, metres as typed, in range
    std::optional<QString> heading;         // --heading, degrees as typed, in range
    std::optional<QString> writeHorizon;    // --write-horizon FILE
    bool backdrop = false;                  // --backdrop: the picture behind the chart
    // Whether --lon or --lat was given: a picture's own place counts only where neither was.
    bool placeGiven = false;
};

enum class CommandAction { Run, Help, Version, ListZones, UsageError };

struct CommandLine {
    CommandAction action = CommandAction::Run;
    PathOptions options;  // for Run
    QString error;        // for UsageError: one line, without the program's name
};

// Reads the arguments (without the program's name) left to right, by the option table
// (option_table.h), which says of each option whether it takes a value, how long it holds and
// where its value goes. A per-path option (--lon, --lat, --time, --interval, --duration) sets the
// value in force, and each --date adds a path with the values in force at that point; --monthly
// YEAR adds twelve, as twelve --date options for the 21st of every month of YEAR would. Without
// any --date there is one path, for todayUt, with the values in force at the end. Every other
// option holds for the whole run wherever it stands; the last one given counts. --help (-h) and
// --version end the reading where they stand. An option's value may follow it as the next
// argument or be attached to it after "=" (--lon=-70.65): an argument beginning with "--" is
// split at its first "=", and the rest, empty or not, is the value.
//
// Usage errors, the first one met: an argument that is not an option; an option without its
// value (the end of the arguments, or another argument beginning with "--", comes where the
// value should be); a value attached to an option that takes none; a value its row refuses (a
// number the window's rules would read only in part or not at all, "nan", "0x10", "12:30", "";
// a choice outside its list); a per-path value after the last --date, which no path would use;
// a --chart file not ending in .svg or .png without --chart-format; --sun-hours with --events;
// --sun-hours --chart with --projection, --hour-lines, --solar-time or --above-horizon, which
// only the paths' chart draws; an empty --horizon file name; --altitude or --azimuth without
// --events; --horizon with paths at more than one place. The values' own checks (the window's) come
// later.
CommandLine ParseCommandLine(const QStringList& arguments, const QDate& todayUt);

}  // namespace tavrino::cli
