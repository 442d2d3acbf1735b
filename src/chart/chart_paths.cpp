#include "chart/chart_paths.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace tavrino::chart {
namespace {

struct Degrees {
    double azimuth;
    double altitude;
};

Degrees Between(const Degrees& a, const Degrees& b, double t) {
    return {a.azimuth + t * (b.azimuth - a.azimuth), a.altitude + t * (b.altitude - a.altitude)};
}

// Builds the polylines one straight piece at a time.
class LineBuilder {
public:
    LineBuilder(const ChartLayout& layout, std::vector<QPolygon>& lines)
        : layout_(layout), lines_(lines) {}

    // A straight piece from a to b. It continues the current polyline when that ended at a.
    void piece(const Degrees& a, const Degrees& b) {
        // The part of the piece within the chart's altitudes: t from t0 to t1.
        double t0 = 0;
        double t1 = 1;
        const double rise = b.altitude - a.altitude;
        for (const auto& [bound, below] :
             {std::pair{layout_.minAltitudeDeg, true}, std::pair{layout_.maxAltitudeDeg, false}}) {
            const bool aOut = below ? a.altitude < bound : a.altitude > bound;
            const bool bOut = below ? b.altitude < bound : b.altitude > bound;
            if (aOut && bOut) {
                open_ = false;
                return;
            }
            if (aOut || bOut) {
                const double t = (bound - a.altitude) / rise;
                if (aOut) {
                    t0 = std::max(t0, t);
                } else {
                    t1 = std::min(t1, t);
                }
            }
        }
        if (t0 > t1) {
            open_ = false;
            return;
        }
        if (!open_ || t0 > 0) {
            lines_.emplace_back();
            add(t0 > 0 ? Between(a, b, t0) : a);
        }
        add(t1 < 1 ? Between(a, b, t1) : b);
        open_ = t1 >= 1;
    }

    // The next piece starts a polyline of its own.
    void breakLine() { open_ = false; }

private:
    void add(const Degrees& d) {
        const QPointF p = layout_.at(d.azimuth, d.altitude);
        const QPoint pixel(static_cast<int>(std::lround(p.x())),
                           static_cast<int>(std::lround(p.y())));
        QPolygon& line = lines_.back();
        if (line.isEmpty() || line.back() != pixel) {
            line.append(pixel);
        }
    }

    const ChartLayout& layout_;
    std::vector<QPolygon>& lines_;
    bool open_ = false;
};

}  // namespace

std::vector<QPolygon> PathLines(const ChartPath& path, const ChartLayout& layout) {
    return PathLines(path.steps, layout);
}

std::vector<QPolygon> PathLines(const std::vector<ChartStep>& steps, const ChartLayout& layout) {
    std::vector<QPolygon> lines;
    LineBuilder builder(layout, lines);
    for (std::size_t i = 1; i < steps.size(); ++i) {
        const Degrees a{steps[i - 1].azimuthDeg, steps[i - 1].altitudeDeg};
        const Degrees b{steps[i].azimuthDeg, steps[i].altitudeDeg};
        const double jump = b.azimuth - a.azimuth;
        if (std::fabs(jump) <= 180) {
            builder.piece(a, b);
            continue;
        }
        if (layout.round()) {
            // North is no edge on a round chart: the step goes on the short way round.
            builder.piece(a, {b.azimuth + (jump < 0 ? 360 : -360), b.altitude});
            continue;
        }
        // Across north: through 360 when the azimuth falls back (350 -> 10), through 0 when it
        // climbs (10 -> 350). The altitude at north is that of the straight step there.
        const bool eastward = jump < 0;
        const double span = eastward ? jump + 360 : jump - 360;
        const double edgeA = eastward ? 360 : 0;
        const double t = (edgeA - a.azimuth) / span;
        const double altitude = a.altitude + t * (b.altitude - a.altitude);
        builder.piece(a, {edgeA, altitude});
        builder.breakLine();
        builder.piece({360 - edgeA, altitude}, b);
    }
    // Lines of one pixel (a single point) would show nothing.
    std::erase_if(lines, [](const QPolygon& line) { return line.size() < 2; });
    return lines;
}

}  // namespace tavrino::chart
