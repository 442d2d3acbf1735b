#include "chart/chart_hours.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>

#include <QFontMetricsF>
#include <QRectF>

#include "chart/chart_paths.h"
#include "platform/time_zone.h"

namespace tavrino::chart {
namespace {

// The labels placed so far, found by the cells of a coarse grid they touch, so that each new
// label is tested against its neighbours only: a long path has thousands of whole hours.
class PlacedRects {
public:
    explicit PlacedRects(double cell) : m_cell(cell) {}

    bool overlaps(const QRectF& r) const {
        bool hit = false;
        forCells(r, [&](qint64 key) {
            const auto found = m_cells.find(key);
            if (found != m_cells.end()) {
                for (const int i : found->second) {
                    hit = hit || m_rects[static_cast<std::size_t>(i)].intersects(r);
                }
            }
        });
        return hit;
    }

    void add(const QRectF& r) {
        const int index = static_cast<int>(m_rects.size());
        m_rects.push_back(r);
        forCells(r, [&](qint64 key) { m_cells[key].push_back(index); });
    }

private:
    template <typename F>
    void forCells(const QRectF& r, F&& f) const {
        const auto x0 = static_cast<qint64>(std::floor(r.left() / m_cell));
        const auto x1 = static_cast<qint64>(std::floor(r.right() / m_cell));
        const auto y0 = static_cast<qint64>(std::floor(r.top() / m_cell));
        const auto y1 = static_cast<qint64>(std::floor(r.bottom() / m_cell));
        for (qint64 y = y0; y <= y1; ++y) {
            for (qint64 x = x0; x <= x1; ++x) {
                f(y * 1000003 + x);
            }
        }
    }

    double m_cell;
    std::vector<QRectF> m_rects;
    std::unordered_map<qint64, std::vector<int>> m_cells;
};

qint64 floorMod(qint64 a, qint64 b) {
    const qint64 r = a % b;
    return r < 0 ? r + b : r;
}

}  // namespace

double DotRadius(const ChartLayout& layout) {
    return std::max(1.5, 3 * layout.unit);
}

std::vector<HourLabel> PlaceHourLabels(const std::vector<ChartPath>& paths,
                                       const ChartLayout& layout, const ChartOptions& options) {
    std::vector<HourLabel> labels;
    const QFontMetricsF metrics(layout.hourFont);
    const double height = metrics.ascent() + metrics.descent();
    const double gap = DotRadius(layout) + 1.5 * layout.unit;
    PlacedRects placed(std::max(8.0, height * 3));
    platform::ZoneOffsets offsets(options.zone);
    const bool universal = options.zone == QTimeZone::utc();

    for (const ChartPath& path : paths) {
        if (path.steps.size() > kMaxDottedSteps) {
            continue;
        }
        for (const ChartStep& step : path.steps) {
            const qint64 local =
                step.utSeconds + (universal ? 0 : offsets.offsetAt(step.utSeconds));
            if (floorMod(local, 3600) != 0 || !IsShown(step, layout)) {
                continue;
            }
            const QString text = QString::number(floorMod(local / 3600, 24));
            const double width = metrics.horizontalAdvance(text);
            const QPointF dot = layout.at(step.azimuthDeg, step.altitudeDeg);
            // Upper right, lower right, upper left, lower left of the dot.
            const QPointF corners[] = {
                {dot.x() + gap, dot.y() - gap - height},
                {dot.x() + gap, dot.y() + gap},
                {dot.x() - gap - width, dot.y() - gap - height},
                {dot.x() - gap - width, dot.y() + gap},
            };
            for (const QPointF& corner : corners) {
                const QRectF box(corner, QSizeF(width, height));
                if (layout.plot.contains(box) && !placed.overlaps(box)) {
                    placed.add(box);
                    labels.push_back({QPointF(corner.x(), corner.y() + metrics.ascent()), text});
                    break;
                }
            }
        }
    }
    return labels;
}

}  // namespace tavrino::chart
