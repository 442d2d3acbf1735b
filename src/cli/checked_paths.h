#pragma once

// The paths of a run once read and checked by the window's rules, and the walk along each on the
// sun the options ask for.

#include <cstdint>
#include <cstdio>
#include <optional>
#include <vector>

#include <QTimeZone>

#include "cli/path_options.h"
#include "drawing/draw_checks.h"
#include "drawing/sun_path.h"
#include "sky/calendar.h"
#include "sky/events.h"  // SunAtMoment
#include "sky/horizon_profile.h"
#include "sky/refraction.h"
#include "sky/sun.h"

namespace tavrino::cli {

struct CheckedPaths {
    std::vector<drawing::SunPath> paths;
    std::vector<drawing::DrawValues> values;  // one per path, as read
    std::int16_t width = 0;                   // the image's, in pixels
    int chartWidth = 0;                       // pixels
    std::optional<QTimeZone> zone;            // with --tz
    // With --horizon, the skyline its file holds, as the observer sees it.
    std::optional<sky::HorizonProfile> horizon;
    double dipDeg = 0;                 // the level horizon's dip for --observer-height, degrees
    std::vector<double> altitudesDeg;  // --altitude, each given
    std::vector<double> azimuthsDeg;   // --azimuth, each given
};

// Reads and checks every path by the Draw command's rules, the width by New's, the chart width
// (kMinChartWidth to kMaxChartWidth, whole) and the zone, and reads the --horizon file. Every
// failed check gives its line on err, "path 2: Error in Loc. Lat.", paths counted from 1 in the
// order of their --date, a skyline file its "FILE:LINE: what is wrong"; then nothing is returned.
std::optional<CheckedPaths> CheckPaths(const PathOptions& options, std::FILE* err);

// What the day's events look for beyond the usual ones: sunrise and sunset below the level
// horizon by the dip, the --altitude and --azimuth rows, and the skyline's. It points into
// checked, which must outlive it.
sky::EventSearch EventSearchOf(const CheckedPaths& checked);

// The skyline the hours of direct sun are counted over: --horizon's (which already holds what
// the observer sees, and keeps the upper limb's rule), else LevelSkyline.
sky::HorizonProfile SunHoursSkyline(const CheckedPaths& checked);

// The level horizon the day's length is counted over: the sunrise and sunset of --events, sunk
// by the dip for --observer-height (sky::HorizonProfile::SunriseHorizon), so that the two never
// tell two times for one sunrise.
sky::HorizonProfile LevelSkyline(const CheckedPaths& checked);

// The geometric sun of path i for moments in the program's day numbers: the program's own, or
// with --precise ERFA's at the Gregorian instant those day numbers stand for, at the place as
// typed. With days Elapsed the moments are given as the days elapsed since 2000-01-01 12:00 UT
// instead, which the program's own sun takes in any case.
sky::SunAtMoment GeometricSun(const PathOptions& options, const CheckedPaths& checked,
                              std::size_t i, sky::DayCount days = sky::DayCount::Typed);

// The instant the day numbers stand for on the sun GeometricSun gives: every time written names
// the instant the sun was computed for.
sky::DayCount DayCountOf(const PathOptions& options);

// The days elapsed at the instant a day number of the program's count stands for on that sun.
double ElapsedDays(const PathOptions& options, double dayNumber);

// The sun the options ask for at path i: GeometricSun, with --refraction the refracted altitude.
// Each call makes a sun of its own (with --precise, its own cache), one per thread.
sky::SunAtMoment PathSun(const PathOptions& options, const CheckedPaths& checked, std::size_t i);

// The steps of path i and the sun at each, the same points WalkPath visits: the counters from
// the walk's running sum, the positions with two threads for a long path (drawing::PositionsAt).
struct PathPoints {
    std::vector<double> times;  // day numbers
    std::vector<sky::SkyPoint> positions;
};
PathPoints PointsOfPath(const PathOptions& options, const CheckedPaths& checked, std::size_t i);

// Walks path i on the sun the options ask for, calling visit(dayNumber, point) per step. Without
// --precise and --refraction it is the window's own walk, untouched.
template <typename Visit>
void WalkPath(const PathOptions& options, const CheckedPaths& checked, std::size_t i,
              Visit&& visit) {
    const drawing::SunPath& path = checked.paths[i];
    if (!options.precise && !options.refraction) {
        drawing::WalkSunPath(path, visit);
        return;
    }
    const sky::SunAtMoment sun = GeometricSun(options, checked, i);
    drawing::WalkSunPathWith(
        path,
        [&](double d) {
            sky::SkyPoint point = sun(d);
            if (options.refraction) {
                point.Altitude = sky::RefractedAltitude(point.Altitude);
            }
            return point;
        },
        visit);
}

}  // namespace tavrino::cli
