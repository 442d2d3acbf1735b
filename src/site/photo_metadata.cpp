#include "site/photo_metadata.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <exception>
#include <map>
#include <mutex>
#include <string>
#include <string_view>

#include <exiv2/exiv2.hpp>

namespace tavrino::site {
namespace {

// A packet larger than this is no camera's: a JPEG's APP1 segment holds 64 KiB at the most.
constexpr qsizetype kMaxXmpBytes = 1024 * 1024;

// Exiv2's XMP toolkit is set up once for the process, and Exiv2's own warnings, which it prints
// on the standard error for every oddity of a file, are silenced: what matters reaches the user
// in this reader's messages.
void SetUpExiv2() {
    static std::once_flag once;
    std::call_once(once, [] {
        Exiv2::LogMsg::setLevel(Exiv2::LogMsg::mute);
        Exiv2::XmpParser::initialize();
    });
}

std::string_view Trimmed(const std::string& text) {
    std::string_view view = text;
    while (!view.empty() && (view.front() == ' ' || view.front() == '\t')) {
        view.remove_prefix(1);
    }
    while (!view.empty() && (view.back() == ' ' || view.back() == '\t')) {
        view.remove_suffix(1);
    }
    return view;
}

// A number written in full ("8192", "-3.5"), or none.
std::optional<double> NumberIn(const std::string& text) {
    const std::string_view view = Trimmed(text);
    double value = 0;
    const auto [end, error] = std::from_chars(view.data(), view.data() + view.size(), value);
    if (error != std::errc() || end != view.data() + view.size() || !std::isfinite(value)) {
        return std::nullopt;
    }
    return value;
}

// The GPano values of an XMP packet by their names; none when Exiv2 cannot read the packet.
std::map<std::string, std::string> GPanoValues(QByteArrayView packet) {
    std::map<std::string, std::string> values;
    if (packet.isEmpty() || packet.size() > kMaxXmpBytes) {
        return values;
    }
    Exiv2::XmpData xmp;
    if (Exiv2::XmpParser::decode(xmp, std::string(packet.data(), packet.size())) != 0) {
        return values;
    }
    for (const Exiv2::Xmpdatum& datum : xmp) {
        if (datum.groupName() == "GPano") {
            values.emplace(datum.tagName(), datum.toString());
        }
    }
    return values;
}

// Reads the Photo Sphere data from their values by name; false, with why, when they do not make
// sense together.
class SphereReading {
public:
    explicit SphereReading(const std::map<std::string, std::string>& values) : values_(values) {}

    bool wholeNumber(const char* name, int low, int& into) {
        const auto it = values_.find(name);
        if (it == values_.end()) {
            problem_ = QStringLiteral("%1 is missing").arg(QLatin1String(name));
            return false;
        }
        const std::optional<double> value = NumberIn(it->second);
        if (!value || *value != std::floor(*value) || *value < low || *value > kLargest) {
            problem_ = QStringLiteral("%1 is '%2', not a whole number from %3 to %4")
                           .arg(QLatin1String(name), Shown(it->second))
                           .arg(low)
                           .arg(kLargest);
            return false;
        }
        into = static_cast<int>(*value);
        return true;
    }

    // An angle, when given; false when it is given and is no number or lies outside low..high.
    bool angle(const char* name, double low, double high, std::optional<double>& into) {
        const auto it = values_.find(name);
        if (it == values_.end()) {
            return true;
        }
        const std::optional<double> value = NumberIn(it->second);
        if (!value || *value < low || *value > high) {
            problem_ = QStringLiteral("%1 is '%2', not a number of degrees from %3 to %4")
                           .arg(QLatin1String(name), Shown(it->second))
                           .arg(low)
                           .arg(high);
            return false;
        }
        into = value;
        return true;
    }

    bool has(const char* name) const { return values_.count(name) != 0; }
    const QString& problem() const { return problem_; }
    void setProblem(const QString& problem) { problem_ = problem; }

    static QString Shown(const std::string& text) {
        return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())).left(40);
    }

private:
    // Larger than any panorama a camera makes, small enough that no product of two overflows.
    static constexpr int kLargest = 1000000;
    const std::map<std::string, std::string>& values_;
    QString problem_;
};

