// Line and Circle: the two figures drawn on a surface, row spans written straight into its
// memory.

#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace tavrino::platform {
namespace {

// Lines whose ends lie further out than this are not drawn: no surface comes near it, and it
// keeps the pixel arithmetic inside 64-bit integers.
constexpr double kFarthestLineEnd = 1e9;

// The nearest whole number, a half to the lower one.
double nearestHalfDown(double v) {
    return std::ceil(v - 0.5);
}

// memset, with the short rows of a sun disc written as two overlapping stores: a call per row
// of a few pixels would cost more than the row.
void fillBytes(std::uint8_t* p, std::size_t n, std::uint8_t value) {
    if (n > 16) {
        std::memset(p, value, n);
        return;
    }
    const std::uint64_t pattern = 0x0101010101010101ull * value;
    if (n >= 8) {
        std::memcpy(p, &pattern, 8);
        std::memcpy(p + n - 8, &pattern, 8);
    } else if (n >= 4) {
        std::memcpy(p, &pattern, 4);
        std::memcpy(p + n - 4, &pattern, 4);
    } else {
        p[0] = value;
        p[n / 2] = value;
        p[n - 1] = value;
    }
}

// Fills the pixels x1..x2 of a row of that width, as far as they lie on it.
inline void fillSpan(std::uint8_t* row, int width, int x1, int x2, std::uint8_t value) {
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width - 1);
    if (x1 <= x2) {
        fillBytes(row + x1, static_cast<std::size_t>(x2 - x1 + 1), value);
    }
}

// The smallest whole number not below v, and the largest not above it, held to -1..maxX: the
// pixels just off either edge at most, which fillSpan drops.
inline int ceilWithin(double v, double maxX) {
    v = std::min(std::max(v, -1.0), maxX);
    const int t = static_cast<int>(v);
    return t + (t < v);
}
inline int floorWithin(double v, double maxX) {
    v = std::min(std::max(v, -1.0), maxX);
    const int t = static_cast<int>(v);
    return t - (t > v);
}

}  // namespace

void Surface::Line(float x1, float y1, float x2, float y2, QRgb color) {
    if (!m_bits) {
        return;
    }
    for (const float v : {x1, y1, x2, y2}) {
        if (!(std::fabs(v) <= kFarthestLineEnd)) {  // also false for NaN
            return;
        }
    }
    const auto ax = static_cast<std::int64_t>(nearestHalfDown(x1));
    const auto ay = static_cast<std::int64_t>(nearestHalfDown(y1));
    const auto bx = static_cast<std::int64_t>(nearestHalfDown(x2));
    const auto by = static_cast<std::int64_t>(nearestHalfDown(y2));
    const std::uint8_t index = indexOf(color);
    const std::int64_t dx = bx - ax;
    const std::int64_t dy = by - ay;
    const std::int64_t steps = std::max(std::llabs(dx), std::llabs(dy));
    if (steps == 0) {
        return;  // the end point is never drawn, and here it is the whole line
    }
    if (dy == 0) {  // the horizon: one span
        if (ay >= 0 && ay < m_height) {
            const std::int64_t from = dx > 0 ? ax : bx + 1;
            const std::int64_t to = dx > 0 ? bx - 1 : ax;
            fillSpan(m_bits.get() + ay * m_stride, m_width,
                     static_cast<int>(std::clamp<std::int64_t>(from, -1, m_width)),
                     static_cast<int>(std::clamp<std::int64_t>(to, -1, m_width)), index);
        }
        return;
    }
    // One pixel per step along the longer axis, the other coordinate rounded; only the steps
    // that can land on the surface are walked.
    const bool alongX = std::llabs(dx) >= std::llabs(dy);
    const std::int64_t major0 = alongX ? ax : ay;
    const std::int64_t majorSign = (alongX ? dx : dy) > 0 ? 1 : -1;
    const std::int64_t majorLimit = alongX ? m_width : m_height;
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
            nearestHalfDown(minorStart + minorSlope * static_cast<double>(k)));
        const std::int64_t x = alongX ? major : minor;
        const std::int64_t y = alongX ? minor : major;
        if (x >= 0 && x < m_width && y >= 0 && y < m_height) {
            m_bits[static_cast<std::size_t>(y * m_stride + x)] = index;
        }
    }
}

