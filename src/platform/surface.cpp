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

Surface::Surface(int width, int height, QRgb backColor) : mBackColor_(Opaque(backColor)) {
    mColors_.append(mBackColor_);
    resize(width, height);
}

Surface::~Surface() = default;

bool Surface::resize(int width, int height) {
    if (mBits_ && width == mWidth_ && height == mHeight_) {
        return true;
    }
    // Let go of the old image first: the new one must not need room for both.
    mBits_.reset();
    mWidth_ = 0;
    mHeight_ = 0;
    mStride_ = 0;
    if (width <= 0 || height <= 0) {
        return false;
    }
    // Rows start on 4-byte boundaries, as QImage and the BMP format both want them.
    const std::ptrdiff_t stride = (static_cast<std::ptrdiff_t>(width) + 3) & ~std::ptrdiff_t{3};
    const auto bytes = static_cast<std::size_t>(stride) * static_cast<std::size_t>(height);
    mBits_ = AllocateImageMemory(bytes);
    if (!mBits_) {
        return false;
    }
    mWidth_ = width;
    mHeight_ = height;
    mStride_ = stride;
    std::memset(mBits_.get(), indexOf(mBackColor_), bytes);
    return true;
}

void Surface::setBackColor(QRgb color) {
    mBackColor_ = Opaque(color);
    // Every pixel takes the one colour, so every other entry of the table falls out of use.
    mColors_.clear();
    mColors_.append(mBackColor_);
    if (mBits_) {
        std::memset(mBits_.get(), 0, static_cast<std::size_t>(mStride_) * mHeight_);
    }
}

std::uint8_t Surface::indexOf(QRgb color) {
    color = Opaque(color);
    // Every disc asks twice for the same white.
    if (mLastIndex_ < mColors_.size() && mColors_[mLastIndex_] == color) {
        return static_cast<std::uint8_t>(mLastIndex_);
    }
    const qsizetype found = mColors_.indexOf(color);
    if (found >= 0) {
        mLastIndex_ = found;
        return static_cast<std::uint8_t>(found);
    }
    if (mColors_.size() < kMaxColors) {
        mColors_.append(color);
        return static_cast<std::uint8_t>(mColors_.size() - 1);
    }
    // A full table: the nearest colour it has. The program itself uses four.
    qsizetype best = 0;
    for (qsizetype i = 1; i < mColors_.size(); ++i) {
        if (SquaredDistance(mColors_[i], color) < SquaredDistance(mColors_[best], color)) {
            best = i;
        }
    }
    return static_cast<std::uint8_t>(best);
}

QImage Surface::image() const {
    if (!mBits_) {
        return QImage();
    }
    // A fresh wrapper each time: it owns nothing and has no other holder, so setting its colour
    // table cannot make it detach into a copy.
    QImage image(mBits_.get(), mWidth_, mHeight_, mStride_, QImage::Format_Indexed8);
    image.setColorTable(mColors_);
    // A fixed 96 dpi rather than the screen's: a saved file must not depend on where the
    // program runs (the window and tavrino-path write the same bytes).
    image.setDotsPerMeterX(kDotsPerMeter);
    image.setDotsPerMeterY(kDotsPerMeter);
    return image;
}

QRgb Surface::pixel(int x, int y) const {
    if (!mBits_ || x < 0 || y < 0 || x >= mWidth_ || y >= mHeight_) {
        return 0;
    }
    return mColors_.value(mBits_.get()[static_cast<std::size_t>(y * mStride_ + x)]);
}

}  // namespace tavrino::platform
