#pragma once

// Reading pixels back: the colours of the kept images and counts of them.

#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include <QImage>

#include "platform/surface.h"

namespace tavrino::testing {

inline const QRgb kBlack = qRgb(0, 0, 0);
inline const QRgb kGrey = qRgb(127, 127, 127);   // the horizon
inline const QRgb kWhite = qRgb(255, 255, 255);  // the sun
inline const QRgb kPink = qRgb(255, 192, 192);   // a colour the program never uses

// The pixels of one colour as (x, y), row by row, read straight from the surface's memory.
inline std::vector<std::pair<int, int>> PixelsOf(const platform::Surface& s, QRgb color) {
    std::vector<std::pair<int, int>> out;
    const qsizetype index = s.colorTable().indexOf(color);
    if (index < 0) {
        return out;
    }
    for (int y = 0; y < s.height(); ++y) {
        const std::uint8_t* row = s.constBits() + y * s.bytesPerLine();
        for (int x = 0; x < s.width(); ++x) {
            if (row[x] == index) {
                out.emplace_back(x, y);
            }
        }
    }
    return out;
}

inline std::size_t CountOf(const platform::Surface& s, QRgb color) {
    return PixelsOf(s, color).size();
}

// White pixels of an image in any format, as a screen shows it.
inline int WhitePixels(const QImage& image) {
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += (image.pixel(x, y) & 0xFFFFFF) == 0xFFFFFF;
        }
    }
    return count;
}

inline int WhitePixels(const platform::Surface& surface) {
    return WhitePixels(surface.image());
}

}  // namespace tavrino::testing
