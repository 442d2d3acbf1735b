/*
 * Keeps a skyline as points sorted by azimuth and answers how high it stands at an azimuth or over
 * an arc, and whether the sun clears it. Both constructors end in index(), which derives from the
 * points the turning points, the azimuth buckets and the blocks of lowest and highest elevations.
 * Lookups go through the buckets to the first point east of an azimuth and interpolate from there;
 * arcs add the blocks. The derived tables hold only while the points and the sunrise altitude stay
 * as they were when index() ran.
 */
#include "sky/horizon_profile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sky/angles.h"
#include "sky/events.h"  // kSunriseAltitudeDeg
#include "sky/refraction.h"

namespace tavrino::sky {

HorizonProfile::HorizonProfile(double elevationDeg) : points_{{0, elevationDeg}} {
    index();
}

HorizonProfile::HorizonProfile(std::vector<HorizonPoint> points) : points_(std::move(points)) {
    // At least one point must exist: index() takes neighbours modulo the count, and the lookups
    // read the points without checking for none.
    if (points_.empty()) {
        points_.push_back({0, 0});
    }
    // Wrapping has to come before the sort, since the buckets and the binary search expect
    // ascending azimuths in [0, 360): a point given at -10 belongs at the end, at 350.
    for (HorizonPoint& p : points_) {
        p.azimuthDeg = Wrap360(p.azimuthDeg);
    }
    // Stable: the points of one azimuth keep the order given, which orders a wall's two sides.
    std::stable_sort(
        points_.begin(), points_.end(),
        [](const HorizonPoint& a, const HorizonPoint& b) { return a.azimuthDeg < b.azimuthDeg; });
    index();
}

// Needs points_ wrapped and sorted. It appends to turning_ and blocks_, so both must be empty on
// entry; only buckets_ is started afresh.
void HorizonProfile::index() {
    const std::size_t n = points_.size();
    for (std::size_t i = 0; i < n; ++i) {
        // Neighbours wrap across north. A lone point is its own neighbour on both sides and so
        // counts as a wall, with a reach of 0.
        const HorizonPoint& before = points_[(i + n - 1) % n];
        const HorizonPoint& here = points_[i];
        const HorizonPoint& after = points_[(i + 1) % n];
        const bool wall =
            before.azimuthDeg == here.azimuthDeg || after.azimuthDeg == here.azimuthDeg;
        // The product is positive only if the skyline climbs on both sides or falls on both: 2, 5,
        // 9 gives 3 * 4 = 12 and is passed over, while 2, 5, 3 gives 3 * -2 = -6 and turns. A flat
        // side gives 0 and so counts as a turn.
        const bool even =
            (here.elevationDeg - before.elevationDeg) * (after.elevationDeg - here.elevationDeg) >
            0;
        if (wall || !even) {
            // Wrapping the differences measures across north: from 355 to 5 is Wrap360(-350) = 10
            // degrees. At a wall one difference is 0, and so is the reach.
            const double reach = n == 1 ? 0
                                        : std::min(Wrap360(here.azimuthDeg - before.azimuthDeg),
                                                   Wrap360(after.azimuthDeg - here.azimuthDeg));
            // The list form of minmax returns values; the form with two arguments returns
            // references, which could dangle here.
            const auto [low, high] =
                std::minmax({before.elevationDeg, here.elevationDeg, after.elevationDeg});
            turning_.push_back(
                {here.azimuthDeg, reach, inViewAltitudeDeg(low), inViewAltitudeDeg(high)});
        }
    }
    // buckets_[b] becomes the index of the first point at or east of b tenths of a degree. k only
    // moves forward, so one walk over the points fills every bucket, empty ones included.
    buckets_.assign(kBuckets + 1, 0);
    std::size_t k = 0;
    for (std::size_t b = 0; b <= kBuckets; ++b) {
        while (k < n && points_[k].azimuthDeg < b * kBucketDeg) {
            ++k;
        }
        buckets_[b] = k;
    }
    // Closes the last bucket at the count, whatever the rounding of its upper edge.
    buckets_[kBuckets] = n;
    // The last block may be short: 130 points give blocks of 64, 64 and 2.
    for (std::size_t first = 0; first < n; first += kBlock) {
        Range range{points_[first].elevationDeg, points_[first].elevationDeg};
        for (std::size_t k = first; k < std::min(n, first + kBlock); ++k) {
            range.low = std::min(range.low, points_[k].elevationDeg);
            range.high = std::max(range.high, points_[k].elevationDeg);
        }
        blocks_.push_back(range);
    }
}

HorizonProfile HorizonProfile::SunriseHorizon(double dipDeg) {
    HorizonProfile horizon(-dipDeg);
    horizon.sunriseAltitudeDeg_ = kSunriseAltitudeDeg - dipDeg;
    // The constructor has already indexed by the ordinary rule. Without clearing, index() would
    // add a second set of turning points and blocks behind the first.
    horizon.turning_.clear();
    horizon.blocks_.clear();
    horizon.index();  // again, on the sunrise's rule
    return horizon;
}

std::size_t HorizonProfile::firstAfter(double x) const {
    // The points of x's bucket, not all of them: a skyline of 100,000 points is looked up at
    // every moment the sun is tested against it.
    const auto b = std::min(static_cast<std::size_t>(x / kBucketDeg), kBuckets - 1);
    // Capping b at the last bucket keeps b + 1 inside the table even if the division rounds up to
    // 3600. An azimuth of 12.34 searches bucket 123, from 12.3 to 12.4; if nothing there lies east
    // of it, the search ends at the next bucket's first point, which is the answer.
    const auto from = points_.begin() + static_cast<std::ptrdiff_t>(buckets_[b]);
    const auto to = points_.begin() + static_cast<std::ptrdiff_t>(buckets_[b + 1]);
    return static_cast<std::size_t>(
        std::upper_bound(from, to, x,
                         [](double a, const HorizonPoint& p) { return a < p.azimuthDeg; }) -
        points_.begin());
}

double HorizonProfile::elevationAt(double azimuthDeg) const {
    const std::size_t n = points_.size();
    if (n == 1) {
        return points_[0].elevationDeg;
    }
    const double x = Wrap360(azimuthDeg);
    return elevationBefore(x, firstAfter(x));
}

double HorizonProfile::elevationBefore(double x, std::size_t j) const {
    // j: the first point east of x; i: the last point at x or west of it.
    const std::size_t n = points_.size();
    // With j at 0, x lies west of the first point, so the point before it is the last one, across
    // north.
    const std::size_t i = j == 0 ? n - 1 : j - 1;
    if (points_[i].azimuthDeg == x) {
        double highest = points_[i].elevationDeg;
        // j is past all points at x, so walking back from i meets each of them.
        for (std::size_t k = i; k > 0 && points_[k - 1].azimuthDeg == x; --k) {
            highest = std::max(highest, points_[k - 1].elevationDeg);
        }
        return highest;
    }
    // At a wall, a is the last point given there and b the first, so each stretch beside the wall
    // uses the side that faces it.
    const HorizonPoint& a = points_[i];
    const HorizonPoint& b = points_[j % n];
    // Across north the azimuths run on past 360.
    const double from = j == 0 ? a.azimuthDeg - 360 : a.azimuthDeg;
    // With points at 350 (10 high) and 10 (20 high), x = 355 runs from 350 to 370, so f = 0.25 and
    // the elevation is 12.5; x = 5 runs from -10 to 10, so f = 0.75 and it is 17.5.
    const double to = j == n ? b.azimuthDeg + 360 : b.azimuthDeg;
    if (!(to > from)) {
        return b.elevationDeg;  // every point at one azimuth: the circle from it back to it
    }
    const double f = (x - from) / (to - from);
    return a.elevationDeg + f * (b.elevationDeg - a.elevationDeg);
}

HorizonProfile::Range HorizonProfile::elevationRange(double fromDeg, double spanDeg) const {
    const std::size_t n = points_.size();
    if (n == 1) {
        return {points_[0].elevationDeg, points_[0].elevationDeg};
    }
    const double from = Wrap360(fromDeg);
    const double to = Wrap360(from + spanDeg);
    const std::size_t first = firstAfter(from);
    const std::size_t last = firstAfter(to);
    const double a = elevationBefore(from, first);
    const double b = elevationBefore(to, last);
    // The skyline is linear between points, so its extremes over an arc lie at the arc's ends or
    // at points inside it; the rest only adds those points.
    Range range{std::min(a, b), std::max(a, b)};
    // Reads single points up to a block boundary, then whole blocks, then the remainder: for [60,
    // 200) points 60 to 63, blocks 1 and 2, then points 192 to 199.
    const auto widen = [&](std::size_t begin, std::size_t end) {  // points [begin, end)
        std::size_t k = begin;
        for (; k < end && k % kBlock != 0; ++k) {
            range.low = std::min(range.low, points_[k].elevationDeg);
            range.high = std::max(range.high, points_[k].elevationDeg);
        }
        for (; k + kBlock <= end; k += kBlock) {
            range.low = std::min(range.low, blocks_[k / kBlock].low);
            range.high = std::max(range.high, blocks_[k / kBlock].high);
        }
        for (; k < end; ++k) {
            range.low = std::min(range.low, points_[k].elevationDeg);
            range.high = std::max(range.high, points_[k].elevationDeg);
        }
    };
    // The points at from itself count too (a wall's lower side there).
    std::size_t begin = first;
    // elevationBefore gave only the highest point at from, and first lies past them all, so step
    // back over them. At the far end, last already lies past the points at to.
    while (begin > 0 && points_[begin - 1].azimuthDeg == from) {
        --begin;
    }
    if (spanDeg >= 360) {
        widen(0, n);
    } else if (from + spanDeg < 360) {
        widen(begin, std::max(begin, last));
    } else {  // across north
        // From 350 over 20 degrees, this takes the points from 350 to the end of the list, then
        // those from north up to and including 10.
        widen(begin, n);
        widen(0, last);
    }
    return range;
}

double InViewAltitudeDeg(double skylineElevationDeg) {
    // The refraction is taken at the skyline's own elevation because that is where the upper limb
    // appears as it clears the edge. Subtracting it gives the limb's true altitude, and the
    // semi-diameter leads down to the centre.
    return skylineElevationDeg - kSunSemiDiameterDeg - BennettRefractionDeg(skylineElevationDeg);
}

double HorizonProfile::inViewAltitudeDeg(double elevationDeg) const {
    return sunriseAltitudeDeg_ ? *sunriseAltitudeDeg_ : InViewAltitudeDeg(elevationDeg);
}

bool SunInView(const HorizonProfile& profile, const SkyPoint& sun) {
    // Over a sunrise horizon the azimuth plays no part.
    if (const auto& sunrise = profile.sunriseAltitudeDeg()) {
        // As the events compare: the altitude in radians against the threshold turned to them.
        return sun.Altitude > *sunrise * kRadPerDeg;
    }
    const double skyline = profile.elevationAt(sun.Azimuth * kDegPerRad);
    // Strict, so a limb exactly level with the skyline is not yet in view.
    return sun.Altitude * kDegPerRad > InViewAltitudeDeg(skyline);
}

double HorizonDipDeg(double heightMetres) {
    // At 100 m the dip is 1.76' * 10 = 17.6', about 0.293 degrees. The test also keeps negative
    // heights away from the square root.
    return heightMetres > 0 ? 1.76 / 60 * std::sqrt(heightMetres) : 0;
}

}  // namespace tavrino::sky