constexpr const char* kAreaNames[] = {
    "FullPanoWidthPixels",  "FullPanoHeightPixels",        "CroppedAreaLeftPixels",
    "CroppedAreaTopPixels", "CroppedAreaImageWidthPixels", "CroppedAreaImageHeightPixels",
};

bool ReadArea(SphereReading& reading, PanoramaArea& area) {
    if (!reading.wholeNumber(kAreaNames[0], 1, area.fullWidth) ||
        !reading.wholeNumber(kAreaNames[1], 1, area.fullHeight) ||
        !reading.wholeNumber(kAreaNames[2], 0, area.croppedLeft) ||
        !reading.wholeNumber(kAreaNames[3], 0, area.croppedTop) ||
        !reading.wholeNumber(kAreaNames[4], 1, area.croppedWidth) ||
        !reading.wholeNumber(kAreaNames[5], 1, area.croppedHeight)) {
        return false;
    }
    // An equirectangular panorama spans 360 degrees across and 180 up and down, in square
    // pixels.
    if (std::abs(area.fullWidth - 2 * area.fullHeight) > 2) {
        reading.setProblem(QStringLiteral("FullPanoWidthPixels %1 is not twice "
                                          "FullPanoHeightPixels %2")
                               .arg(area.fullWidth)
                               .arg(area.fullHeight));
        return false;
    }
    if (area.croppedLeft + area.croppedWidth > area.fullWidth) {
        reading.setProblem(QStringLiteral("the cropped area, %1 pixels wide from column %2, runs "
                                          "past FullPanoWidthPixels %3")
                               .arg(area.croppedWidth)
                               .arg(area.croppedLeft)
                               .arg(area.fullWidth));
        return false;
    }
    if (area.croppedTop + area.croppedHeight > area.fullHeight) {
        reading.setProblem(QStringLiteral("the cropped area, %1 pixels high from row %2, runs "
                                          "past FullPanoHeightPixels %3")
                               .arg(area.croppedHeight)
                               .arg(area.croppedTop)
                               .arg(area.fullHeight));
        return false;
    }
    return true;
}

void ReadSphere(QByteArrayView packet, PhotoMetadata& metadata) {
    const std::map<std::string, std::string> values = GPanoValues(packet);
    if (values.empty()) {
        return;
    }
    SphereReading reading(values);
    PhotoSphere sphere;
    if (const auto it = values.find("ProjectionType");
        it != values.end() && Trimmed(it->second) != "equirectangular") {
        metadata.sphereProblem = QStringLiteral("ProjectionType is '%1', not equirectangular")
                                     .arg(SphereReading::Shown(it->second));
        return;
    }
    bool anyArea = false;
    for (const char* name : kAreaNames) {
        anyArea = anyArea || reading.has(name);
    }
    if (anyArea && !ReadArea(reading, sphere.area.emplace())) {
        metadata.sphereProblem = reading.problem();
        return;
    }
    std::optional<double> pitch;
    std::optional<double> roll;
    if (!reading.angle("PoseHeadingDegrees", -360, 360, sphere.headingDeg) ||
        !reading.angle("PosePitchDegrees", -90, 90, pitch) ||
        !reading.angle("PoseRollDegrees", -180, 180, roll)) {
        metadata.sphereProblem = reading.problem();
        return;
    }
    sphere.pitchDeg = pitch.value_or(0);
    sphere.rollDeg = roll.value_or(0);
    metadata.sphere = sphere;
}

// Degrees, minutes and seconds as EXIF writes them: three rationals.
std::optional<double> Sexagesimal(const Exiv2::ExifData& exif, const char* key) {
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    if (it == exif.end() || it->count() < 3) {
        return std::nullopt;
    }
    double value = 0;
    double unit = 1;
    for (long i = 0; i < 3; ++i) {
        const Exiv2::Rational part = it->toRational(i);
        if (part.second <= 0 || part.first < 0) {
            return std::nullopt;
        }
        value += static_cast<double>(part.first) / part.second / unit;
        unit *= 60;
    }
    return value;
}

std::string Text(const Exiv2::ExifData& exif, const char* key) {
    const auto it = exif.findKey(Exiv2::ExifKey(key));
    return it == exif.end() ? std::string() : std::string(Trimmed(it->toString()));
}

