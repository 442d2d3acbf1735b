#include "platform/surface.h"

#include <algorithm>
#include <cstring>

namespace tavrino::platform {
namespace {

constexpr int kMaxColors = 256;

QRgb Opaque(QRgb color) {
    return color | 0xff000000u;
}

int SquaredDistance(QRgb a, QRgb b) {
    const int dr = qRed(a) - qRed(b);
    const int dg = qGreen(a) - qGreen(b);
    const int db = qBlue(a) - qBlue(b);
    return dr * dr + dg * dg + db * db;
}

}  // namespace

Surface::Surface(int width, int height, QRgb backColor) : backColor_(Opaque(backColor)) {
    colors_.append(backColor_);
    resize(width, height);
}

Surface::~Surface() = default;

bool Surface::resize(int width, int height) {
    if (bits_ && width == width_ && height == height_) {
        return true;
    }
    // Let go of the old image first: the new one must not need room for both.
    bits_.reset();
    width_ = 0;
    height_ = 0;
    stride_ = 0;
    if (width <= 0 || height <= 0) {
        return false;
    }
    // Rows start on 4-byte boundaries, as QImage and the BMP format both want them.
    const std::ptrdiff_t stride = (static_cast<std::ptrdiff_t>(width) + 3) & ~std::ptrdiff_t{3};
    const auto bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    bits_ = AllocateImageMemory(bytes);
    if (!bits_) {
        return false;
    }
    width_ = width;
    height_ = height;
    stride_ = stride;
    // The back colour is entry 0 of the table, and the fresh memory is all 0 already.
    blank_ = true;
    return true;
}

void Surface::setBackColor(QRgb color) {
    backColor_ = Opaque(color);
    // Every pixel takes the one colour, so every other entry of the table falls out of use.
    colors_.clear();
    colors_.append(backColor_);
    // Nothing drawn since the last clear: the image is all 0 already, and leaving it alone
    // keeps the pages of a new image untouched until something is drawn.
    if (bits_ && !blank_) {
        std::memset(bits_.get(), 0, static_cast<std::size_t>(stride_) * height_);
    }
    blank_ = true;
}

std::uint8_t Surface::indexOf(QRgb color) {
    color = Opaque(color);
    // Every disc asks twice for the same white.
    if (lastIndex_ < colors_.size() && colors_[lastIndex_] == color) {
        return static_cast<std::uint8_t>(lastIndex_);
    }
    const qsizetype found = colors_.indexOf(color);
    if (found >= 0) {
        lastIndex_ = found;
        return static_cast<std::uint8_t>(found);
    }
    if (colors_.size() < kMaxColors) {
        colors_.append(color);
        return static_cast<std::uint8_t>(colors_.size() - 1);
    }
    // A full table: the nearest colour it has. The program itself uses four.
    qsizetype best = 0;
    for (qsizetype i = 1; i < colors_.size(); ++i) {
        if (SquaredDistance(colors_[i], color) < SquaredDistance(colors_[best], color)) {
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

QImage Surface::image() const {
    if (!bits_) {
        return QImage();
    }
    // A fresh wrapper each time: it owns nothing and has no other holder, so setting its colour
    // table cannot make it detach into a copy.
    QImage image(bits_.get(), width_, height_, stride_, QImage::Format_Indexed8);
    image.setColorTable(colors_);
    // A fixed 96 dpi rather than the screen's: a saved file must not depend on where the
    // program runs (the window and tavrino-path write the same bytes).
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

QRgb Surface::pixel(int x, int y) const {
    if (!bits_ || x < 0 || y < 0 || x >= width_ || y >= height_) {
        return 0;
    }
    return colors_.value(bits_.get()[static_cast<std::size_t>(y * stride_ + x)]);
}

}  // namespace tavrino::platform