void Surface::Circle(float cx, float cy, float r, QRgb color) {
    if (!m_bits || !std::isfinite(cx) || !std::isfinite(cy) || std::isnan(r)) {
        return;
    }
    const double x0 = cx;
    const double y0 = cy;
    const double radius = std::max(static_cast<double>(r), 0.0);
    const double outer = radius + 0.5;
    // Off the surface altogether; its nearest pixel then is too. This also keeps every
    // coordinate below within reach of an int.
    if (x0 + outer < 0 || y0 + outer < 0 || x0 - outer > m_width - 1 || y0 - outer > m_height - 1) {
        return;
    }
    const std::uint8_t outline = indexOf(color);
    const bool solid = m_fillStyle == kFillSolid;
    const std::uint8_t fill = solid ? indexOf(m_fillColor) : outline;
    // A solid fill in the outline's colour, as every sun disc has it: one span per row.
    const bool oneSpan = solid && fill == outline;
    const double inner = radius - 0.5;  // pixels at most this far belong to the fill
    const double outer2 = outer * outer;
    const double inner2 = inner >= 0 ? inner * inner : -1;
    const int top = static_cast<int>(std::max(std::ceil(y0 - outer), 0.0));
    const int bottom = static_cast<int>(std::min(std::floor(y0 + outer), m_height - 1.0));

    // The rows' ends first, then the fills: without a fill between them the square roots of
    // several rows overlap in the processor, which is most of a small disc's cost.
    const int width = m_width;
    const double maxX = width;
    constexpr int kRowsAtOnce = 32;
    int left[kRowsAtOnce];
    int right[kRowsAtOnce];
    // Left and right of the centre wholly on the surface, as nearly every sun disc is: no end
    // needs clipping, and the ends, never negative, are found by truncation.
    const bool inside = x0 - outer >= 0 && x0 + outer <= maxX - 1;
    for (int from = top; from <= bottom; from += kRowsAtOnce) {
        const int rows = std::min(kRowsAtOnce, bottom - from + 1);
        for (int k = 0; k < rows; ++k) {
            const double dy = (from + k) - y0;
            const double rest = outer2 - dy * dy;
            const double half = std::sqrt(std::max(rest, 0.0));
            int l;
            int r;
            if (inside) {
                const double a = x0 - half;
                l = static_cast<int>(a);
                l += l < a;
                r = static_cast<int>(x0 + half);
            } else {
                l = ceilWithin(x0 - half, maxX);
                r = floorWithin(x0 + half, maxX);
            }
            left[k] = l;
            right[k] = rest < 0 ? l - 1 : r;
        }
        std::uint8_t* row = m_bits.get() + from * m_stride;
        if (oneSpan && inside) {
            for (int k = 0; k < rows; ++k, row += m_stride) {
                if (right[k] >= left[k]) {
                    fillBytes(row + left[k], static_cast<std::size_t>(right[k] - left[k] + 1),
                              outline);
                }
            }
            continue;
        }
        if (oneSpan) {
            for (int k = 0; k < rows; ++k, row += m_stride) {
                fillSpan(row, width, left[k], right[k], outline);
            }
            continue;
        }
        for (int k = 0; k < rows; ++k, row += m_stride) {
            const double dy = (from + k) - y0;
            if (dy * dy > inner2) {  // the row has no inside: all of it is outline
                fillSpan(row, width, left[k], right[k], outline);
                continue;
            }
            const double innerHalf = std::sqrt(inner2 - dy * dy);
            const int innerLeft = ceilWithin(x0 - innerHalf, maxX);
            const int innerRight = floorWithin(x0 + innerHalf, maxX);
            if (solid) {
                fillSpan(row, width, innerLeft, innerRight, fill);
            }
            fillSpan(row, width, left[k], innerLeft - 1, outline);
            fillSpan(row, width, innerRight + 1, right[k], outline);
        }
    }

    // A radius below about 0.21 reaches no pixel coordinate; the nearest pixel still shows it.
    if (outer2 < 0.5) {
        const double ni = nearestHalfDown(x0);
        const double nj = nearestHalfDown(y0);
        if ((ni - x0) * (ni - x0) + (nj - y0) * (nj - y0) > outer2 && ni >= 0 && ni < m_width &&
            nj >= 0 && nj < m_height) {
            m_bits[static_cast<std::size_t>(static_cast<int>(nj) * m_stride +
                                            static_cast<int>(ni))] = outline;
        }
    }
}

}  // namespace tavrino::platform
