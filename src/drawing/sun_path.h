#pragma once

// The points of one sun path: the moments the Draw command steps through and the sun at each.
// The window draws them and tavrino-path prints and draws them; both walk them here, so that the
// two agree on every point and on how many there are.

#include <cstddef>
#include <vector>

#include "drawing/draw_checks.h"
#include "platform/work_split.h"
#include "sky/sun.h"

namespace tavrino::drawing {

// One checked path, ready to walk. Day numbers as DayNumber counts them.
struct SunPath {
    double latitudeRad = 0;   // north positive
    double longitudeRad = 0;  // east positive
    double start = 0;         // the first point's moment
    double end = 0;           // the counter may reach it but not pass it
    double step = 0;          // days from one point to the next
};

// The path of checked values: the location times the single-precision Rads widened to double
// (not a fresh pi / 180), start = DayNumber(year, month, day), end = start + duration / 24 and
// step = interval / 24, each computed once.
SunPath SunPathOf(const DrawValues& values);

// Hands visit(counter, point) every point of the path in order, the counter being the day number
// of the point and point what sun(counter) gives; stops early as soon as visit returns false.
// Returns how many points were handed over, the one that stopped the walk included. The counter
// starts at start and grows by step while it is not greater than end: a running sum of doubles,
// never start + n * step, so a 24 h span at 1 h gives 25 points for some starts and 24 for others.
template <typename Sun, typename Visit>
int WalkSunPathWith(const SunPath& path, Sun&& sun, Visit&& visit) {
    int points = 0;
    for (double counter = path.start; counter <= path.end; counter += path.step) {
        ++points;
        if (!visit(counter, sun(counter))) {
            break;
        }
    }
    return points;
}

// The walk on the program's own sun, SunAzAlt at the path's place: what the window draws.
template <typename Visit>
int WalkSunPath(const SunPath& path, Visit&& visit) {
    return WalkSunPathWith(
        path,
        [&path](double counter) {
            return sky::SunAzAlt(counter, path.latitudeRad, path.longitudeRad);
        },
        visit);
}

// The counters of the walk, in order: the same running sum as WalkSunPathWith steps through.
std::vector<double> StepTimesOf(const SunPath& path);

// From about this many points a second thread saves more than it costs (drawing_bench's
// BM_SplitPositions: two threads take 1.0x the time of one at 1000 points, 0.69x at 2000).
inline constexpr std::size_t kMinPositionsToSplit = 2000;

// The positions at the counters, positions[k] = sun(times[k]), bit for bit what the walk gives:
// the same function of the same counter whichever thread computes it. From
// kMinPositionsToSplit points on the two halves are computed on two threads, each on a sun of
// its own that makeSun() makes there, so that a sun keeping a cache is never shared.
template <typename MakeSun>
std::vector<sky::SkyPoint> PositionsAt(const std::vector<double>& times, MakeSun&& makeSun) {
    std::vector<sky::SkyPoint> positions(times.size());
    platform::SplitInTwo(times.size(), kMinPositionsToSplit,
                         [&](int, std::size_t begin, std::size_t end) {
                             auto sun = makeSun();
                             for (std::size_t k = begin; k < end; ++k) {
                                 positions[k] = sun(times[k]);
                             }
                         });
    return positions;
}

}  // namespace tavrino::drawing
