#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace tavrino::platform {
namespace {

constexpr int kMaxColors = 256;

QRgb opaque(QRgb color) {
    return color | 0xff000000u;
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
    m_bits = allocateImageMemory(bytes);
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
    // Every disc asks twice for the same white.
    if (m_lastIndex < m_colors.size() && m_colors[m_lastIndex] == color) {
        return static_cast<std::uint8_t>(m_lastIndex);
    }
    const qsizetype found = m_colors.indexOf(color);
    if (found >= 0) {
        m_lastIndex = found;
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

QImage Surface::image() const {
    if (!m_bits) {
        return QImage();
    }
    // A fresh wrapper each time: it owns nothing and has no other holder, so setting its colour
    // table cannot make it detach into a copy.
    QImage image(m_bits.get(), m_width, m_height, m_stride, QImage::Format_Indexed8);
    image.setColorTable(m_colors);
    // A fixed 96 dpi rather than the screen's: a saved file must not depend on where the
    // program runs (the window and tavrino-path write the same bytes).
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

QRgb Surface::pixel(int x, int y) const {
    if (!m_bits || x < 0 || y < 0 || x >= m_width || y >= m_height) {
        return 0;
    }
    return m_colors.value(m_bits.get()[static_cast<std::size_t>(y * m_stride + x)]);
}

}  // namespace tavrino::platform