// A coordinate from its value and its reference letter; none without the letter, or outside
// the limit.
std::optional<double> Coordinate(const Exiv2::ExifData& exif, const char* key, const char* refKey,
                                 char positive, char negative, double limit) {
    const std::optional<double> value = Sexagesimal(exif, key);
    const std::string ref = Text(exif, refKey);
    if (!value || ref.size() != 1 || (ref[0] != positive && ref[0] != negative) || *value > limit) {
        return std::nullopt;
    }
    return ref[0] == positive ? *value : -*value;
}

void ReadGps(const Exiv2::ExifData& exif, PhotoMetadata& metadata) {
    metadata.latitudeDeg =
        Coordinate(exif, "Exif.GPSInfo.GPSLatitude", "Exif.GPSInfo.GPSLatitudeRef", 'N', 'S', 90);
    metadata.longitudeDeg = Coordinate(exif, "Exif.GPSInfo.GPSLongitude",
                                       "Exif.GPSInfo.GPSLongitudeRef", 'E', 'W', 180);
    if (!metadata.latitudeDeg || !metadata.longitudeDeg) {
        metadata.latitudeDeg.reset();
        metadata.longitudeDeg.reset();
    }
    const QDate date =
        QDate::fromString(QString::fromStdString(Text(exif, "Exif.GPSInfo.GPSDateStamp")),
                          QStringLiteral("yyyy:MM:dd"));
    const std::optional<double> hours = Sexagesimal(exif, "Exif.GPSInfo.GPSTimeStamp");
    if (date.isValid() && hours && *hours < 24) {
        const auto ms = static_cast<int>(std::lround(*hours * 3600000));
        metadata.gpsTimeUtc = QDateTime(date, QTime(0, 0), Qt::UTC).addMSecs(ms);
    }
}

void ReadClock(const Exiv2::ExifData& exif, PhotoMetadata& metadata) {
    // "2024:06:21 12:30:15": a reading of the camera's clock in the zone it kept, read as a date
    // and a time apart, never as a moment of this computer's zone, where it might fall in the
    // hour skipped when the clocks go forward and be lost.
    const QString taken = QString::fromStdString(Text(exif, "Exif.Photo.DateTimeOriginal"));
    const QDate date = QDate::fromString(taken.left(10), QStringLiteral("yyyy:MM:dd"));
    const QTime time = QTime::fromString(taken.mid(11), QStringLiteral("HH:mm:ss"));
    if (taken.size() != 19 || taken[10] != u' ' || !date.isValid() || !time.isValid()) {
        return;
    }
    CameraClock clock{date, time, std::nullopt};
    // "+01:00", "-05:30"
    const QString offset = QString::fromStdString(Text(exif, "Exif.Photo.OffsetTimeOriginal"));
    const QTime hhmm = QTime::fromString(offset.mid(1), QStringLiteral("HH:mm"));
    if (offset.size() == 6 && (offset[0] == u'+' || offset[0] == u'-') && hhmm.isValid()) {
        const int seconds = hhmm.hour() * 3600 + hhmm.minute() * 60;
        clock.utcOffsetSeconds = offset[0] == u'+' ? seconds : -seconds;
    }
    metadata.cameraClock = clock;
}

void ReadExif(QByteArrayView block, PhotoMetadata& metadata) {
    if (block.isEmpty()) {
        return;
    }
    Exiv2::ExifData exif;
    Exiv2::ExifParser::decode(exif, reinterpret_cast<const Exiv2::byte*>(block.data()),
                              static_cast<std::uint32_t>(block.size()));
    ReadGps(exif, metadata);
    ReadClock(exif, metadata);
}

}  // namespace

PhotoMetadata ReadPhotoMetadata(QByteArrayView bytes) {
    SetUpExiv2();
    PhotoMetadata metadata;
    metadata.blocks = WalkPhoto(bytes);
    // Exiv2 throws on a block it cannot parse; what was read before stays.
    try {
        ReadSphere(metadata.blocks.xmp, metadata);
    } catch (const std::exception&) {
        metadata.sphere.reset();
    }
    try {
        ReadExif(metadata.blocks.exif, metadata);
    } catch (const std::exception&) {
    }
    return metadata;
}

}  // namespace tavrino::site
