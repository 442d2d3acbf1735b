#pragma once

// Reading a surface's pixels back for the surface tests.

#include <cstddef>
#include <utility>
#include <vector>

#include "platform/surface.h"

namespace tavrino::platform::test {

inline const QRgb kBlack = qRgb(0, 0, 0);
inline const QRgb kGrey = qRgb(127, 127, 127);
inline const QRgb kWhite = qRgb(255, 255, 255);
inline const QRgb kPink = qRgb(255, 192, 192);

// The pixels of one colour as (x, y), row by row, read straight from the memory.
inline std::vector<std::pair<int, int>> pixelsOf(const Surface& s, QRgb color) {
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

inline std::size_t countOf(const Surface& s, QRgb color) {
    return pixelsOf(s, color).size();
}

}  // namespace tavrino::platform::test
