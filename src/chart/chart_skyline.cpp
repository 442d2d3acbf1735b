#include "chart/chart_skyline.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sky/angles.h"

namespace tavrino::chart {
namespace {

// Every point of the skyline walking east from azimuth 0 to 360: the profile's points, the
// elevation at north at both ends. A wall at north itself starts the walk on its east side and
// ends it on its west side.
std::vector<sky::HorizonPoint> FullWalk(const sky::HorizonProfile& profile) {
    const std::vector<sky::HorizonPoint>& points = profile.points();
    std::vector<sky::HorizonPoint> walk;
    walk.reserve(points.size() + 2);
    const auto firstAfterNorth = std::find_if(
        points.begin(), points.end(), [](const sky::HorizonPoint& p) { return p.azimuthDeg > 0; });
    if (firstAfterNorth == points.begin()) {
        const double north = profile.elevationAt(0);
        walk.push_back({0, north});
        walk.insert(walk.end(), firstAfterNorth, points.end());
        walk.push_back({360, north});
        return walk;
    }
    // Points at north: the last one is what the walk starts from, the first what it ends at.
    walk.push_back({0, std::prev(firstAfterNorth)->elevationDeg});
    walk.insert(walk.end(), firstAfterNorth, points.end());
    walk.push_back({360, points.front().elevationDeg});
    return walk;
}

// The highest point of one column, [from, to) of the walk: what a pixel that narrow shows of it.
// A dip narrower than the column is lost to it, as it would be to the pixel.
const sky::HorizonPoint& Highest(const std::vector<sky::HorizonPoint>& walk, std::size_t from,
                                 std::size_t to) {
    std::size_t high = from;
    for (std::size_t k = from; k < to; ++k) {
        high = walk[k].elevationDeg > walk[high].elevationDeg ? k : high;
    }
    return walk[high];
}

// The walk in steps of at most a degree of azimuth, for a projection that bends straight pieces.
std::vector<sky::HorizonPoint> Finely(const std::vector<sky::HorizonPoint>& walk) {
    std::vector<sky::HorizonPoint> fine;
    for (std::size_t i = 0; i < walk.size(); ++i) {
        if (i > 0) {
            const sky::HorizonPoint& a = walk[i - 1];
            const sky::HorizonPoint& b = walk[i];
            const int pieces = static_cast<int>(std::ceil(b.azimuthDeg - a.azimuthDeg));
            for (int k = 1; k < pieces; ++k) {
                const double t = static_cast<double>(k) / pieces;
                fine.push_back({a.azimuthDeg + t * (b.azimuthDeg - a.azimuthDeg),
                                a.elevationDeg + t * (b.elevationDeg - a.elevationDeg)});
            }
        }
        fine.push_back(walk[i]);
    }
    return fine;
}

}  // namespace

std::vector<sky::HorizonPoint> SkylineWalk(const sky::HorizonProfile& profile, double columnDeg) {
    std::vector<sky::HorizonPoint> walk = FullWalk(profile);
    if (!(columnDeg > 0) || walk.size() <= 360 / columnDeg) {
        return walk;  // no more points than columns: nothing to thin
    }
    // The ends at north stay, so that the outline still spans the whole circle.
    std::vector<sky::HorizonPoint> thinned{walk.front()};
    std::size_t from = 1;
    for (std::size_t k = 2; k < walk.size(); ++k) {
        if (k + 1 == walk.size() || std::floor(walk[k].azimuthDeg / columnDeg) !=
                                        std::floor(walk[from].azimuthDeg / columnDeg)) {
            thinned.push_back(Highest(walk, from, k));
            from = k;
        }
    }
    thinned.push_back(walk.back());
    return thinned;
}

namespace {

// The walk thinned to half a pixel of azimuth where the chart shows it finest (on a round chart,
// its horizon's circle): Qt's filling gives up on an outline of many thousand points in a few
// pixels.
std::vector<sky::HorizonPoint> ChartWalk(const sky::HorizonProfile& profile,
                                         const ChartLayout& layout) {
    const QPointF degree = layout.at(1, 0) - layout.at(0, 0);
    const double pixelsPerDegree = std::hypot(degree.x(), degree.y());
    return SkylineWalk(profile, pixelsPerDegree > 0 ? 0.5 / pixelsPerDegree : 0);
}

// The top edge of the skyline along the walk, in the layout's pixels.
QPolygonF TopEdge(const std::vector<sky::HorizonPoint>& walk, const ChartLayout& layout) {
    QPolygonF edge;
    if (!layout.round()) {
        for (const sky::HorizonPoint& p : walk) {
            edge << layout.at(p.azimuthDeg, p.elevationDeg);
        }
        return edge;
    }
    for (const sky::HorizonPoint& p : Finely(walk)) {
        edge << layout.at(p.azimuthDeg, std::max(p.elevationDeg, 0.0));
    }
    return edge;
}

}  // namespace

QPolygonF SkylinePolygon(const sky::HorizonProfile& profile, const ChartLayout& layout) {
    const std::vector<sky::HorizonPoint> walk = ChartWalk(profile, layout);
    if (std::none_of(walk.begin(), walk.end(), [&](const sky::HorizonPoint& p) {
            return p.elevationDeg > layout.minAltitudeDeg;
        })) {
        return {};
    }
    QPolygonF polygon = TopEdge(walk, layout);
    if (!layout.round()) {
        polygon << layout.at(360, layout.minAltitudeDeg) << layout.at(0, layout.minAltitudeDeg);
        return polygon;
    }
    // Back round the horizon's circle, west to east reversed, a degree at a time.
    for (int az = 360; az >= 0; --az) {
        polygon << layout.at(az, 0);
    }
    return polygon;
}

QPolygonF SkylineLine(const sky::HorizonProfile& profile, const ChartLayout& layout) {
    return TopEdge(ChartWalk(profile, layout), layout);
}

bool IsBehindSkyline(const sky::HorizonProfile& profile, const ChartStep& step) {
    return !sky::SunInView(profile,
                           {step.azimuthDeg * sky::kRadPerDeg, step.altitudeDeg * sky::kRadPerDeg});
}

}  // namespace tavrino::chart
