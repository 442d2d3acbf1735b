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
    explicit PlacedRects(double cell) : mCell_(cell) {}

    bool overlaps(const QRectF& r) const {
        bool hit = false;
        forCells(r, [&](qint64 key) {
            const auto found = mCells_.find(key);
            if (found != mCells_.end()) {
                for (const int i : found->second) {
                    hit = hit || mRects_[static_cast<std::size_t>(i)].intersects(r);
                }
            }
        });
        return hit;
    }

    void add(const QRectF& r) {
        const int index = static_cast<int>(mRects_.size());
        mRects_.push_back(r);
        forCells(r, [&](qint64 key) { mCells_[key].push_back(index); });
    }

private:
    template <typename F>
    void forCells(const QRectF& r, F&& f) const {
        const auto x0 = static_cast<qint64>(std::floor(r.left() / mCell_));
        const auto x1 = static_cast<qint64>(std::floor(r.right() / mCell_));
        const auto y0 = static_cast<qint64>(std::floor(r.top() / mCell_));
        const auto y1 = static_cast<qint64>(std::floor(r.bottom() / mCell_));
        for (qint64 y = y0; y <= y1; ++y) {
            for (qint64 x = x0; x <= x1; ++x) {
                f(y * 1000003 + x);
            }
        }
    }

    double mCell_;
    std::vector<QRectF> mRects_;
    std::unordered_map<qint64, std::vector<int>> mCells_;
};

}  // namespace tavrino::chart
