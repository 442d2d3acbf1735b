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
    explicit PlacedRects(double cell) : cell_(cell) {}

    bool overlaps(const QRectF& r) const {
        bool hit = false;
        forCells(r, [&](qint64 key) {
            const auto found = cells_.find(key);
            if (found != cells_.end()) {
                for (const int i : found->second) {
                    hit = hit || rects_[static_cast<std::size_t>(i)].intersects(r);
                }
            }
        });
        return hit;
    }

    void add(const QRectF& r) {
        const int index = static_cast<int>(rects_.size());
        rects_.push_back(r);
        forCells(r, [&](qint64 key) { cells_[key].push_back(index); });
    }

private:
    template <typename F>
    void forCells(const QRectF& r, F&& f) const {
        const auto x0 = static_cast<qint64>(std::floor(r.left() / cell_));
        const auto x1 = static_cast<qint64>(std::floor(r.right() / cell_));
        const auto y0 = static_cast<qint64>(std::floor(r.top() / cell_));
        const auto y1 = static_cast<qint64>(std::floor(r.bottom() / cell_));
        for (qint64 y = y0; y <= y1; ++y) {
            for (qint64 x = x0; x <= x1; ++x) {
                f(y * 1000003 + x);
            }
        }
    }

    double cell_;
    std::vector<QRectF> rects_;
    std::unordered_map<qint64, std::vector<int>> cells_;
};

}  // namespace tavrino::chart
