#include "platform/bmp.h"

#include <cstdint>
#include <cstring>
#include <functional>

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

#include "platform/files.h"

namespace tavrino::platform {
namespace {

constexpr int kFileHeaderBytes = 14;
constexpr int kInfoHeaderBytes = 40;  // BITMAPINFOHEADER
constexpr int kFourBitColors = 16;

char* PutLittleEndian(char* p, std::uint32_t value, int bytes) {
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
class FourBitLayout {
public:
    explicit FourBitLayout(const QImage& image)
        : image_(image),
          rowBytes_((static_cast<qsizetype>(image.width()) + 7) / 8 * 4),
          pixelBytes_(rowBytes_ * image.height()) {}

    static constexpr int kPixelsAt = kFileHeaderBytes + kInfoHeaderBytes + 4 * kFourBitColors;

    qsizetype rowBytes() const { return rowBytes_; }
    qsizetype fileBytes() const { return kPixelsAt + pixelBytes_; }
    // The header's fields hold 32 bits; a larger file cannot be described.
    bool fits() const { return fileBytes() <= INT32_MAX; }

    // The headers and the palette, kPixelsAt bytes.
    char* putHeaders(char* p) const {
        *p++ = 'B';
        *p++ = 'M';
        p = PutLittleEndian(p, static_cast<std::uint32_t>(fileBytes()), 4);
        p = PutLittleEndian(p, 0, 4);  // reserved
        p = PutLittleEndian(p, kPixelsAt, 4);
        p = PutLittleEndian(p, kInfoHeaderBytes, 4);
        p = PutLittleEndian(p, static_cast<std::uint32_t>(image_.width()), 4);
        p = PutLittleEndian(p, static_cast<std::uint32_t>(image_.height()), 4);  // bottom-up
        p = PutLittleEndian(p, 1, 2);                                            // planes
        p = PutLittleEndian(p, 4, 2);                                            // bits per pixel
        p = PutLittleEndian(p, 0, 4);                                            // uncompressed
        p = PutLittleEndian(p, static_cast<std::uint32_t>(pixelBytes_), 4);
        p = PutLittleEndian(p, static_cast<std::uint32_t>(image_.dotsPerMeterX()), 4);
        p = PutLittleEndian(p, static_cast<std::uint32_t>(image_.dotsPerMeterY()), 4);
        p = PutLittleEndian(p, kFourBitColors, 4);  // colours used
        p = PutLittleEndian(p, 0, 4);               // all of them important
        const QList<QRgb> colors = image_.colorTable();
        for (int i = 0; i < kFourBitColors; ++i) {
            const QRgb c = colors.value(i, qRgb(0, 0, 0));
            *p++ = static_cast<char>(qBlue(c));
            *p++ = static_cast<char>(qGreen(c));
            *p++ = static_cast<char>(qRed(c));
            *p++ = 0;
        }
        return p;
    }

    // The image's row y packed with its padding, rowBytes() bytes.
    char* putRow(char* p, int y) const {
        const int width = image_.width();
        const std::uint8_t* in = image_.constScanLine(y);
        auto* out = reinterpret_cast<std::uint8_t*>(p);
        const int pairs = width / 2;
        for (int i = 0; i < pairs; ++i) {
            out[i] = static_cast<std::uint8_t>((in[2 * i] << 4) | (in[2 * i + 1] & 0x0f));
        }
        int done = pairs;
        if (width % 2 != 0) {
            out[done++] = static_cast<std::uint8_t>(in[width - 1] << 4);
        }
        std::memset(out + done, 0, static_cast<std::size_t>(rowBytes_ - done));
        return p + rowBytes_;
    }

private:
    const QImage& image_;
    qsizetype rowBytes_;
    qsizetype pixelBytes_;
};

QByteArray EncodeFourBit(const QImage& image) {
    const FourBitLayout layout(image);
    if (!layout.fits()) {
        return QByteArray();
    }
    QByteArray bytes(layout.fileBytes(), Qt::Uninitialized);
    char* p = layout.putHeaders(bytes.data());
    for (int y = image.height() - 1; y >= 0; --y) {
        p = layout.putRow(p, y);
    }
    return bytes;
}

// The same bytes as encodeFourBit, made a whole number of rows at a time in one buffer that is
// used again for every piece. Building the 9 MB file whole first cost a first touch of every
// page of a fresh buffer (page faults took longer than the packing itself) and held the
// memory twice over while it was written.
class FourBitChunks {
public:
    FourBitChunks(const QImage& image, qsizetype chunkBytes)
        : layout_(image),
          nextRow_(image.height() - 1),
          rowsPerChunk_(qMax<qsizetype>(1, chunkBytes / layout_.rowBytes())),
          buffer_(FourBitLayout::kPixelsAt + rowsPerChunk_ * layout_.rowBytes(),
                  Qt::Uninitialized) {}

    QByteArrayView operator()() {
        char* const begin = buffer_.data();
        char* p = begin;
        if (!headersDone_) {
            p = layout_.putHeaders(p);
            headersDone_ = true;
        }
        for (qsizetype rows = 0; rows < rowsPerChunk_ && nextRow_ >= 0; ++rows) {
            p = layout_.putRow(p, nextRow_--);
        }
        return QByteArrayView(begin, p - begin);
    }

private:
    FourBitLayout layout_;
    int nextRow_;
    qsizetype rowsPerChunk_;
    QByteArray buffer_;
    bool headersDone_ = false;
};

// Large enough that the system's calls cost nothing beside the packing, small enough to stay in
// the processor's cache between packing and writing.
constexpr qsizetype kChunkBytes = 1 << 20;

QString CannotEncode(const QString& path) {
    return QStringLiteral("Cannot write %1: the image could not be encoded")
        .arg(QDir::toNativeSeparators(path));
}

}  // namespace

QByteArray EncodeBmp(const QImage& image) {
    if (image.isNull()) {
        return QByteArray();
    }
    if (image.format() == QImage::Format_Indexed8 && image.colorCount() <= kFourBitColors) {
        return EncodeFourBit(image);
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

std::optional<QString> SaveBmp(const QString& path, const QImage& image, OtherNodes others) {
    if (!image.isNull() && image.format() == QImage::Format_Indexed8 &&
        image.colorCount() <= kFourBitColors) {
        if (!FourBitLayout(image).fits()) {
            return CannotEncode(path);
        }
        FourBitChunks chunks(image, kChunkBytes);
        return WriteFileAtomically(path, std::ref(chunks), others);
    }
    const QByteArray bytes = EncodeBmp(image);
    if (bytes.isEmpty()) {
        return CannotEncode(path);
    }
    return WriteFileAtomically(path, bytes, others);
}

}  // namespace tavrino::platform
