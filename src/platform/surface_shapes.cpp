// Line: pixels written straight into the surface's memory.

#include "platform/surface.h"
#include "platform/surface_spans.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace tavrino::platform {
namespace {

using detail::FillSpan;

// Lines whose ends lie further out than this are not drawn: no surface comes near it, and it
// keeps the pixel arithmetic inside 64-bit integers.
constexpr double kFarthestLineEnd = 1e9;

// The nearest whole number, a half to the lower one.
double NearestHalfDown(double v) {
    return std::ceil(v - 0.5);
}

}  // namespace

void Surface::Line(float x1, float y1, float x2, float y2, QRgb color) {
    if (!bits_) {
        return;
    }
    blank_ = false;
    for (const float v : {x1, y1, x2, y2}) {
        if (!(std::fabs(v) <= kFarthestLineEnd)) {  // also false for NaN
            return;
        }
    }
    const auto ax = static_cast<std::int64_t>(NearestHalfDown(x1));
    const auto ay = static_cast<std::int64_t>(NearestHalfDown(y1));
    const auto bx = static_cast<std::int64_t>(NearestHalfDown(x2));
    const auto by = static_cast<std::int64_t>(NearestHalfDown(y2));
    const std::uint8_t index = indexOf(color);
    const std::int64_t dx = bx - ax;
    const std::int64_t dy = by - ay;
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0) {
        return;  // the end point is never drawn, and here it is the whole line
    }
    if (dy == 0) {  // the horizon: one span
        if (ay >= 0 && ay < height_) {
            const std::int64_t from = dx > 0 ? ax : bx + 1;
            const std::int64_t to = dx > 0 ? bx - 1 : ax;
            FillSpan(bits_.get() + ay * stride_, width_,
                     static_cast<int>(std::clamp<std::int64_t>(from, -1, width_)),
                     static_cast<int>(std::clamp<std::int64_t>(to, -1, width_)), index);
        }
        return;
    }
    // One pixel per step along the longer axis, the other coordinate rounded; only the steps
    // that can land on the surface are walked.
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major0 = alongX ? ax : ay;
    const std::int64_t majorSign = (alongX ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t majorLimit = alongX ? width_ : height_;
    std::int64_t kFirst = 0;
    std::int64_t kLast = steps - 1;
    // major0 + k * majorSign must lie in [0, majorLimit).
    const std::int64_t kAtZero = -major0 * majorSign;
    const std::int64_t kAtLimit = (majorLimit - 1 - major0) * majorSign;
    kFirst = std::max(kFirst, std::min(kAtZero, kAtLimit));
    kLast = std::min(kLast, std::max(kAtZero, kAtLimit));
    const double minorStart = alongX ? static_cast<double>(ay) : static_cast<double>(ax);
    const double minorSlope = static_cast<double>(alongX ? dy : dx) / static_cast<double>(steps);
    for (std::int64_t k = kFirst; k <= kLast; ++k) {
        const std::int64_t major = major0 + k * majorSign;
        const auto minor = static_cast<std::int64_t>(
            NearestHalfDown(minorStart + minorSlope * static_cast<double>(k)));
        const std::int64_t x = alongX ? major : minor;
        const std::int64_t y = alongX ? minor : major;
        if (x >= 0 && x < width_ && y >= 0 && y < height_) {
            bits_.get()[static_cast<std::size_t>(y * stride_ + x)] = index;
        }
    }
}

}  // namespace tavrino::platform
