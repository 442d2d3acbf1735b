#include "platform/png.h"

#include <zlib.h>

#include <array>
#include <cstdint>
#include <vector>

namespace tavrino::platform {
namespace {

void putBigEndian(QByteArray& out, std::uint32_t value) {
    const char bytes[] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                          static_cast<char>(value >> 8), static_cast<char>(value)};
    out.append(bytes, 4);
}

void putChunk(QByteArray& out, const char type[4], const QByteArray& data) {
    putBigEndian(out, static_cast<std::uint32_t>(data.size()));
    const qsizetype start = out.size();
    out.append(type, 4);
    out.append(data);
    const auto* checked = reinterpret_cast<const Bytef*>(out.constData() + start);
    putBigEndian(
        out, static_cast<std::uint32_t>(crc32(0, checked, static_cast<uInt>(out.size() - start))));
}

// Deflates the filtered rows as they are made, one row at a time.
class Deflater {
public:
    explicit Deflater(QByteArray& out) : m_out(out) {
        m_ok = deflateInit2(&m_stream, 1, Z_DEFLATED, 15, 8, Z_RLE) == Z_OK;
    }
    ~Deflater() { deflateEnd(&m_stream); }
    Deflater(const Deflater&) = delete;
    Deflater& operator=(const Deflater&) = delete;

    bool add(const std::uint8_t* data, std::size_t size, bool last) {
        m_stream.next_in = const_cast<Bytef*>(data);
        m_stream.avail_in = static_cast<uInt>(size);
        const int flush = last ? Z_FINISH : Z_NO_FLUSH;
        do {
            std::array<Bytef, 1 << 16> chunk;
            m_stream.next_out = chunk.data();
            m_stream.avail_out = static_cast<uInt>(chunk.size());
            const int result = deflate(&m_stream, flush);
            if (result == Z_STREAM_ERROR) {
                m_ok = false;
                return false;
            }
            m_out.append(reinterpret_cast<const char*>(chunk.data()),
                         static_cast<qsizetype>(chunk.size() - m_stream.avail_out));
        } while (m_stream.avail_out == 0 || (last && m_stream.avail_in > 0));
        return m_ok;
    }
    bool ok() const { return m_ok; }

private:
    QByteArray& m_out;
    z_stream m_stream{};
    bool m_ok = false;
};

}  // namespace

QByteArray encodePng(const QImage& image) {
    if (image.isNull() ||
        (image.format() != QImage::Format_RGB32 && image.format() != QImage::Format_ARGB32)) {
        return {};
    }
    const int width = image.width();
    const int height = image.height();

    QByteArray header;
    putBigEndian(header, static_cast<std::uint32_t>(width));
    putBigEndian(header, static_cast<std::uint32_t>(height));
    header.append("\x08\x02\x00\x00\x00", 5);  // 8 bits, RGB, deflate, filtered, no interlace

    QByteArray physical;  // pixels per metre, the same both ways
    putBigEndian(physical, static_cast<std::uint32_t>(image.dotsPerMeterX()));
    putBigEndian(physical, static_cast<std::uint32_t>(image.dotsPerMeterY()));
    physical.append('\x01');

    QByteArray compressed;
    Deflater deflater(compressed);
    if (!deflater.ok()) {
        return {};
    }
    const std::size_t rowBytes = 1 + 3 * static_cast<std::size_t>(width);
    std::vector<std::uint8_t> previous(rowBytes, 0);
    std::vector<std::uint8_t> current(rowBytes, 0);
    std::vector<std::uint8_t> filtered(rowBytes, 0);
    filtered[0] = 2;  // Up
    for (int y = 0; y < height; ++y) {
        const auto* pixels = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            std::uint8_t* rgb = &current[1 + 3 * static_cast<std::size_t>(x)];
            rgb[0] = static_cast<std::uint8_t>(qRed(pixels[x]));
            rgb[1] = static_cast<std::uint8_t>(qGreen(pixels[x]));
            rgb[2] = static_cast<std::uint8_t>(qBlue(pixels[x]));
        }
        for (std::size_t i = 1; i < rowBytes; ++i) {
            filtered[i] = static_cast<std::uint8_t>(current[i] - previous[i]);
        }
        if (!deflater.add(filtered.data(), rowBytes, y == height - 1)) {
            return {};
        }
        previous.swap(current);
    }

    QByteArray png("\x89PNG\r\n\x1a\n", 8);
    png.reserve(compressed.size() + 128);
    putChunk(png, "IHDR", header);
    putChunk(png, "pHYs", physical);
    putChunk(png, "IDAT", compressed);
    putChunk(png, "IEND", QByteArray());
    return png;
}

}  // namespace tavrino::platform
