#include "platform/png.h"

#include <libdeflate.h>

#include <cstdint>
#include <cstring>
#include <memory>

namespace tavrino::platform {
namespace {

// Measured on the monthly chart (1600 x 971, 4.7 MB of filtered rows): level 2 compresses in
// 9.1 ms to 336 KB, where level 1 takes 14.5 ms for 342 KB and zlib's fastest (level 1, run
// lengths) 11.1 ms for 446 KB; levels 3 and 4 are no smaller, 5 and up slower.
constexpr int kLevel = 2;

constexpr char kSignature[] = "\x89PNG\r\n\x1a\n";
constexpr std::size_t kSignatureBytes = 8;
constexpr std::size_t kChunkFrame = 12;  // length, type and CRC around a chunk's data
constexpr std::size_t kHeaderBytes = 13;
constexpr std::size_t kPhysicalBytes = 9;

char* PutBigEndian(char* out, std::uint32_t value) {
    out[0] = static_cast<char>(value >> 24);
    out[1] = static_cast<char>(value >> 16);
    out[2] = static_cast<char>(value >> 8);
    out[3] = static_cast<char>(value);
    return out + 4;
}

// Frames the size bytes of data that already lie at chunk + 8 as a chunk of the type; returns
// the chunk's end.
char* FrameChunk(char* chunk, const char type[4], std::size_t size) {
    PutBigEndian(chunk, static_cast<std::uint32_t>(size));
    std::memcpy(chunk + 4, type, 4);
    const std::uint32_t crc = libdeflate_crc32(0, chunk + 4, size + 4);
    return PutBigEndian(chunk + 8 + size, crc);
}

// Turns the image's pixels into the rows as the PNG stores them, in the image's own memory
// (already touched, where a buffer of the same size would cost a page fault every 4 KB): each
// row a filter byte, "Up" (2), and the difference of its RGB bytes from the row above's (the
// first row's from zeros). A chart repeats itself from row to row over most of its area, so that
// most of the result is runs of zeros. Row y's result ends before row y's pixels do, so that the
// pixels of rows below are still there when their turn comes; the row above is kept aside.
// Returns the start of the rows, image.width() * 3 + 1 bytes each.
std::uint8_t* FilterInPlace(QImage& image) {
    const auto width = static_cast<std::size_t>(image.width());
    const std::size_t pixelBytes = 4 * width;
    std::uint8_t* const start = image.bits();
    std::unique_ptr<std::uint8_t[]> above(new std::uint8_t[pixelBytes]());
    std::unique_ptr<std::uint8_t[]> difference(new std::uint8_t[pixelBytes]);
    std::uint8_t* out = start;
    for (int y = 0; y < image.height(); ++y) {
        const std::uint8_t* pixels = image.constScanLine(y);
        for (std::size_t i = 0; i < pixelBytes; ++i) {  // byte by byte, which vectorises
            difference[i] = static_cast<std::uint8_t>(pixels[i] - above[i]);
        }
        std::memcpy(above.get(), pixels, pixelBytes);
        *out++ = 2;
        // A pixel lies in memory as the bytes of its 32-bit value: blue, green, red, alpha.
        for (std::size_t x = 0; x < width; ++x) {
            const std::uint8_t* bgra = difference.get() + 4 * x;
            out[0] = bgra[2];
            out[1] = bgra[1];
            out[2] = bgra[0];
            out += 3;
        }
    }
    return start;
}

struct CompressorFree {
    void operator()(libdeflate_compressor* c) const { libdeflate_free_compressor(c); }
};

}  // namespace

QByteArray EncodePng(QImage image) {
    if (image.isNull() ||
        (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)) {
        return {};
    }
    const std::unique_ptr<libdeflate_compressor, CompressorFree> compressor(
        libdeflate_alloc_compressor(kLevel));
    if (!compressor) {
        return {};
    }
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(image.width());
    const std::size_t rawBytes = rowBytes * static_cast<std::size_t>(image.height());
    const std::uint8_t* rows = FilterInPlace(image);

    // The file is laid out in place, the compressed rows written straight into their chunk: the
    // bound is reserved but only the pages the compressed data reaches are ever touched.
    const std::size_t bound = libdeflate_zlib_compress_bound(compressor.get(), rawBytes);
    const std::size_t headerChunks = kChunkFrame + kHeaderBytes + kChunkFrame + kPhysicalBytes;
    QByteArray png(
        static_cast<qsizetype>(kSignatureBytes + headerChunks + kChunkFrame + bound + kChunkFrame),
        Qt::Uninitialized);
    char* out = png.data();
    std::memcpy(out, kSignature, kSignatureBytes);
    out += kSignatureBytes;

    char* data = PutBigEndian(out + 8, static_cast<std::uint32_t>(image.width()));
    data = PutBigEndian(data, static_cast<std::uint32_t>(image.height()));
    std::memcpy(data, "\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filtered, no interlace
    out = FrameChunk(out, "IHDR", kHeaderBytes);

    data = PutBigEndian(out + 8, static_cast<std::uint32_t>(image.dotsPerMeterX()));
    data = PutBigEndian(data, static_cast<std::uint32_t>(image.dotsPerMeterY()));
    *data = '\x01';  // pixels per metre, the same both ways
    out = FrameChunk(out, "pHYs", kPhysicalBytes);

    const std::size_t compressed =
        libdeflate_zlib_compress(compressor.get(), rows, rawBytes, out + 8, bound);
    if (compressed == 0) {
        return {};
    }
    out = FrameChunk(out, "IDAT", compressed);
    out = FrameChunk(out, "IEND", 0);
    png.truncate(out - png.constData());
    return png;
}

}  // namespace tavrino::platform
