#pragma once

// Reading the headers of a saved BMP file by their published offsets, without a decoder.

#include <cstdint>

#include <gtest/gtest.h>
#include <QByteArray>

namespace tavrino::testing {

// A little-endian field of the BMP headers.
inline std::uint32_t FieldAt(const QByteArray& bytes, int offset, int size) {
    std::uint32_t value = 0;
    for (int i = size - 1; i >= 0; --i) {
        value = (value << 8) | static_cast<std::uint8_t>(bytes.at(offset + i));
    }
    return value;
}

// The headers of a 4-bit BMP file of that size: "BM", the file's own length, an info header of
// 40 bytes, the size with the rows bottom-up (positive height), 4 bits per pixel, uncompressed.
inline ::testing::AssertionResult IsFourBitBmp(const QByteArray& bytes, int width, int height) {
    if (bytes.size() < 54 || !bytes.startsWith("BM")) {
        return ::testing::AssertionFailure()
               << "not a BMP file: " << bytes.left(16).toHex().toStdString();
    }
    const struct {
        const char* name;
        int offset;
        int size;
        std::uint32_t expected;
    } fields[] = {
        {"file size", 2, 4, static_cast<std::uint32_t>(bytes.size())},
        {"info header size", 14, 4, 40},
        {"width", 18, 4, static_cast<std::uint32_t>(width)},
        {"height", 22, 4, static_cast<std::uint32_t>(height)},
        {"planes", 26, 2, 1},
        {"bits per pixel", 28, 2, 4},
        {"compression", 30, 4, 0},
    };
    for (const auto& f : fields) {
        const std::uint32_t got = FieldAt(bytes, f.offset, f.size);
        if (got != f.expected) {
            return ::testing::AssertionFailure()
                   << f.name << " is " << got << ", expected " << f.expected;
        }
    }
    // Rows of 4-bit pixels, each padded to 4 bytes, end the file.
    const std::uint32_t pixelBytes = static_cast<std::uint32_t>((width + 7) / 8 * 4 * height);
    if (FieldAt(bytes, 10, 4) + pixelBytes != static_cast<std::uint32_t>(bytes.size())) {
        return ::testing::AssertionFailure()
               << "pixels start at " << FieldAt(bytes, 10, 4) << " but " << pixelBytes
               << " bytes of them end a " << bytes.size() << "-byte file";
    }
    return ::testing::AssertionSuccess();
}

}  // namespace tavrino::testing
