#pragma once

// The boxes already taken on a chart (labels, dots), so that a new label can be placed where it
// covers none of them.

#include <cmath>
#include <unordered_map>
#include <vector>

#include <QRectF>

namespace tavrino::chart {

// The boxes placed so far, found by the cells of a coarse grid they touch, so that each new
// box is tested against its neighbours only: a long path has thousands of whole hours.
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

}  // namespace tavrino::chart
