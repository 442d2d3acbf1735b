#pragma once

// Reading the panorama's images back in the drawing tests.

#include <cstddef>
#include <cstdint>

#include <gtest/gtest.h>
#include <QRect>

#include "platform/surface.h"
#include "support/pixels.h"

namespace tavrino::testing {

// The smallest rectangle holding every pixel of that colour; null when there is none.
inline QRect BoxOf(const platform::Surface& s, QRgb color) {
    const qsizetype index = s.colorTable().indexOf(color);
    QRect box;
    for (int y = 0; index >= 0 && y < s.height(); ++y) {
        const std::uint8_t* row = s.constBits() + y * s.bytesPerLine();
        for (int x = 0; x < s.width(); ++x) {
            if (row[x] == index) {
                box |= QRect(x, y, 1, 1);
            }
        }
    }
    return box;
}

// Black, with one grey row across the whole width at horizonRow, and nothing else.
inline ::testing::AssertionResult IsCleared(const platform::Surface& s, int horizonRow) {
    const qsizetype black = s.colorTable().indexOf(kBlack);
    const qsizetype grey = s.colorTable().indexOf(kGrey);
    for (int y = 0; y < s.height(); ++y) {
        const std::uint8_t* row = s.constBits() + y * s.bytesPerLine();
        const qsizetype expected = y == horizonRow ? grey : black;
        for (int x = 0; x < s.width(); ++x) {
            if (row[x] != expected) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << s.pixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

// The same pixels, colour by colour.
inline bool SamePixels(const platform::Surface& a, const platform::Surface& b) {
    if (a.width() != b.width() || a.height() != b.height()) {
        return false;
    }
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            if (a.pixel(x, y) != b.pixel(x, y)) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace tavrino::testing
