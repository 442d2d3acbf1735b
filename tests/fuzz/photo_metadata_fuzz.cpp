// A photo, whatever bytes it holds: its container is walked to blocks that lie within the bytes,
// its metadata are read within their ranges (EXIF and XMP through Exiv2), and the photo is read
// into a surround on the sky, decoded at most 64 pixels wide and levelled, or refused with a
// message naming it.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QImageReader>
#include <QString>
#include <QtGlobal>

#include "fuzz/fuzz_check.h"
#include "site/photo.h"
#include "site/photo_container.h"
#include "site/photo_metadata.h"

namespace {

using namespace tavrino;

constexpr int kMaxWidth = 64;

void CheckWithin(QByteArrayView block, const QByteArray& bytes) {
    if (block.isEmpty()) {
        return;
    }
    FUZZ_CHECK(block.data() >= bytes.constData());
    FUZZ_CHECK(block.data() + block.size() <= bytes.constData() + bytes.size());
}

void CheckMetadata(const site::PhotoMetadata& metadata, const QByteArray& bytes) {
    CheckWithin(metadata.blocks.exif, bytes);
    CheckWithin(metadata.blocks.xmp, bytes);
    FUZZ_CHECK(metadata.blocks.kind == site::PhotoKindOf(bytes));
    FUZZ_CHECK(metadata.latitudeDeg.has_value() == metadata.longitudeDeg.has_value());
    if (metadata.latitudeDeg) {
        FUZZ_CHECK(*metadata.latitudeDeg >= -90 && *metadata.latitudeDeg <= 90);
        FUZZ_CHECK(*metadata.longitudeDeg >= -180 && *metadata.longitudeDeg <= 180);
    }
    if (metadata.gpsTimeUtc) {
        FUZZ_CHECK(metadata.gpsTimeUtc->isValid());
    }
    if (metadata.cameraClock) {
        FUZZ_CHECK(metadata.cameraClock->date.isValid() && metadata.cameraClock->time.isValid());
        if (metadata.cameraClock->utcOffsetSeconds) {
            FUZZ_CHECK(std::abs(*metadata.cameraClock->utcOffsetSeconds) < 24 * 3600);
        }
    }
    FUZZ_CHECK(!(metadata.sphere && !metadata.sphereProblem.isEmpty()));
    if (!metadata.sphere) {
        return;
    }
    const site::PhotoSphere& sphere = *metadata.sphere;
    if (sphere.headingDeg) {
        FUZZ_CHECK(*sphere.headingDeg >= -360 && *sphere.headingDeg <= 360);
    }
    FUZZ_CHECK(sphere.pitchDeg >= -90 && sphere.pitchDeg <= 90);
    FUZZ_CHECK(sphere.rollDeg >= -180 && sphere.rollDeg <= 180);
    if (sphere.area) {
        const site::PanoramaArea& a = *sphere.area;
        FUZZ_CHECK(a.fullWidth >= 1 && a.fullHeight >= 1 && a.croppedWidth >= 1 &&
                   a.croppedHeight >= 1 && a.croppedLeft >= 0 && a.croppedTop >= 0);
        FUZZ_CHECK(a.croppedLeft + a.croppedWidth <= a.fullWidth);
        FUZZ_CHECK(a.croppedTop + a.croppedHeight <= a.fullHeight);
    }
}

void CheckPhoto(const site::PhotoFile& file) {
    if (!file.ok()) {
        FUZZ_CHECK(file.error.startsWith(QStringLiteral("fuzz: ")));
        return;
    }
    FUZZ_CHECK(file.error.isEmpty());
    const site::Photo& photo = *file.photo;
    FUZZ_CHECK(std::isfinite(photo.headingDeg));
    const site::Surround& s = photo.surround;
    FUZZ_CHECK(!s.image.isNull());
    FUZZ_CHECK(s.image.format() == QImage::Format_ARGB32 ||
               s.image.format() == QImage::Format_RGB32);
    FUZZ_CHECK(s.image.width() <= kMaxWidth);
    FUZZ_CHECK(qint64{s.image.width()} * s.image.height() <= kMaxWidth * (kMaxWidth / 2 + 1));
    FUZZ_CHECK(s.degreesPerColumn > 0 && s.degreesPerRow > 0);
    FUZZ_CHECK(s.image.width() * s.degreesPerColumn <= 360 + 1e-6);
    FUZZ_CHECK(s.topAltitudeDeg <= 90 + 1e-9);
    FUZZ_CHECK(site::AltitudeAt(s, s.image.height()) >= -90 - 1e-6);
    FUZZ_CHECK(std::isfinite(s.leftAzimuthDeg));
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
    // A fuzzed header may ask Qt's readers for the largest image they allow at every turn; the
    // fuzzer keeps them to less, and their warnings about every broken image off its output.
    QImageReader::setAllocationLimit(64);
    qInstallMessageHandler([](QtMsgType, const QMessageLogContext&, const QString&) {});
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    CheckMetadata(site::ReadPhotoMetadata(bytes), bytes);
    // A photo without a heading of its own is refused unless one is given: both ways in turn.
    const std::optional<double> heading = size % 2 == 0 ? std::optional<double>(30) : std::nullopt;
    CheckPhoto(site::ParsePhoto(bytes, QStringLiteral("fuzz"), heading, kMaxWidth));
    return 0;
}
