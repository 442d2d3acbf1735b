#pragma once

// Writing runs of one colour index into a surface's rows: what Line and Circle share.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>

namespace tavrino::platform::detail {

// memset, with the short rows of a sun disc written as two overlapping stores: a call per row
// of a few pixels would cost more than the row.
inline void FillBytes(std::uint8_t* p, std::size_t n, std::uint8_t value) {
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
inline void FillSpan(std::uint8_t* row, int width, int x1, int x2, std::uint8_t value) {
    x1 = std::max(x1, 0);
    x2 = std::min(x2, width - 1);
    if (x1 <= x2) {
        FillBytes(row + x1, static_cast<std::size_t>(x2 - x1 + 1), value);
    }
}

}  // namespace tavrino::platform::detail
