#pragma once

// Photo files as a camera or a phone leaves them, made by the tests: an image encoded as JPEG or
// PNG by Qt, with XMP and EXIF values written into it by Exiv2. Header-only; the test that
// includes it links Qt Gui and Exiv2 (exiv2lib).

#include <string>
#include <utility>
#include <vector>

#include <QBuffer>
#include <QByteArray>
#include <QImage>

#include <gtest/gtest.h>
#include <exiv2/exiv2.hpp>

namespace tavrino::testing {

// XMP or EXIF values by Exiv2's keys: {"Xmp.GPano.PoseHeadingDegrees", "30"},
// {"Exif.GPSInfo.GPSLatitude", "48/1 15/1 0/1"}.
using MetadataValues = std::vector<std::pair<std::string, std::string>>;

// The image as a file of that format ("jpeg", "png").
inline QByteArray Encoded(const QImage& image, const char* format, int quality = 90) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    EXPECT_TRUE(image.save(&buffer, format, quality)) << format;
    return bytes;
}

// The file with the values written into it by Exiv2, as a photo program writes them.
inline QByteArray WithMetadata(const QByteArray& file, const MetadataValues& values) {
    auto image = Exiv2::ImageFactory::open(reinterpret_cast<const Exiv2::byte*>(file.data()),
                                           static_cast<long>(file.size()));
    image->readMetadata();
    for (const auto& [key, value] : values) {
        if (key.rfind("Xmp.", 0) == 0) {
            image->xmpData()[key] = value;
        } else {
            image->exifData()[key] = value;
        }
    }
    image->writeMetadata();
    Exiv2::BasicIo& io = image->io();
    io.open();
    QByteArray out(static_cast<qsizetype>(io.size()), '\0');
    io.read(reinterpret_cast<Exiv2::byte*>(out.data()), static_cast<long>(out.size()));
    io.close();
    return out;
}

// A Photo Sphere's area as its six GPano values.
inline MetadataValues PanoramaValues(int fullWidth, int fullHeight, int left, int top, int width,
                                     int height) {
    return {{"Xmp.GPano.ProjectionType", "equirectangular"},
            {"Xmp.GPano.FullPanoWidthPixels", std::to_string(fullWidth)},
            {"Xmp.GPano.FullPanoHeightPixels", std::to_string(fullHeight)},
            {"Xmp.GPano.CroppedAreaLeftPixels", std::to_string(left)},
            {"Xmp.GPano.CroppedAreaTopPixels", std::to_string(top)},
            {"Xmp.GPano.CroppedAreaImageWidthPixels", std::to_string(width)},
            {"Xmp.GPano.CroppedAreaImageHeightPixels", std::to_string(height)}};
}

inline MetadataValues operator+(MetadataValues a, const MetadataValues& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

}  // namespace tavrino::testing
