// Circle: a disc's pixels found by the very test that defines them, so that no rounding on the
// way ever adds or drops a pixel, however the centre falls between pixels.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/surface.h"
#include "platform/surface_spans.h"
#include "platform/work_split.h"

namespace tavrino::platform {
namespace {

using detail::FillBytes;
using detail::FillSpan;

// The nearest whole number, a half to the lower one.
double NearestHalfDown(double v) {
    return std::ceil(v - 0.5);
}

// Whether column i of a row dy2 (squared) from the centre lies within limit2 (squared) of it:
// the defining test, computed exactly as Circle documents it.
inline bool Within(double i, double x0, double dy2, double limit2) {
    const double dx = i - x0;
    return dx * dx + dy2 <= limit2;
}

// The rows a disc may be drawn into, first to last: the whole surface, or one thread's share.
struct Rows {
    int first;
    int last;
};

struct Span {
    int left;
    int right;  // below left when the row has none
};

// The columns of one row within limit2, cut to 0..maxX. In a row they are one unbroken run
// around the centre, since the test grows with the distance. The square root only guesses its
// ends; the test settles them, stepping from the guess, which is off by a pixel at the most.
Span RowSpan(double x0, double dy2, double limit2, double maxX) {
    // The column nearest the centre comes nearest of all: if it is out, the row is empty.
    const double nearest = std::clamp(NearestHalfDown(x0), 0.0, maxX);
    if (!Within(nearest, x0, dy2, limit2)) {
        return {0, -1};
    }
    const double half = std::sqrt(std::max(limit2 - dy2, 0.0));
    double l = std::clamp(std::ceil(x0 - half), 0.0, nearest);
    double r = std::clamp(std::floor(x0 + half), nearest, maxX);
    if (Within(l, x0, dy2, limit2)) {
        while (l > 0 && Within(l - 1, x0, dy2, limit2)) {
            --l;
        }
    } else {
        do {
            ++l;
        } while (!Within(l, x0, dy2, limit2));  // the nearest column ends it
    }
    if (Within(r, x0, dy2, limit2)) {
        while (r < maxX && Within(r + 1, x0, dy2, limit2)) {
            ++r;
        }
    } else {
        do {
            --r;
        } while (!Within(r, x0, dy2, limit2));
    }
    return {static_cast<int>(l), static_cast<int>(r)};
}

// A sun disc wholly on the surface, one colour: each row's run counted out column by column
// over the K columns either side of the centre, K beyond the outer radius. A fixed count of
// tests with no branch among them costs less than a square root and its checks, and the
// counts give the run's ends at once. On the surface every centre is at least half a pixel
// from 0, so each difference below is exact and no pixel outside those columns and rows
// can pass the test.
template <int K>
void DiscInside(std::uint8_t* bits, std::ptrdiff_t stride, double x0, double y0, double outer,
                std::uint8_t value, Rows rows) {
    const double outer2 = outer * outer;
    const int s = static_cast<int>(x0);  // the column at or left of the centre
    double left2[K];                     // columns s, s - 1, ...
    double right2[K];                    // columns s + 1, s + 2, ...
    for (int k = 0; k < K; ++k) {
        const double dl = static_cast<double>(s - k) - x0;
        const double dr = static_cast<double>(s + 1 + k) - x0;
        left2[k] = dl * dl;
        right2[k] = dr * dr;
    }
    const double topEdge = y0 - outer;
    int top = static_cast<int>(topEdge);
    top += top < topEdge;
    top = std::max(top, rows.first);
    const int bottom = std::min(static_cast<int>(y0 + outer), rows.last);
    std::uint8_t* row = bits + top * stride;
    for (int j = top; j <= bottom; ++j, row += stride) {
        const double dy = j - y0;
        const double dy2 = dy * dy;
        int inLeft = 0;
        int inRight = 0;
        for (int k = 0; k < K; ++k) {
            inLeft += left2[k] + dy2 <= outer2;
            inRight += right2[k] + dy2 <= outer2;
        }
        const int l = s + 1 - inLeft;
        const int r = s + inRight;
        if (l <= r) {
            FillBytes(row + l, static_cast<std::size_t>(r - l + 1), value);
        }
    }
}

// Any other disc: clipped at the edges, or with an outline of its own, or large. fill is the
// inside's colour, none when the inside is left alone.
void DiscRows(std::uint8_t* bits, std::ptrdiff_t stride, int width, double x0, double y0,
              double radius, std::uint8_t outline, std::optional<std::uint8_t> fill, Rows rows) {
    const double outer = radius + 0.5;
    const double outer2 = outer * outer;
    const double maxX = width - 1.0;
    const double inner = radius - 0.5;  // pixels at most this far belong to the fill
    const double inner2 = inner * inner;
    // A row more either side than the radius reaches, for the roundings of a centre far from
    // the surface; rows out of reach find themselves empty.
    const int top =
        static_cast<int>(std::max(std::ceil(y0 - outer) - 1, static_cast<double>(rows.first)));
    const int bottom =
        static_cast<int>(std::min(std::floor(y0 + outer) + 1, static_cast<double>(rows.last)));
    std::uint8_t* row = bits + top * stride;
    for (int j = top; j <= bottom; ++j, row += stride) {
        const double dy = j - y0;
        const double dy2 = dy * dy;
        const Span all = RowSpan(x0, dy2, outer2, maxX);
        if (all.right < all.left) {
            continue;
        }
        if (fill == outline) {
            FillBytes(row + all.left, static_cast<std::size_t>(all.right - all.left + 1), outline);
            continue;
        }
        const Span in = inner >= 0 ? RowSpan(x0, dy2, inner2, maxX) : Span{0, -1};
        if (in.right < in.left) {  // the row has no inside: all of it is outline
            FillBytes(row + all.left, static_cast<std::size_t>(all.right - all.left + 1), outline);
            continue;
        }
        if (fill) {
            FillBytes(row + in.left, static_cast<std::size_t>(in.right - in.left + 1), *fill);
        }
        FillSpan(row, width, all.left, in.left - 1, outline);
        FillSpan(row, width, in.right + 1, all.right, outline);
    }
}

}  // namespace

void Surface::Circle(float cx, float cy, float r, QRgb color) {
    if (!bits_) {
        return;
    }
    blank_ = false;
    const DiscInk ink = inkOf(color);
    circleInRows(cx, cy, r, ink, 0, height_ - 1);
}

Surface::DiscInk Surface::inkOf(QRgb color) {
    const std::uint8_t outline = indexOf(color);
    const bool solid = fillStyle_ == Fill::Solid;
    return {outline, solid ? indexOf(fillColor_) : outline, solid};
}

void Surface::circleInRows(float cx, float cy, float r, DiscInk ink, int firstRow, int lastRow) {
    if (!std::isfinite(cx) || !std::isfinite(cy) || std::isnan(r)) {
        return;
    }
    const double x0 = cx;
    const double y0 = cy;
    const double radius = std::max(static_cast<double>(r), 0.0);
    const double outer = radius + 0.5;
    const double maxX = width_ - 1.0;
    const double maxY = height_ - 1.0;
    // Off the surface altogether; its nearest pixel then is too. This also keeps every
    // coordinate below within reach of an int.
    if (x0 + outer < 0 || y0 + outer < 0 || x0 - outer > maxX || y0 - outer > maxY) {
        return;
    }
    const Rows rows{firstRow, lastRow};
    // A solid fill in the outline's colour, as every sun disc has it: one run per row. Which way
    // a disc goes depends on the disc alone, never on the rows asked for.
    const bool oneSpan = ink.solid && ink.fill == ink.outline;
    const double outer2 = outer * outer;
    if (oneSpan && outer < 8 && x0 - outer >= 0 && x0 + outer <= maxX && y0 - outer >= 0 &&
        y0 + outer <= maxY) {
        if (outer < 4) {
            DiscInside<4>(bits_.get(), stride_, x0, y0, outer, ink.outline, rows);
        } else if (outer < 6) {
            DiscInside<6>(bits_.get(), stride_, x0, y0, outer, ink.outline, rows);
        } else {
            DiscInside<8>(bits_.get(), stride_, x0, y0, outer, ink.outline, rows);
        }
    } else {
        DiscRows(bits_.get(), stride_, width_, x0, y0, radius, ink.outline,
                 ink.solid ? std::optional<std::uint8_t>(ink.fill) : std::nullopt, rows);
    }

    // A radius below about 0.21 reaches no pixel coordinate; the nearest pixel still shows it.
    if (outer2 < 0.5) {
        const double ni = NearestHalfDown(x0);
        const double nj = NearestHalfDown(y0);
        if (ni >= 0 && ni <= maxX && nj >= firstRow && nj <= lastRow &&
            !Within(ni, x0, (nj - y0) * (nj - y0), outer2)) {
            bits_.get()[static_cast<std::size_t>(static_cast<int>(nj) * stride_ +
                                                 static_cast<int>(ni))] = ink.outline;
        }
    }
}

void Surface::Circles(const std::vector<DiscAt>& centres, float r, QRgb color) {
    if (!bits_ || centres.empty()) {
        return;
    }
    blank_ = false;
    const DiscInk ink = inkOf(color);  // the colour table changes here only, before the threads
    const int split = balancedRow(centres);
    const auto band = [&](int firstRow, int lastRow) {
        for (const DiscAt& c : centres) {
            circleInRows(c.x, c.y, r, ink, firstRow, lastRow);
        }
    };
    RunBoth(
        WorthSplitting(centres.size(), kMinDiscsToSplit) && split > 0, [&] { band(0, split - 1); },
        [&] { band(split, height_ - 1); });
}

// The row that has about as many centres above it as from it on, so that a path mostly above
// the horizon still gives each thread half of the discs. Any row gives the same image.
int Surface::balancedRow(const std::vector<DiscAt>& centres) const {
    std::vector<std::size_t> perRow(static_cast<std::size_t>(height_), 0);
    for (const DiscAt& c : centres) {
        const float y = std::clamp(c.y, 0.0f, static_cast<float>(height_ - 1));  // NaN: 0
        ++perRow[static_cast<std::size_t>(y >= 0 ? y : 0)];
    }
    std::size_t above = 0;
    for (int j = 0; j < height_; ++j) {
        if (2 * above >= centres.size()) {
            return j;
        }
        above += perRow[static_cast<std::size_t>(j)];
    }
    return height_ - 1;
}

}  // namespace tavrino::platform
