/*
 * Turns the bytes of a landscape's texture into an image within set bounds, and an image into a
 * Surround, which ties pixels to azimuth and altitude. LoadTexture takes the file name from the
 * ini, reads it through files and hands the bytes to DecodeTexture, reporting failures against the
 * key. The two Surround builders take an already decoded image: the spherical one only describes
 * its geometry, while the fisheye one resamples it pixel by pixel and counts on the 32-bit formats
 * DecodeTexture ends with. The one shared state is Qt's allocation limit, which holds for the
 * whole process.
 */
#include "site/landscape_textures.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QBuffer>
#include <QImageReader>

#include "sky/angles.h"

namespace tavrino::site {
namespace {

// The largest texture kept, in MiB: Qt's readers refuse an image above their allocation limit
// (256 MiB unless raised), which would refuse a texture of the width we allow.
constexpr int kTextureMiB = static_cast<int>(kMaxTexturePixels * 4 / (1024 * 1024));

void AllowTextureSize() {
    // The static makes this run once per process, at the first decode. The limit is raised and
    // stays raised for other users of QImageReader.
    static const bool raised = [] {
        const int limit = QImageReader::allocationLimit();
        // A limit of 0 means none in Qt, so setting one there would tighten it; a higher limit is
        // left alone too.
        if (limit != 0 && limit < kTextureMiB) {
            QImageReader::setAllocationLimit(kTextureMiB);
        }
        return true;
    }();
    (void)raised;
}

// The size within the bounds, the proportions kept; the size itself where it fits.
QSize BoundedSize(QSize size) {
    // The width is bounded first, then the pixel count at that scale. For 20000 x 20000 the width
    // gives 0.8192, which still leaves 16384 x 16384, twice the pixels allowed, so the square root
    // of 1/2 brings it to 11585 x 11585.
    double scale = 1;
    if (size.width() > kMaxTextureWidth) {
        scale = static_cast<double>(kMaxTextureWidth) / size.width();
    }
    const double pixels = static_cast<double>(size.width()) * size.height() * scale * scale;
    if (pixels > static_cast<double>(kMaxTexturePixels)) {
        scale *= std::sqrt(static_cast<double>(kMaxTexturePixels) / pixels);
    }
    // An exact comparison works here because scale is still the literal 1 unless a bound was
    // passed.
    if (scale == 1) {
        return size;
    }
    // Rounding down keeps the result within the bounds, and the 1 keeps a thin strip from
    // vanishing: 100000 x 3 would come out 0 pixels high.
    return QSize(std::max(1, static_cast<int>(std::floor(size.width() * scale))),
                 std::max(1, static_cast<int>(std::floor(size.height() * scale))));
}

}  // namespace

std::optional<QImage> DecodeTexture(const QByteArray& bytes, QString& why) {
    // This must come before the read, which is where Qt applies its limit.
    AllowTextureSize();
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    QImageReader reader(&buffer);
    if (!reader.canRead()) {
        why = QStringLiteral("it is no picture that can be decoded (%1)").arg(reader.errorString());
        return std::nullopt;
    }
    const QSize full = reader.size();
    if (full.isValid()) {
        const QSize bounded = BoundedSize(full);
        if (bounded != full) {
            // A reader that cannot scale while decoding decodes the whole first, which Qt's
            // allocation limit refuses anyway beyond kTextureMiB: say so in our own words.
            const bool scalesWhileDecoding = reader.supportsOption(QImageIOHandler::ScaledSize);
            // Counted in doubles at 4 bytes a pixel. A 20000 x 5000 image in such a format takes
            // 400 million bytes, under the 512 MiB, so it goes on: it is decoded whole and the
            // reader scales it afterwards.
            if (!scalesWhileDecoding && static_cast<double>(full.width()) * full.height() * 4 >
                                            static_cast<double>(kTextureMiB) * 1024 * 1024) {
                why = QStringLiteral(
                          "%1 x %2 pixels are too many to decode; a texture beyond %3 "
                          "pixels wide or %4 million pixels must be a JPEG, which is "
                          "decoded scaled down")
                          .arg(full.width())
                          .arg(full.height())
                          .arg(kMaxTextureWidth)
                          .arg(kMaxTexturePixels / 1000000);
                return std::nullopt;
            }
            reader.setScaledSize(bounded);
        }
    }
    QImage image;
    if (!reader.read(&image)) {
        why = QStringLiteral("it cannot be decoded (%1)").arg(reader.errorString());
        return std::nullopt;
    }
    // A reader that told no size beforehand is bounded by Qt's allocation limit; scale it now.
    if (const QSize bounded = BoundedSize(image.size()); bounded != image.size()) {
        image = image.scaled(bounded, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    }
    // Both formats store a pixel as one QRgb, which FisheyeSurround relies on when it reads rows
    // through a cast.
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return image;
}

std::optional<QImage> LoadTexture(IniKeys& keys, const QString& key, const LandscapeFiles& files) {
    const IniValue* value = keys.text(key, true);
    if (!value) {
        return std::nullopt;
    }
    const QString shown = files.shown(value->text);
    const FileBytes file = files.read(value->text, kMaxTextureFileBytes);
    if (!file.error.isEmpty()) {
        keys.fail(key, value, QStringLiteral("cannot read '%1': %2").arg(shown, file.error));
        return std::nullopt;
    }
    if (file.tooLong) {
        keys.fail(key, value,
                  QStringLiteral("'%1' runs on past %2 MiB")
                      .arg(shown)
                      .arg(kMaxTextureFileBytes / (1024 * 1024)));
        return std::nullopt;
    }
    // Filled only when decoding fails; the key's message then puts the file's shown name before
    // it.
    QString why;
    std::optional<QImage> texture = DecodeTexture(file.bytes, why);
    if (!texture) {
        keys.fail(key, value, QStringLiteral("'%1': %2").arg(shown, why));
    }
    return texture;
}

// For a texture 3600 pixels wide and 1800 high, from 90 down to -90 degrees, a column and a row
// each span 0.1 degrees.
Surround SphericalSurround(QImage texture, double rotatezDeg, double topDeg, double bottomDeg) {
    Surround s;
    s.leftAzimuthDeg = 90 + rotatezDeg;
    s.degreesPerColumn = 360.0 / texture.width();
    s.topAltitudeDeg = topDeg;
    s.degreesPerRow = (topDeg - bottomDeg) / texture.height();
    // Moved only after the width and height have been read above, since a moved-from image no
    // longer has them.
    s.image = std::move(texture);
    s.groundBy = GroundBy::Alpha;
    return s;
}

Surround FisheyeSurround(const QImage& texture, double fovDeg, double rotatezDeg) {
    const int width = texture.width();
    const int height = texture.height();
    const double edgeDeg = fovDeg / 2;  // from the zenith to the texture's edge
    // A field of view over 360 degrees would reach past the nadir, so the rows stop there, while
    // edgeDeg still sets the scale.
    const double reachDeg = std::min(edgeDeg, 180.0);
    // The degrees one texture pixel spans along its shorter half. With a 180-degree view, 1024
    // pixels square gives 90 / 512 = 0.176, hence 2048 columns and 512 rows; 2048 square gives
    // 0.088, held to 0.1, hence 3600 and 900.
    const double step = std::max(kFinestResampleDeg, edgeDeg / (std::min(width, height) / 2.0));
    // The small subtraction keeps a quotient that rounding left just above a whole number from
    // adding a column.
    const int columns = static_cast<int>(std::ceil(360 / step - 1e-9));
    const int rows = std::max(1, static_cast<int>(std::ceil(reachDeg / step - 1e-9)));

    Surround s;
    s.image = QImage(columns, rows, QImage::Format_ARGB32);
    s.leftAzimuthDeg = 0;
    // Derived again from the whole number of columns, not from step, so that the columns close the
    // circle exactly. The loops below pass s to AzimuthAt and AltitudeAt, so its geometry has to
    // be set before them.
    s.degreesPerColumn = 360.0 / columns;
    s.topAltitudeDeg = 90;
    s.degreesPerRow = reachDeg / rows;
    s.groundBy = GroundBy::Alpha;

    // Each azimuth's direction in the texture, clockwise from its top: south (180 degrees) at the
    // top and east at the right, so the direction is 180 + rotatez - azimuth.
    std::vector<double> right(static_cast<std::size_t>(columns));
    // The sine and cosine depend on the column alone, so they are worked out once and reused for
    // every row.
    std::vector<double> up(static_cast<std::size_t>(columns));
    for (int x = 0; x < columns; ++x) {
        const double direction = (180 + rotatezDeg - AzimuthAt(s, x + 0.5)) * sky::kRadPerDeg;
        right[static_cast<std::size_t>(x)] = std::sin(direction);
        up[static_cast<std::size_t>(x)] = std::cos(direction);
    }
    const double halfWidth = width / 2.0;
    const double halfHeight = height / 2.0;
    for (int y = 0; y < rows; ++y) {
        const double fromCentre = (90 - AltitudeAt(s, y + 0.5)) / edgeDeg;  // 1 at the edge
        auto* line = reinterpret_cast<QRgb*>(s.image.scanLine(y));
        for (int x = 0; x < columns; ++x) {
            // Each axis has its own half length, so a texture that is not square is read as an
            // ellipse touching all four sides. In one 4096 wide, a point halfway to the edge due
            // right lies at 2048 * 1.5 = 3072.
            const double tx = halfWidth * (1 + fromCentre * right[static_cast<std::size_t>(x)]);
            const double ty = halfHeight * (1 - fromCentre * up[static_cast<std::size_t>(x)]);
            // The clamp keeps the index inside the row should rounding put tx at the width itself.
            const int px = std::clamp(static_cast<int>(std::floor(tx)), 0, width - 1);
            const int py = std::clamp(static_cast<int>(std::floor(ty)), 0, height - 1);
            // Takes the nearest pixel unblended, so its alpha, by which the ground is told,
            // arrives unchanged.
            line[x] = reinterpret_cast<const QRgb*>(texture.constScanLine(py))[px];
        }
    }
    return s;
}

}  // namespace tavrino::site
