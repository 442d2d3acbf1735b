#pragma once

// Whether a disc on an image is round: row by row, its width against the circle's. A disc that
// is a blown-up bitmap (square blocks of a smaller one) fails it at the rows where the blocks
// step.

#include <cmath>
#include <functional>

#include <gtest/gtest.h>

namespace tavrino::testing {

// Pixels counted as the disc's: isSun(x, y) over the rows and columns around the centre.
// Each row's count of pixels within r + 0.5 of (cx, cy) is the length of the chord there, to
// within one pixel, since a run of whole pixels inside an interval of length L numbers between
// L - 1 and L + 1.
inline ::testing::AssertionResult IsRoundDisc(const std::function<bool(int, int)>& isSun, double cx,
                                              double cy, double r) {
    const double outer = r + 0.5;
    const int left = static_cast<int>(std::floor(cx - outer)) - 2;
    const int right = static_cast<int>(std::ceil(cx + outer)) + 2;
    const int top = static_cast<int>(std::floor(cy - outer)) - 2;
    const int bottom = static_cast<int>(std::ceil(cy + outer)) + 2;
    for (int y = top; y <= bottom; ++y) {
        int count = 0;
        for (int x = left; x <= right; ++x) {
            count += isSun(x, y);
        }
        const double dy = y - cy;
        const double chord = 2 * std::sqrt(std::max(outer * outer - dy * dy, 0.0));
        if (std::fabs(count - chord) > 1) {
            return ::testing::AssertionFailure()
                   << "row " << y << " has " << count << " pixels of the disc, the circle " << chord
                   << " (centre " << cx << ", " << cy << ", radius " << r << ")";
        }
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tavrino::testing
