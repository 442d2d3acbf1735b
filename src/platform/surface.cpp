#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <new>  // std::nothrow: an image too large to hold is an answer, not a crash

namespace tavrino::platform {
namespace {

constexpr int kMaxColors = 256;

// Lines whose ends lie further out than this are not drawn: no surface comes near it, and it
// keeps the pixel arithmetic inside 64-bit integers.
constexpr double kFarthestLineEnd = 1e9;

QRgb opaque(QRgb color) {
    return color | 0xff000000u;
}

// The nearest whole number, a half to the lower one.
double nearestHalfDown(double v) {
    return std::ceil(v - 0.5);
}

int squaredDistance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

}  // namespace

Surface::Surface(int width, int height, QRgb backColor) : m_backColor(opaque(backColor)) {
    m_colors.append(m_backColor);
    resize(width, height);
}

Surface::~Surface() = default;

bool Surface::resize(int width, int height) {
    if (m_bits && width == m_width && height == m_height) {
        return true;
    }
    // Let go of the old image first: the new one must not need room for both.
    m_bits.reset();
    m_width = 0;
    m_height = 0;
    m_stride = 0;
    if (width <= 0 || height <= 0) {
        return false;
    }
    // Rows start on 4-byte boundaries, as QImage and the BMP format both want them.
    const std::ptrdiff_t stride = (static_cast<std::ptrdiff_t>(width) + 3) & ~std::ptrdiff_t{3};
    const auto bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    m_bits.reset(new (std::nothrow) std::uint8_t[bytes]);
    if (!m_bits) {
        return false;
    }
    m_width = width;
    m_height = height;
    m_stride = stride;
    std::memset(m_bits.get(), indexOf(m_backColor), bytes);
    return true;
}

void Surface::setBackColor(QRgb color) {
    m_backColor = opaque(color);
    // Every pixel takes the one colour, so every other entry of the table falls out of use.
    m_colors.clear();
    m_colors.append(m_backColor);
    if (m_bits) {
        std::memset(m_bits.get(), 0, static_cast<std::size_t>(m_stride) * m_height);
    }
}

std::uint8_t Surface::indexOf(QRgb color) {
    color = opaque(color);
    const qsizetype found = m_colors.indexOf(color);
    if (found >= 0) {
        return static_cast<std::uint8_t>(found);
    }
    if (m_colors.size() < kMaxColors) {
        m_colors.append(color);
        return static_cast<std::uint8_t>(m_colors.size() - 1);
    }
    // A full table: the nearest colour it has. The program itself uses four.
    qsizetype best = 0;
    for (qsizetype i = 1; i < m_colors.size(); ++i) {
        if (squaredDistance(m_colors[i], color) < squaredDistance(m_colors[best], color)) {
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

// Fills the pixels x1..x2 of row y, as far as they lie on the surface.
void Surface::fillSpan(int y, int x1, int x2, std::uint8_t index) {
    x1 = std::max(x1, 0);
    x2 = std::min(x2, m_width - 1);
    if (x1 > x2) {
        return;
    }
    std::memset(m_bits.get() + y * m_stride + x1, index, static_cast<std::size_t>(x2 - x1 + 1));
}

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
            fillSpan(static_cast<int>(ay),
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
    const std::uint8_t outline = indexOf(color);
    const bool solid = m_fillStyle == kFillSolid;
    const std::uint8_t fill = solid ? indexOf(m_fillColor) : outline;
    const double x0 = cx;
    const double y0 = cy;
    const double radius = std::max(static_cast<double>(r), 0.0);
    const double outer = radius + 0.5;
    const double inner = radius - 0.5;  // pixels at most this far belong to the fill
    const double outer2 = outer * outer;
    const double inner2 = inner >= 0 ? inner * inner : -1;

    // Whole numbers held as doubles until they are clipped to the surface, so that a centre far
    // outside cannot overflow an int.
    const double top = std::max(std::ceil(y0 - outer), 0.0);
    const double bottom = std::min(std::floor(y0 + outer), static_cast<double>(m_height - 1));
    auto clipX = [this](double x) {
        return static_cast<int>(std::clamp(x, -1.0, static_cast<double>(m_width)));
    };
    for (double j = top; j <= bottom; ++j) {
        const double dy2 = (j - y0) * (j - y0);
        if (dy2 > outer2) {
            continue;
        }
        const double half = std::sqrt(outer2 - dy2);
        const double left = std::ceil(x0 - half);
        const double right = std::floor(x0 + half);
        const int y = static_cast<int>(j);
        if (dy2 > inner2) {  // the row has no inside: all of it is outline
            fillSpan(y, clipX(left), clipX(right), outline);
            continue;
        }
        const double innerHalf = std::sqrt(inner2 - dy2);
        const double innerLeft = std::ceil(x0 - innerHalf);
        const double innerRight = std::floor(x0 + innerHalf);
        if (solid) {
            fillSpan(y, clipX(innerLeft), clipX(innerRight), fill);
        }
        fillSpan(y, clipX(left), clipX(innerLeft - 1), outline);
        fillSpan(y, clipX(innerRight + 1), clipX(right), outline);
    }

    // A radius below about 0.21 reaches no pixel coordinate; the nearest pixel still shows it.
    const double ni = nearestHalfDown(x0);
    const double nj = nearestHalfDown(y0);
    if ((ni - x0) * (ni - x0) + (nj - y0) * (nj - y0) > outer2 && ni >= 0 && ni < m_width &&
        nj >= 0 && nj < m_height) {
        m_bits[static_cast<std::size_t>(static_cast<int>(nj) * m_stride + static_cast<int>(ni))] =
            outline;
    }
}

QImage Surface::image() const {
    if (!m_bits) {
        return QImage();
    }
    // A fresh wrapper each time: it owns nothing and has no other holder, so setting its colour
    // table cannot make it detach into a copy.
    QImage image(m_bits.get(), m_width, m_height, m_stride, QImage::Format_Indexed8);
    image.setColorTable(m_colors);
    return image;
}

QRgb Surface::pixel(int x, int y) const {
    if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    return m_colors.value(m_bits[static_cast<std::size_t>(y * m_stride + x)]);
}

}  // namespace tavrino::platform
