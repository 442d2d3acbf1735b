#include "platform/bmp.h"

#include <cstdint>
#include <cstring>

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

#include "platform/files.h"

namespace tavrino::platform {
namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;  // BITMAPINFOHEADER
constexpr int kFourBitColors = 16;

char* putLittleEndian(char* p, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) {
        *p++ = static_cast<char>((value >> (8 * i)) & 0xff);
    }
    return p;
}

// An indexed image of up to 16 colours: two pixels a byte, the left one in the high half, rows
// bottom-up and padded to 4 bytes, after the full 16-entry palette (unused entries black, as old
// readers that ignore the count of colours used expect). Qt's BMP writer makes the same kind of
// file, but it packs the half bytes one pixel at a time: that took most of a save's processor
// time at 6000 x 3000, about three times what this loop takes.
QByteArray encodeFourBit(const QImage& image) {
    const int width = image.width();
    const int height = image.height();
    const qsizetype rowBytes = (static_cast<qsizetype>(width) + 7) / 8 * 4;
    const qsizetype pixelBytes = rowBytes * height;
    const int pixelsAt = kFileHeaderBytes + kInfoHeaderBytes + 4 * kFourBitColors;
    const qsizetype fileBytes = pixelsAt + pixelBytes;
    if (fileBytes > INT32_MAX) {
        return QByteArray();
    }
    QByteArray bytes(fileBytes, Qt::Uninitialized);
    char* p = bytes.data();
    *p++ = 'B';
    *p++ = 'M';
    p = putLittleEndian(p, static_cast<std::uint32_t>(fileBytes), 4);
    p = putLittleEndian(p, 0, 4);  // reserved
    p = putLittleEndian(p, pixelsAt, 4);
    p = putLittleEndian(p, kInfoHeaderBytes, 4);
    p = putLittleEndian(p, static_cast<std::uint32_t>(width), 4);
    p = putLittleEndian(p, static_cast<std::uint32_t>(height), 4);  // positive: bottom-up
    p = putLittleEndian(p, 1, 2);                                   // planes
    p = putLittleEndian(p, 4, 2);                                   // bits per pixel
    p = putLittleEndian(p, 0, 4);                                   // uncompressed
    p = putLittleEndian(p, static_cast<std::uint32_t>(pixelBytes), 4);
    p = putLittleEndian(p, static_cast<std::uint32_t>(image.dotsPerMeterX()), 4);
    p = putLittleEndian(p, static_cast<std::uint32_t>(image.dotsPerMeterY()), 4);
    p = putLittleEndian(p, kFourBitColors, 4);  // colours used
    p = putLittleEndian(p, 0, 4);               // all of them important
    const QList<QRgb> colors = image.colorTable();
    for (int i = 0; i < kFourBitColors; ++i) {
        const QRgb c = colors.value(i, qRgb(0, 0, 0));
        *p++ = static_cast<char>(qBlue(c));
        *p++ = static_cast<char>(qGreen(c));
        *p++ = static_cast<char>(qRed(c));
        *p++ = 0;
    }
    const int pairs = width / 2;
    for (int y = height - 1; y >= 0; --y) {
        const std::uint8_t* in = image.constScanLine(y);
        auto* out = reinterpret_cast<std::uint8_t*>(p);
        for (int i = 0; i < pairs; ++i) {
            out[i] = static_cast<std::uint8_t>((in[2 * i] << 4) | (in[2 * i + 1] & 0x0f));
        }
        int done = pairs;
        if (width % 2 != 0) {
            out[done++] = static_cast<std::uint8_t>(in[width - 1] << 4);
        }
        std::memset(out + done, 0, static_cast<std::size_t>(rowBytes - done));
        p += rowBytes;
    }
    return bytes;
}

}  // namespace

QByteArray encodeBmp(const QImage& image) {
    if (image.isNull()) {
        return QByteArray();
    }
    if (image.format() == QImage::Format_Indexed8 && image.colorCount() <= kFourBitColors) {
        return encodeFourBit(image);
    }
    // Encoding into memory first means the file itself is written in one checked write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image)) {
        return QByteArray();
    }
    return bytes;
}

std::optional<QString> saveBmp(const QString& path, const QImage& image, OtherNodes others) {
    const QByteArray bytes = encodeBmp(image);
    if (bytes.isEmpty()) {
        return QStringLiteral("Cannot write %1: the image could not be encoded")
            .arg(QDir::toNativeSeparators(path));
    }
    return writeFileAtomically(path, bytes, others);
}

}  // namespace tavrino::platform
