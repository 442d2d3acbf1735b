#include "site/photo.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include <QBuffer>
#include <QFile>
#include <QImageReader>

#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/image_memory.h"
#include "platform/work_split.h"
#include "site/photo_level.h"

namespace tavrino::site {
namespace {

PhotoFile Refusal(const QString& name, const QString& why) {
    PhotoFile file;
    file.error = QStringLiteral("%1: %2").arg(name, why);
    return file;
}

QString KindName(PhotoKind kind) {
    return kind == PhotoKind::Png ? QStringLiteral("PNG") : QStringLiteral("JPEG");
}

// Qt's image readers refuse an image above a global limit (256 MB by default), checked before
// they allocate it, which an image of the largest width decoded here passes; the limit is raised
// for the one read that needs it, to the image the read is checked for.
class AllocationLimit {
public:
    explicit AllocationLimit(QSize size) : before_(QImageReader::allocationLimit()) {
        const qint64 megabytes = qint64{size.width()} * size.height() * 4 / (1024 * 1024) + 1;
        if (before_ > 0 && megabytes > before_) {
            QImageReader::setAllocationLimit(static_cast<int>(megabytes));
        }
    }
    ~AllocationLimit() { QImageReader::setAllocationLimit(before_); }
    AllocationLimit(const AllocationLimit&) = delete;
    AllocationLimit& operator=(const AllocationLimit&) = delete;

private:
    int before_;
};

// Where the image lies in the full panorama: its Photo Sphere area, or the whole panorama for an
// image of 2:1 without one. Empty when it fits, else why not.
QString AreaOf(const PhotoMetadata& metadata, QSize size, PanoramaArea& area) {
    const int w = size.width();
    const int h = size.height();
    if (!metadata.sphere || !metadata.sphere->area) {
        if (std::abs(2 * qint64{h} - w) > 2) {
            return QStringLiteral(
                       "the image is %1 x %2 pixels, not 2:1, and has no Photo Sphere data "
                       "(GPano) to place it on the sky; a 360-degree photo is twice as wide as "
                       "high, and a phone's ordinary panorama, a strip without those data, cannot "
                       "be placed")
                .arg(w)
                .arg(h);
        }
        area = {w, h, 0, 0, w, h};
        return {};
    }
    area = *metadata.sphere->area;
    // An image scaled down after the camera wrote its data keeps their proportions.
    const double expectedHeight = static_cast<double>(area.croppedHeight) * w / area.croppedWidth;
    if (std::abs(h - expectedHeight) > 1) {
        return QStringLiteral(
                   "its Photo Sphere data describe an image of %1 x %2 pixels, which "
                   "this image of %3 x %4 is not, nor a copy scaled from it")
            .arg(area.croppedWidth)
            .arg(area.croppedHeight)
            .arg(w)
            .arg(h);
    }
    return {};
}

// Qt's reader of the kind, on the bytes without copying them.
class Reader {
public:
    Reader(const QByteArray& bytes, PhotoKind kind) {
        buffer_.setData(bytes);  // shares the bytes
        buffer_.open(QIODevice::ReadOnly);
        reader_.setDevice(&buffer_);
        reader_.setFormat(kind == PhotoKind::Png ? "png" : "jpeg");
        reader_.setAutoTransform(false);  // the panorama's columns are azimuths: never turned
    }
    QImageReader& operator*() { return reader_; }
    QImageReader* operator->() { return &reader_; }

private:
    QBuffer buffer_;
    QImageReader reader_;
};

QString Undecodable(PhotoKind kind, const QString& reason) {
    return QStringLiteral("the %1 image cannot be decoded: %2").arg(KindName(kind), reason);
}

// The size an image is decoded at: at most maxWidth wide, its height in proportion, and of at
// most as many pixels as a whole sphere of that width (with a row to spare, for one a pixel off
// 2:1), its proportions kept. A strip tall and narrow would otherwise run to gigabytes at the
// width allowed.
QSize DecodedSize(QSize size, int maxWidth) {
    QSize decoded = size;
    if (size.width() > maxWidth) {
        const double height = static_cast<double>(size.height()) * maxWidth / size.width();
        decoded = QSize(maxWidth, std::max(1, static_cast<int>(std::lround(height))));
    }
    const double maxPixels = static_cast<double>(maxWidth) * (maxWidth / 2 + 1);
    const double pixels = static_cast<double>(decoded.width()) * decoded.height();
    if (pixels > maxPixels) {
        const double scale = std::sqrt(maxPixels / pixels);
        const auto scaled = [scale](int length) {
            return std::max(1, static_cast<int>(std::floor(length * scale)));
        };
        decoded = QSize(scaled(decoded.width()), scaled(decoded.height()));
    }
    return decoded;
}

// A PNG is decoded whole and scaled after; it may be no larger whole than the largest image
// decoded, a whole sphere of kMaxPhotoDecodeWidth, 512 MiB.
constexpr qint64 kMaxWholePngBytes = qint64{kMaxPhotoDecodeWidth} * (kMaxPhotoDecodeWidth / 2) * 4;

// Qt's JPEG reader scales an image in one of two ways. At its default quality it decodes the
// whole image, at the decoder's own scale by eighths, and scales that smoothly: both are held at
// once, over a gigabyte for a photo a little wider than the bound. Below a quality of 50 it
// scales each row as it is decoded, to the nearest pixel, and holds the result alone: fine enough
// for a skyline and a backdrop.
constexpr int kRowByRowQuality = 49;

// The image Qt's JPEG reader checks against its limit before it decodes one scaled to asked,
// though scaling row by row it never holds it: the whole scaled by the fewest eighths that keep
// it as large as asked, as the decoder scales.
QSize JpegDecoderSize(QSize whole, QSize asked) {
    const double shrink = std::min(static_cast<double>(whole.width()) / asked.width(),
                                   static_cast<double>(whole.height()) / asked.height());
    const int eighths = std::clamp(static_cast<int>(std::ceil(8 / shrink)), 1, 8);
    return QSize((whole.width() * eighths + 7) / 8, (whole.height() * eighths + 7) / 8);
}

// A progressive JPEG's decoder holds the coefficients of the whole image, two bytes a sample,
// up to eight bytes a pixel: it may have no more pixels than the largest image decoded.
constexpr qint64 kMaxProgressivePixels = qint64{kMaxPhotoDecodeWidth} * (kMaxPhotoDecodeWidth / 2);

// The size a JPEG decoder gives when it scales by eighths itself, rounded down so that Qt's reader
// asks it for exactly those eighths and scales no further.
QSize EighthsOf(QSize size, int eighths) {
    return QSize(std::max(1, size.width() * eighths / 8), std::max(1, size.height() * eighths / 8));
}

// The fewest eighths of a JPEG that still give a pixel no coarser than enoughDegrees across the
// part of the sphere it covers, or 8 (the whole) when enoughDegrees is 0.
int EnoughEighths(QSize size, const PanoramaArea& area, double enoughDegrees) {
    if (enoughDegrees <= 0) {
        return 8;
    }
    const double across = 360.0 * area.croppedWidth / area.fullWidth / enoughDegrees;
    const double down = 180.0 * area.croppedHeight / area.fullHeight / enoughDegrees;
    const double share = std::max(across / size.width(), down / size.height());
    return std::clamp(static_cast<int>(std::ceil(8 * share)), 1, 8);
}

// An image of the size and format Qt's JPEG reader decodes a colour JPEG into, on memory asked for
// in huge pages (platform/image_memory.h): handed to the reader, which decodes into an image of
// the right size and format where it is given one, it spares the kernel thousands of page
// faults, a good part of a photo's decoding. Its pixels are left unset: the reader sets every one
// of an image it reads. Null when the memory cannot be had; the reader then allocates its own.
QImage PreparedJpegImage(QSize size) {
    const qsizetype bytesPerLine = qsizetype{size.width()} * 4;
    void* bits =
        platform::AllocateLargeBlock(static_cast<std::size_t>(bytesPerLine) * size.height());
    if (!bits) {
        return {};
    }
    QImage image(
        static_cast<uchar*>(bits), size.width(), size.height(), bytesPerLine, QImage::Format_RGB32,
        [](void* block) { std::free(block); }, bits);
    if (image.isNull()) {
        std::free(bits);
    }
    return image;
}

// The image decoded at the size given (DecodedSize's, or a JPEG's EighthsOf), as Format_RGB32 or
// Format_ARGB32; empty when it cannot be, with why.
QImage Decode(Reader& reader, const PhotoBlocks& blocks, QSize size, QSize decoded, QString& why) {
    const PhotoKind kind = blocks.kind;
    if (blocks.progressive && qint64{size.width()} * size.height() > kMaxProgressivePixels) {
        why = QStringLiteral(
                  "the JPEG image, %1 x %2 pixels, is progressive and has more pixels than a "
                  "whole sphere %3 pixels wide, too many for its decoder, which holds all of "
                  "them at once; save the photo as a baseline JPEG, or scaled down to %3 pixels "
                  "wide")
                  .arg(size.width())
                  .arg(size.height())
                  .arg(kMaxPhotoDecodeWidth);
        return {};
    }
    QSize checked = decoded;
    if (decoded != size) {
        reader->setScaledSize(decoded);
        if (kind == PhotoKind::Jpeg) {
            reader->setQuality(kRowByRowQuality);
            checked = JpegDecoderSize(size, decoded);
        } else if (qint64{size.width()} * size.height() * 4 > kMaxWholePngBytes) {
            why = QStringLiteral(
                      "the PNG image, %1 x %2 pixels, is too large to decode whole, "
                      "and a PNG cannot be decoded scaled down as a JPEG is; save the "
                      "photo as a JPEG, or scaled down to %3 pixels wide")
                      .arg(size.width())
                      .arg(size.height())
                      .arg(kMaxPhotoDecodeWidth);
            return {};
        } else {
            checked = size;
        }
    }
    QImage image;
    if (kind == PhotoKind::Jpeg && blocks.components == 3 &&
        (decoded == size || checked == decoded)) {
        image = PreparedJpegImage(decoded);  // what the decoder gives, scaled no further
    }
    // While the reader decodes into the prepared image, a second thread has its pages handed
    // over ahead of it (which leaves any pixel already written as it is).
    void* const bits = image.isNull() ? nullptr : image.bits();
    const auto bytes = static_cast<std::size_t>(image.sizeInBytes());
    bool read = false;
    {
        const AllocationLimit limit(checked);
        platform::RunBoth(
            bits && platform::WorkThreads() > 1, [&] { read = reader->read(&image); },
            [bits, bytes] {
                if (bits) {
                    platform::PrefaultLargeBlock(bits, bytes);
                }
            });
    }
    if (!read || image.isNull()) {
        why = Undecodable(kind, reader->errorString());
        return {};
    }
    image.convertTo(image.hasAlphaChannel() ? QImage::Format_ARGB32 : QImage::Format_RGB32);
    return image;
}

// The surround in the camera's frame: azimuths counted from the full panorama's middle column,
// altitudes from the camera's horizon, each pixel's share of the panorama scaled to the decoded
// image.
Surround CameraSurround(QImage image, const PanoramaArea& area) {
    Surround s;
    const double columnsPerPixel = static_cast<double>(area.croppedWidth) / image.width();
    const double rowsPerPixel = static_cast<double>(area.croppedHeight) / image.height();
    s.leftAzimuthDeg = (static_cast<double>(area.croppedLeft) / area.fullWidth - 0.5) * 360;
    s.degreesPerColumn = 360.0 * columnsPerPixel / area.fullWidth;
    s.topAltitudeDeg = 90 - 180.0 * area.croppedTop / area.fullHeight;
    s.degreesPerRow = 180.0 * rowsPerPixel / area.fullHeight;
    s.image = std::move(image);
    return s;
}

// Whether the sky has been cut away: a pixel less than half opaque above the horizon (anywhere,
// for a strip that lies wholly below it). A stitcher's transparent hole under the camera is not.
bool AlphaIsUsed(const Surround& s) {
    const QImage& image = s.image;
    if (!image.hasAlphaChannel()) {
        return false;
    }
    int rows = 0;
    while (rows < image.height() && AltitudeAt(s, rows + 0.5) > 0) {
        ++rows;
    }
    if (rows == 0) {
        rows = image.height();
    }
    for (int y = 0; y < rows; ++y) {
        const auto* row = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        if (std::any_of(row, row + image.width(), [](QRgb p) { return qAlpha(p) < 128; })) {
            return true;
        }
    }
    return false;
}

QString Degrees(double value) {
    return QString::number(value, 'g', 10);
}

SkylineOrigin OriginOf(const QString& name, const PhotoMetadata& metadata, double headingDeg,
                       bool headingGiven) {
    SkylineOrigin origin;
    origin.description = QStringLiteral("photo %1, heading %2 degrees %3")
                             .arg(name, Degrees(headingDeg),
                                  headingGiven ? QStringLiteral("as given")
                                               : QStringLiteral("from its Photo Sphere data"));
    if (metadata.sphere && (metadata.sphere->pitchDeg != 0 || metadata.sphere->rollDeg != 0)) {
        origin.description +=
            QStringLiteral(", levelled from pitch %1 and roll %2 degrees")
                .arg(Degrees(metadata.sphere->pitchDeg), Degrees(metadata.sphere->rollDeg));
    }
    origin.latitudeDeg = metadata.latitudeDeg;
    origin.longitudeDeg = metadata.longitudeDeg;
    return origin;
}

// Why the bytes are no photo that can be placed, before a pixel is decoded; empty when they are.
QString WhyNot(const PhotoMetadata& metadata) {
    const PhotoKind kind = metadata.blocks.kind;
    if (kind == PhotoKind::None) {
        return QStringLiteral("not a JPEG or PNG image");
    }
    if (!metadata.blocks.complete) {
        return QStringLiteral("the %1 image is cut short: the file ends before the image does")
            .arg(KindName(kind));
    }
    if (!metadata.sphereProblem.isEmpty()) {
        return QStringLiteral("its Photo Sphere data (GPano) cannot place it on the sky: %1")
            .arg(metadata.sphereProblem);
    }
    return {};
}

// The camera's surround made level by its pitch and roll, then turned to its heading; why not
// when the tilt leaves nothing level.
QString Place(Surround& s, const PhotoMetadata& metadata, double headingDeg) {
    const CameraTilt tilt{metadata.sphere ? metadata.sphere->pitchDeg : 0,
                          metadata.sphere ? metadata.sphere->rollDeg : 0};
    if (tilt.pitchDeg != 0 || tilt.rollDeg != 0) {
        std::optional<Surround> level = Levelled(s, tilt);
        if (!level) {
            return QStringLiteral(
                       "its pitch of %1 and roll of %2 degrees leave no band of "
                       "altitude that the image covers at every azimuth")
                .arg(Degrees(tilt.pitchDeg), Degrees(tilt.rollDeg));
        }
        s = std::move(*level);  // the tilted image is let go here
    }
    s.leftAzimuthDeg += headingDeg;
    s.groundBy = AlphaIsUsed(s) ? GroundBy::Alpha : GroundBy::Colour;
    return {};
}

// Every byte of the file, up to one past the bound; false with why when it cannot be read.
bool ReadBounded(QFile& file, QByteArray& bytes, QString& why) {
    // A regular file is read in one piece into a buffer of its size; a pipe in pieces into a
    // buffer that grows, up to the bound, so that it is read just once and an endless one not
    // for ever.
    qint64 filled = 0;
    bytes.resize(file.isSequential() ? 1024 * 1024 : std::min(file.size(), kMaxPhotoFileBytes) + 1);
    for (;;) {
        if (filled == bytes.size()) {
            if (filled > kMaxPhotoFileBytes) {
                break;
            }
            bytes.resize(std::min(bytes.size() * 2, kMaxPhotoFileBytes + 1));
        }
        const qint64 n = file.read(bytes.data() + filled, bytes.size() - filled);
        if (n < 0) {
            why = QStringLiteral("cannot be read: %1").arg(file.errorString());
            return false;
        }
        if (n == 0) {
            break;
        }
        filled += n;
    }
    bytes.truncate(filled);
    return true;
}

}  // namespace

PhotoFile ParsePhoto(const QByteArray& bytes, const QString& name, std::optional<double> headingDeg,
                     int maxWidth, double enoughDegrees) {
    PhotoMetadata metadata = ReadPhotoMetadata(bytes);
    if (const QString why = WhyNot(metadata); !why.isEmpty()) {
        return Refusal(name, why);
    }
    const std::optional<double> heading =
        headingDeg ? headingDeg : (metadata.sphere ? metadata.sphere->headingDeg : std::nullopt);
    if (!heading || !std::isfinite(*heading)) {
        return Refusal(name, QStringLiteral("the photo does not say which way it faces (no "
                                            "PoseHeadingDegrees in Photo Sphere data); give the "
                                            "azimuth of its middle column with --heading"));
    }
    const PhotoKind kind = metadata.blocks.kind;
    Reader reader(bytes, kind);
    const QSize size = reader->size();
    if (!size.isValid() || size.isEmpty()) {
        return Refusal(name, Undecodable(kind, reader->errorString()));
    }
    PanoramaArea area;
    QString why = AreaOf(metadata, size, area);
    QImage image;
    if (why.isEmpty()) {
        QSize decoded = DecodedSize(size, std::clamp(maxWidth, 1, kMaxPhotoDecodeWidth));
        if (const int eighths = EnoughEighths(size, area, enoughDegrees);
            kind == PhotoKind::Jpeg && eighths < 8 &&
            EighthsOf(size, eighths).width() < decoded.width()) {
            decoded = EighthsOf(size, eighths);
        }
        image = Decode(reader, metadata.blocks, size, decoded, why);
    }
    Photo photo;
    if (why.isEmpty()) {
        photo.surround = CameraSurround(std::move(image), area);
        why = Place(photo.surround, metadata, *heading);
    }
    if (!why.isEmpty()) {
        return Refusal(name, why);
    }
    photo.headingDeg = *heading;
    photo.origin = OriginOf(name, metadata, *heading, headingDeg.has_value());
    photo.metadata = std::move(metadata);
    return {std::move(photo), {}};
}

PhotoFile ReadPhoto(const QString& path, std::optional<double> headingDeg, int maxWidth,
                    double enoughDegrees) {
    const QString shown = platform::ShownFileName(path);
    if (platform::KindOfNode(path) == platform::NodeKind::Folder) {
        return Refusal(shown, QStringLiteral("is a folder, not a photo"));
    }
    QFile file;
    if (const auto reason = platform::OpenToRead(file, path)) {
        return Refusal(shown, QStringLiteral("cannot be read: %1").arg(*reason));
    }
    const auto tooLarge = [&shown] {
        return Refusal(shown, QStringLiteral("the file is larger than %1 MiB, more than a photo "
                                             "is read")
                                  .arg(kMaxPhotoFileBytes / (1024 * 1024)));
    };
    if (!file.isSequential() && file.size() > kMaxPhotoFileBytes) {
        return tooLarge();
    }
    QByteArray bytes;
    if (QString why; !ReadBounded(file, bytes, why)) {
        return Refusal(shown, why);
    }
    if (bytes.size() > kMaxPhotoFileBytes) {
        return tooLarge();
    }
    return ParsePhoto(bytes, shown, headingDeg, maxWidth, enoughDegrees);
}

}  // namespace tavrino::site
