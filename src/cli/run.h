#pragma once

// One run of tavrino-path once its paths are checked: what every output reads, worked out once.
// Each path's sun (the program's own or ERFA's, refracted or not), its day for the day-based
// outputs, its steps and positions, and the skylines of the hours of sun are found here, so that
// an output is a writer of what the run holds and nothing more.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include <QTimeZone>

#include "cli/checked_paths.h"
#include "cli/path_options.h"
#include "cli/time_local.h"
#include "drawing/sun_path.h"
#include "sky/calendar.h"
#include "sky/direct_sun.h"
#include "sky/events.h"
#include "sky/horizon_profile.h"

namespace tavrino::cli {

// The day a path stands for in the day-based outputs (--events, --sun-hours): its date from
// 00:00 to 24:00 UT, or with --tz its local calendar day, from start (included) to end (not
// included), in the days elapsed since 2000-01-01 12:00 UT: 23 or 25 hours on a change of
// daylight saving time. The days are the elapsed ones, the instants themselves, so that a day
// never straddles the place where the program's count of days leaves the Gregorian calendar.
struct PathDay {
    double start = 0;
    double end = 0;
    double utMidnight = 0;  // the date's 00:00 UT: the date as given, whatever the zone
    // False for a date the --tz zone's clocks skipped (Pacific/Apia's 2011-12-30): its local
    // day is empty, and the day-based outputs say so rather than take a neighbouring day's.
    bool exists() const { return end > start; }
};

// The steps of a path and the sun at each, the same points the window's walk visits: the
// counters from the walk's running sum, the positions with two threads for a long path.
struct PathPoints {
    std::vector<double> times;  // day numbers
    std::vector<sky::SkyPoint> positions;
};

// One path of the run.
struct RunPath {
    drawing::SunPath path;       // the steps, as the window walks them
    drawing::DrawValues values;  // the six fields as read
    PathDay day;
};

class Run {
public:
    // The paths and the run's values as checked (CheckPaths); options must outlive the run.
    Run(const PathOptions& options, CheckedPaths checked);

    const PathOptions& options() const { return options_; }
    const std::vector<RunPath>& paths() const { return paths_; }
    std::size_t size() const { return paths_.size(); }
    std::int16_t imageWidth() const { return checked_.width; }
    int chartWidth() const { return checked_.chartWidth; }
    const std::optional<QTimeZone>& zone() const { return checked_.zone; }
    // --horizon's skyline, as the observer sees it, where it came from, and for a photo or a
    // landscape the picture on the sky.
    const std::optional<sky::HorizonProfile>& horizon() const { return checked_.horizon; }
    const site::SkylineOrigin& horizonOrigin() const { return checked_.origin; }
    const std::shared_ptr<const site::Surround>& picture() const { return checked_.picture; }

    // The instant the day numbers stand for on the run's sun: every time written names the
    // instant the sun was computed for. ERFA's sun takes the date typed as the Gregorian date.
    sky::DayCount dayCount() const;
    // The days elapsed at the instant a day number of the program's count stands for.
    double elapsedDays(double dayNumber) const;

    // The geometric sun of path i for moments in the program's day numbers: the program's own,
    // or with --precise ERFA's at the Gregorian instant those day numbers stand for, at the
    // place as typed. With days Elapsed the moments are the days elapsed since 2000-01-01 12:00
    // UT instead, which the program's own sun takes in any case. Each call makes a sun of its
    // own (with --precise, its own cache): one per thread.
    sky::SunAtMoment geometricSun(std::size_t i, sky::DayCount days = sky::DayCount::Typed) const;
    // The sun the options ask for at path i: geometricSun, with --refraction the refracted
    // altitude.
    sky::SunAtMoment pathSun(std::size_t i) const;
    // The steps of path i and the sun the options ask for at each. Kept from the first asking
    // when both the image and the chart read them; else made afresh, so that memory holds one
    // path at a time.
    PathPoints points(std::size_t i) const;

    // What the day's events look for beyond the usual ones: sunrise and sunset below the level
    // horizon by the dip, the --altitude and --azimuth rows, and the skyline's.
    const sky::EventSearch& eventSearch() const { return search_; }
    // The skyline the hours of direct sun are counted over: --horizon's (which keeps the upper
    // limb's rule), else levelSkyline.
    const sky::HorizonProfile& sunHoursSkyline() const;
    // The level horizon the day's length is counted over: the sunrise and sunset of --events,
    // sunk by the dip for --observer-height (sky::HorizonProfile::SunriseHorizon), so that the
    // two never tell two times for one sunrise.
    const sky::HorizonProfile& levelSkyline() const { return level_; }
    // The spans of path i's day with the sun in view above sunHoursSkyline, or with day length
    // above levelSkyline; found once, on first asking. Paths may be asked for from two threads,
    // each path by one of them.
    const sky::DirectSun& directSun(std::size_t i) const;
    const sky::DirectSun& dayLength(std::size_t i) const;

    // A writer of local times in the --tz zone for day numbers of count; none without --tz.
    std::optional<LocalTimeWriter> localTime(sky::DayCount count) const;

private:
    const sky::DirectSun& spansOf(std::size_t i, const sky::HorizonProfile& skyline,
                                  std::vector<std::optional<sky::DirectSun>>& found) const;

    const PathOptions& options_;
    CheckedPaths checked_;
    std::vector<RunPath> paths_;
    sky::EventSearch search_;
    sky::HorizonProfile level_;
    bool keepPoints_ = false;
    mutable std::vector<std::optional<PathPoints>> points_;
    mutable std::vector<std::optional<sky::DirectSun>> directSun_;
    mutable std::vector<std::optional<sky::DirectSun>> dayLength_;
};

// One line on err for every path whose date the --tz zone skipped: "path 2: 2011-12-30 does
// not exist in Pacific/Apia: its clocks skipped that day". The outputs still run; the hours of
// sun give that date an empty row, the events none.
void TellSkippedDays(const Run& run, std::FILE* err);

}  // namespace tavrino::cli
