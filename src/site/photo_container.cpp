#include "site/photo_container.h"

#include <cstdint>
#include <cstring>

namespace tavrino::site {
namespace {

constexpr char kPngSignature[] = "\x89PNG\r\n\x1a\n";
constexpr qsizetype kPngSignatureBytes = 8;
// The prefixes of a JPEG's APP1 segments that carry EXIF and XMP.
constexpr char kExifPrefix[] = "Exif\0\0";
constexpr qsizetype kExifPrefixBytes = 6;
constexpr char kXmpPrefix[] = "http://ns.adobe.com/xap/1.0/";  // followed by a NUL
// The keyword of the PNG text chunk that carries XMP.
constexpr char kPngXmpKeyword[] = "XML:com.adobe.xmp";

std::uint8_t At(QByteArrayView bytes, qsizetype i) {
    return static_cast<std::uint8_t>(bytes[i]);
}

bool StartsWith(QByteArrayView bytes, const char* prefix, qsizetype length) {
    return bytes.size() >= length && std::memcmp(bytes.data(), prefix, length) == 0;
}

// A restart marker or a stuffed zero: parts of a scan's entropy-coded data, not a new marker.
bool InsideScan(std::uint8_t marker) {
    return marker == 0x00 || (marker >= 0xD0 && marker <= 0xD7);
}

// The position of the marker that ends the scan whose data begin at pos; -1 when the bytes end
// first. A 0xFF in the data is followed by a zero or a restart number; any other byte after it is
// the next marker, which fill bytes (more 0xFF) may precede.
qsizetype EndOfScan(QByteArrayView bytes, qsizetype pos) {
    const qsizetype n = bytes.size();
    while (pos < n) {
        const void* ff = std::memchr(bytes.data() + pos, 0xFF, static_cast<std::size_t>(n - pos));
        if (ff == nullptr) {
            return -1;
        }
        qsizetype p = static_cast<const char*>(ff) - bytes.data();
        while (p + 1 < n && At(bytes, p + 1) == 0xFF) {
            ++p;
        }
        if (p + 1 >= n) {
            return -1;
        }
        if (!InsideScan(At(bytes, p + 1))) {
            return p;
        }
        pos = p + 2;
    }
    return -1;
}

void WalkJpeg(QByteArrayView bytes, PhotoBlocks& blocks) {
    const qsizetype n = bytes.size();
    qsizetype pos = 2;  // after the start-of-image marker
    while (pos < n) {
        if (At(bytes, pos) != 0xFF) {
            return;  // not a marker where one must stand: the rest is not a JPEG's
        }
        while (pos < n && At(bytes, pos) == 0xFF) {
            ++pos;  // fill bytes
        }
        if (pos >= n) {
            return;
        }
        const std::uint8_t marker = At(bytes, pos++);
        if (marker == 0xD9) {
            blocks.complete = true;
            return;
        }
        if (marker == 0x01 || InsideScan(marker)) {
            continue;  // markers without a length
        }
        if (pos + 2 > n) {
            return;
        }
        const qsizetype length = (qsizetype{At(bytes, pos)} << 8) | At(bytes, pos + 1);
        if (length < 2 || pos + length > n) {
            return;
        }
        const QByteArrayView payload = bytes.sliced(pos + 2, length - 2);
        if (marker == 0xC2 || marker == 0xC6 || marker == 0xCA || marker == 0xCE) {
            blocks.progressive = true;
        }
        // A frame header: precision, height, width, then the count of components.
        const bool frame =
            marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
        if (frame && blocks.components == 0 && payload.size() >= 6) {
            blocks.components = static_cast<std::uint8_t>(payload[5]);
        }
        if (marker == 0xE1) {
            if (blocks.exif.isEmpty() && StartsWith(payload, kExifPrefix, kExifPrefixBytes)) {
                blocks.exif = payload.sliced(kExifPrefixBytes);
            } else if (blocks.xmp.isEmpty() &&
                       StartsWith(payload, kXmpPrefix, sizeof kXmpPrefix)) {  // with its NUL
                blocks.xmp = payload.sliced(sizeof kXmpPrefix);
            }
        }
        pos += length;
        if (marker == 0xDA) {
            pos = EndOfScan(bytes, pos);
            if (pos < 0) {
                return;
            }
        }
    }
}

std::uint32_t BigEndian32(QByteArrayView bytes, qsizetype i) {
    return (std::uint32_t{At(bytes, i)} << 24) | (std::uint32_t{At(bytes, i + 1)} << 16) |
           (std::uint32_t{At(bytes, i + 2)} << 8) | std::uint32_t{At(bytes, i + 3)};
}

// The text of an uncompressed iTXt chunk keyed for XMP: keyword, NUL, compression flag and
// method, language tag, NUL, translated keyword, NUL, text. Empty for any other chunk. A
// compressed one is left alone: the tools that write a Photo Sphere's XMP into a PNG leave it
// uncompressed, and an inflate would need a bound of its own.
QByteArrayView PngXmp(QByteArrayView data) {
    const qsizetype keyword = sizeof kPngXmpKeyword;  // with its NUL
    if (!StartsWith(data, kPngXmpKeyword, keyword) || data.size() < keyword + 2 ||
        data[keyword] != 0) {
        return {};
    }
    qsizetype pos = keyword + 2;
    for (int field = 0; field < 2; ++field) {  // the language tag and the translated keyword
        const qsizetype end = data.indexOf('\0', pos);
        if (end < 0) {
            return {};
        }
        pos = end + 1;
    }
    return data.sliced(pos);
}

void WalkPng(QByteArrayView bytes, PhotoBlocks& blocks) {
    const qsizetype n = bytes.size();
    qsizetype pos = kPngSignatureBytes;
    while (pos + 12 <= n) {  // length, type and CRC around the data
        const std::uint32_t length = BigEndian32(bytes, pos);
        if (length > 0x7FFFFFFFu || qsizetype{length} > n - pos - 12) {
            return;
        }
        const QByteArrayView type = bytes.sliced(pos + 4, 4);
        const QByteArrayView data = bytes.sliced(pos + 8, length);
        if (type == "IEND") {
            blocks.complete = true;
            return;
        }
        if (type == "iTXt" && blocks.xmp.isEmpty()) {
            blocks.xmp = PngXmp(data);
        } else if (type == "eXIf" && blocks.exif.isEmpty()) {
            blocks.exif = data;
        }
        pos += 12 + qsizetype{length};
    }
}

}  // namespace

PhotoKind PhotoKindOf(QByteArrayView bytes) {
    if (bytes.size() >= 3 && At(bytes, 0) == 0xFF && At(bytes, 1) == 0xD8 && At(bytes, 2) == 0xFF) {
        return PhotoKind::Jpeg;
    }
    if (StartsWith(bytes, kPngSignature, kPngSignatureBytes)) {
        return PhotoKind::Png;
    }
    return PhotoKind::None;
}

PhotoBlocks WalkPhoto(QByteArrayView bytes) {
    PhotoBlocks blocks;
    blocks.kind = PhotoKindOf(bytes);
    if (blocks.kind == PhotoKind::Jpeg) {
        WalkJpeg(bytes, blocks);
    } else if (blocks.kind == PhotoKind::Png) {
        WalkPng(bytes, blocks);
    }
    return blocks;
}

}  // namespace tavrino::site
