// Photos read into a surround: where a panorama's columns and rows stand on the sky, for a whole
// sphere and for a Photo Sphere's strip, turned by the heading they carry or are given; a tilted
// camera's view made level; images decoded within their bounds, scaled down in place; the place
// and the clocks from EXIF; the containers' blocks and the rule that tells ground from sky; a
// photo from a pipe; and the photos refused, each with its name and why.

#include "site/photo.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <sys/stat.h>
#include <time.h>

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QImageWriter>
#include <QTemporaryDir>

#include "site/trace_sky.h"
#include "sky/angles.h"
#include "support/files.h"
#include "support/photo_files.h"
#include "support/scoped_tz.h"

namespace tavrino::site {
namespace {

using testing::Encoded;
using testing::MetadataValues;
using testing::PanoramaValues;
using testing::ScopedTz;
using testing::WithMetadata;
using testing::operator+;

constexpr double kDeg = sky::kRadPerDeg;
const QRgb kGround = qRgba(60, 90, 40, 255);

// A picture of a clear sky, width x height pixels.
QImage Sky(int width, int height) {
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(QColor(120, 160, 220));
    return image;
}

// The bytes read as pano.png; none, the error shown, when they are refused.
std::optional<Photo> Parsed(const QByteArray& bytes, std::optional<double> headingDeg,
                            int maxWidth = kMaxPhotoDecodeWidth) {
    PhotoFile file = ParsePhoto(bytes, QStringLiteral("pano.png"), headingDeg, maxWidth);
    EXPECT_TRUE(file.ok()) << file.error.toStdString();
    return std::move(file.photo);
}

// The signed difference of two azimuths, degrees.
double Apart(double a, double b) {
    return std::remainder(a - b, 360.0);
}

// A garden in a full panorama of W x W/2 pixels, half a degree a pixel at W = 720: the ground up
// to 5 degrees, and a tower 10 degrees wide, from 60 to 50 degrees left of the middle column, up
// to 30.
struct Garden {
    int fullWidth = 0;
    int fullHeight() const { return fullWidth / 2; }
    int horizonRow() const { return fullHeight() * 85 / 180; }  // the top edge of the ground
    int towerRow() const { return fullHeight() / 3; }
    int towerFirst() const { return fullWidth / 3; }
    int towerLast() const { return fullWidth / 3 + fullWidth / 36 - 1; }
    int groundRow(int column) const {
        return column >= towerFirst() && column <= towerLast() ? towerRow() : horizonRow();
    }
};

// The image at area of the garden's full panorama: sky transparent, ground opaque.
QImage CutFrom(const Garden& garden, QRect area) {
    QImage image(area.size(), QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int x = 0; x < image.width(); ++x) {
        for (int y = std::max(0, garden.groundRow(x + area.left()) - area.top());
             y < image.height(); ++y) {
            image.setPixel(x, y, kGround);
        }
    }
    return image;
}

struct GeometryRow {
    const char* name;
    int fullWidth;
    QRect area;        // the image's place in the full panorama
    bool photoSphere;  // its area written as Photo Sphere data
    std::optional<double> poseHeadingDeg;
    std::optional<double> givenHeadingDeg;
    double headingDeg;  // in force
    const char* origin;
    // The Photo Sphere data describe the camera's image, this many times larger than the copy
    // read.
    int dataScale = 1;
};

class PhotoGeometry : public ::testing::TestWithParam<GeometryRow> {};

// Column x stands at heading + ((x + 0.5 + left) / W - 0.5) * 360 and row y at
// 90 - 180 * (y + 0.5 + top) / H: the skyline traced by alpha falls on the garden's columns to
// the pixel, the tower's first and last columns at its height and their neighbours at the
// ground's.
TEST_P(PhotoGeometry, ColumnsAndRowsStandWhereThePanoramaPutsThem) {
    const GeometryRow& row = GetParam();
    const Garden garden{row.fullWidth};
    MetadataValues values;
    if (row.photoSphere) {
        const int k = row.dataScale;
        values = PanoramaValues(k * row.fullWidth, k * garden.fullHeight(), k * row.area.left(),
                                k * row.area.top(), k * row.area.width(), k * row.area.height());
    }
    if (row.poseHeadingDeg) {
        values.emplace_back("Xmp.GPano.PoseHeadingDegrees", std::to_string(*row.poseHeadingDeg));
    }
    QByteArray bytes = Encoded(CutFrom(garden, row.area), "png");
    if (!values.empty()) {
        bytes = WithMetadata(bytes, values);
    }
    const std::optional<Photo> photo = Parsed(bytes, row.givenHeadingDeg);
    ASSERT_TRUE(photo);
    const Surround& s = photo->surround;
    EXPECT_EQ(s.groundBy, GroundBy::Alpha);
    EXPECT_EQ(s.image.size(), row.area.size());
    EXPECT_EQ(photo->headingDeg, row.headingDeg);
    EXPECT_EQ(photo->origin.description.toStdString(), row.origin);

    const double w = row.fullWidth;
    const double h = garden.fullHeight();
    const auto azimuthOf = [&](int column) {  // column of the full panorama
        return row.headingDeg + ((column + 0.5) / w - 0.5) * 360;
    };
    for (const int x : {0, row.area.width() - 1}) {
        EXPECT_NEAR(Apart(AzimuthAt(s, x + 0.5), azimuthOf(x + row.area.left())), 0, 1e-9) << x;
    }
    for (const int y : {0, row.area.height() - 1}) {
        EXPECT_NEAR(AltitudeAt(s, y + 0.5), 90 - 180 * (y + 0.5 + row.area.top()) / h, 1e-9) << y;
    }

    const sky::HorizonProfile skyline = TraceSkyline(s);
    const double towerDeg = 90 - 180 * garden.towerRow() / h;
    const double groundDeg = 90 - 180 * garden.horizonRow() / h;
    ASSERT_DOUBLE_EQ(towerDeg, 30);
    ASSERT_DOUBLE_EQ(groundDeg, 5);
    const struct {
        int column;
        double elevationDeg;
    } checks[] = {
        {garden.towerFirst() - 1, groundDeg},
        {garden.towerFirst(), towerDeg},
        {garden.towerLast(), towerDeg},
        {garden.towerLast() + 1, groundDeg},
        {row.area.left() + row.area.width() - 1, groundDeg},
    };
    for (const auto& check : checks) {
        EXPECT_NEAR(skyline.elevationAt(azimuthOf(check.column)), check.elevationDeg, 1e-9)
            << "column " << check.column << " at azimuth " << azimuthOf(check.column);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PhotoGeometry,
    ::testing::Values(
        GeometryRow{"wholeSphereHeadingGiven", 720, QRect(0, 0, 720, 360), false, std::nullopt, 100,
                    100, "photo pano.png, heading 100 degrees as given"},
        GeometryRow{"wholeSphereAcrossNorth", 720, QRect(0, 0, 720, 360), false, std::nullopt,
                    -170.5, -170.5, "photo pano.png, heading -170.5 degrees as given"},
        GeometryRow{"wholeSphereWithItsArea", 720, QRect(0, 0, 720, 360), true, 250, std::nullopt,
                    250, "photo pano.png, heading 250 degrees from its Photo Sphere data"},
        // A strip from 40 degrees down to -20 over 225 degrees of azimuth.
        GeometryRow{"photoSphereStrip", 1440, QRect(300, 200, 900, 240), true, 30, std::nullopt, 30,
                    "photo pano.png, heading 30 degrees from its Photo Sphere data"},
        GeometryRow{"copyScaledDownFromTheCamerasStrip", 720, QRect(150, 100, 450, 120), true, 30,
                    std::nullopt, 30,
                    "photo pano.png, heading 30 degrees from its Photo Sphere data", 2},
        GeometryRow{"headingGivenWinsOverThePose", 1440, QRect(300, 200, 900, 240), true, 30, -45,
                    -45, "photo pano.png, heading -45 degrees as given"}),
    [](const auto& info) { return std::string(info.param.name); });

// A narrower width asked for: the image decoded at half its size keeps its place, the skyline
// exact at the decoded columns, each the width of two of the camera's.
TEST(PhotoDecodedWidth, AskedForLessTheImageIsDecodedScaledDownInPlace) {
    const Garden garden{1440};
    const std::optional<Photo> photo =
        Parsed(Encoded(CutFrom(garden, QRect(0, 0, 1440, 720)), "png"), 100, 720);
    ASSERT_TRUE(photo);
    const Surround& s = photo->surround;
    EXPECT_EQ(s.image.size(), QSize(720, 360));
    EXPECT_DOUBLE_EQ(s.degreesPerColumn, 0.5);
    EXPECT_DOUBLE_EQ(s.degreesPerRow, 0.5);
    const sky::HorizonProfile skyline = TraceSkyline(s);
    const auto azimuthOf = [](int x) { return 100 + ((x + 0.5) / 720 - 0.5) * 360; };
    const int first = garden.towerFirst() / 2;
    const int last = garden.towerLast() / 2;
    EXPECT_NEAR(skyline.elevationAt(azimuthOf(first - 1)), 5, 1e-9);
    EXPECT_NEAR(skyline.elevationAt(azimuthOf(first)), 30, 1e-9);
    EXPECT_NEAR(skyline.elevationAt(azimuthOf(last)), 30, 1e-9);
    EXPECT_NEAR(skyline.elevationAt(azimuthOf(last + 1)), 5, 1e-9);
}

// A photo wider than the bound is decoded at the bound's width, its height in proportion, and
// stays where it was: a whole sphere of 17000 x 8500 pixels, light, its dark ground from the
// horizon down and a dark post over columns 4250 to 4419, 90 to 86.4 degrees left of the middle.
TEST(PhotoDecodedWidth, AnImageWiderThanTheBoundIsDecodedScaledDownInPlace) {
    constexpr int kWidth = 17000;
    QImage image(kWidth, kWidth / 2, QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y) {
        uchar* line = image.scanLine(y);
        std::fill(line, line + kWidth, y < kWidth / 4 ? 230 : 20);
        std::fill(line + 4250, line + 4250 + 170, 20);
    }
    const std::optional<Photo> photo = Parsed(Encoded(image, "jpeg", 80), 0);
    image = QImage();
    ASSERT_TRUE(photo);
    const Surround& s = photo->surround;
    ASSERT_EQ(s.image.size(), QSize(kMaxPhotoDecodeWidth, kMaxPhotoDecodeWidth / 2));
    EXPECT_DOUBLE_EQ(s.degreesPerColumn, 360.0 / kMaxPhotoDecodeWidth);
    EXPECT_DOUBLE_EQ(s.degreesPerRow, 180.0 / (kMaxPhotoDecodeWidth / 2));

    // The edges as the decoded pixels show them, within a decoded pixel of where they are.
    const auto dark = [&s](int x, int y) { return qGray(s.image.pixel(x, y)) < 128; };
    const int sky = 1000;  // a row above the horizon
    int postLeft = 0;
    while (postLeft < s.image.width() && !dark(postLeft, sky)) {
        ++postLeft;
    }
    int postRight = postLeft;
    while (postRight < s.image.width() && dark(postRight, sky)) {
        ++postRight;
    }
    EXPECT_NEAR(AzimuthAt(s, postLeft), -90, s.degreesPerColumn);
    EXPECT_NEAR(AzimuthAt(s, postRight), -90 + 170 * 360.0 / kWidth, s.degreesPerColumn);
    int horizon = 0;
    while (horizon < s.image.height() && !dark(12000, horizon)) {
        ++horizon;
    }
    EXPECT_NEAR(AltitudeAt(s, horizon), 0, s.degreesPerRow);
}

// A strip tall and narrow is decoded to no more pixels than a whole sphere of the width asked
// for, with a row to spare: 200 x 1000 pixels, 36 degrees of azimuth from the zenith to the
// nadir, its ground from the horizon down, asked for at 256 wide, is decoded 81 x 406, in place.
TEST(PhotoDecodedWidth, ATallStripIsDecodedToNoMorePixelsThanAWholeSphere) {
    QImage image(200, 1000, QImage::Format_ARGB32);
    image.fill(Qt::transparent);
    for (int y = 500; y < 1000; ++y) {
        for (int x = 0; x < 200; ++x) {
            image.setPixel(x, y, kGround);
        }
    }
    const std::optional<Photo> photo = Parsed(
        WithMetadata(Encoded(image, "png"), PanoramaValues(2000, 1000, 100, 0, 200, 1000)), 0, 256);
    ASSERT_TRUE(photo);
    const Surround& s = photo->surround;
    EXPECT_EQ(s.image.size(), QSize(81, 406));
    EXPECT_LE(s.image.width() * s.image.height(), 256 * 129);
    EXPECT_NEAR(AzimuthAt(s, 0), -180 + 18, 1e-9);
    EXPECT_NEAR(AzimuthAt(s, s.image.width()), -180 + 18 + 36, 1e-9);
    EXPECT_NEAR(AltitudeAt(s, s.image.height()), -90, 1e-9);
    EXPECT_NEAR(TraceSkyline(s).elevationAt(-144), 0, s.degreesPerRow);
}

// What a tilted camera's image means, read from the pose's own definition: the camera faces its
// heading with its centre pitchDeg above the horizon, then turns about that direction so that, as
// rollDeg grows, the horizon turns counter-clockwise in its image. Its axes in the level frame
// (x ahead along the heading, y to its right, z up):
struct CameraAxes {
    double forward[3];
    double right[3];
    double up[3];
};

CameraAxes AxesOf(double pitchDeg, double rollDeg) {
    const double p = pitchDeg * kDeg;
    const double r = rollDeg * kDeg;
    // Pitched: ahead rises by p and up leans back; right stays level.
    const double ahead[3] = {std::cos(p), 0, std::sin(p)};
    const double upright[3] = {-std::sin(p), 0, std::cos(p)};
    // Rolled about ahead. For the horizon to turn counter-clockwise, its right side must rise in
    // the image: a level direction to the right must stand above the camera's horizon, up . y > 0.
    // So up leans right by r, and right dips by as much.
    CameraAxes axes{};
    for (int i = 0; i < 3; ++i) {
        const double level[3] = {0, 1, 0};
        axes.forward[i] = ahead[i];
        axes.up[i] = std::cos(r) * upright[i] + std::sin(r) * level[i];
        axes.right[i] = std::cos(r) * level[i] - std::sin(r) * upright[i];
    }
    return axes;
}

// A level garden: ground up to 5 degrees, and a tower from 55 to 65 degrees right of the
// heading up to 30.
bool IsGround(double azimuthDeg, double altitudeDeg) {
    return altitudeDeg <= 5 || (std::abs(azimuthDeg - 60) <= 5 && altitudeDeg <= 30);
}

// The garden as the tilted camera saw it: area of its full panorama, fullWidth x fullWidth / 2,
// in the camera's own azimuth (from its middle column) and altitude.
QImage TiltedGarden(int fullWidth, QRect area, const CameraAxes& axes) {
    const int fullHeight = fullWidth / 2;
    QImage image(area.size(), QImage::Format_ARGB32);
    for (int y = 0; y < image.height(); ++y) {
        const double e = (90 - 180.0 * (y + area.top() + 0.5) / fullHeight) * kDeg;
        for (int x = 0; x < image.width(); ++x) {
            const double a = (((x + area.left() + 0.5) / fullWidth) - 0.5) * 360 * kDeg;
            const double ahead = std::cos(e) * std::cos(a);
            const double right = std::cos(e) * std::sin(a);
            const double up = std::sin(e);
            double level[3];
            for (int i = 0; i < 3; ++i) {
                level[i] = ahead * axes.forward[i] + right * axes.right[i] + up * axes.up[i];
            }
            const bool ground = IsGround(std::atan2(level[1], level[0]) / kDeg,
                                         std::asin(std::clamp(level[2], -1.0, 1.0)) / kDeg);
            image.setPixel(x, y, ground ? kGround : qRgba(0, 0, 0, 0));
        }
    }
    return image;
}

// The first ground row of a column of a picture, from its top.
int GroundTop(const QImage& image, int x) {
    int y = 0;
    while (y < image.height() && qAlpha(image.pixel(x, y)) < 128) {
        ++y;
    }
    return y;
}

struct TiltRow {
    const char* name;
    double pitchDeg;
    double rollDeg;
    QRect area;  // in a full panorama of 1440 x 720
    bool withArea;
    const char* origin;
};

class PhotoTilt : public ::testing::TestWithParam<TiltRow> {};

// The tilted photo, its pose in its Photo Sphere data, is made level before it is traced: the
// ground at 5 degrees all round and the tower at 30, within two pixels (a quarter degree each).
TEST_P(PhotoTilt, ATiltedCameraIsLevelledBeforeItsSkylineIsTraced) {
    const TiltRow& row = GetParam();
    const QImage tilted = TiltedGarden(1440, row.area, AxesOf(row.pitchDeg, row.rollDeg));
    // The picture turns as the definition says, four rows a degree: pitched up, the ground's
    // edge ahead sinks by the pitch in the image; rolled, it climbs by the roll a quarter turn to
    // the right and sinks by as much a quarter turn to the left.
    const auto edgeRow = [&](int column) {
        return GroundTop(tilted, column - row.area.left()) + row.area.top();
    };
    if (row.rollDeg == 0) {
        EXPECT_NEAR(edgeRow(720), 360 - 4 * (5 - row.pitchDeg), 1);
    }
    if (row.pitchDeg == 0) {
        EXPECT_NEAR(edgeRow(1080), 360 - 4 * (5 + row.rollDeg), 1);
        EXPECT_NEAR(edgeRow(360), 360 - 4 * (5 - row.rollDeg), 1);
    }

    MetadataValues values = {{"Xmp.GPano.PoseHeadingDegrees", "200"},
                             {"Xmp.GPano.PosePitchDegrees", std::to_string(row.pitchDeg)},
                             {"Xmp.GPano.PoseRollDegrees", std::to_string(row.rollDeg)}};
    if (row.withArea) {
        values = values + PanoramaValues(1440, 720, row.area.left(), row.area.top(),
                                         row.area.width(), row.area.height());
    }
    const std::optional<Photo> photo = Parsed(WithMetadata(Encoded(tilted, "png"), values), {});
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->surround.groundBy, GroundBy::Alpha);
    EXPECT_EQ(photo->origin.description.toStdString(), row.origin);
    const sky::HorizonProfile skyline = TraceSkyline(photo->surround);
    for (const double fromHeading :
         {-150.0, -90.0, -30.0, 0.0, 30.0, 45.0, 75.0, 90.0, 135.0, 180.0}) {
        EXPECT_NEAR(skyline.elevationAt(200 + fromHeading), 5, 0.5) << fromHeading;
    }
    for (const double fromHeading : {57.0, 60.0, 63.0}) {
        EXPECT_NEAR(skyline.elevationAt(200 + fromHeading), 30, 0.5) << fromHeading;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PhotoTilt,
    ::testing::Values(
        TiltRow{"pitchAlone", 12, 0, QRect(0, 0, 1440, 720), false,
                "photo pano.png, heading 200 degrees from its Photo Sphere data, levelled from "
                "pitch 12 and roll 0 degrees"},
        TiltRow{"rollAlone", 0, 15, QRect(0, 0, 1440, 720), true,
                "photo pano.png, heading 200 degrees from its Photo Sphere data, levelled from "
                "pitch 0 and roll 15 degrees"},
        TiltRow{"bothTheOtherWay", -8, -20, QRect(0, 0, 1440, 720), true,
                "photo pano.png, heading 200 degrees from its Photo Sphere data, levelled from "
                "pitch -8 and roll -20 degrees"},
        TiltRow{"bothOfAStrip", 10, 12, QRect(0, 120, 1440, 400), true,
                "photo pano.png, heading 200 degrees from its Photo Sphere data, levelled from "
                "pitch 10 and roll 12 degrees"}),
    [](const auto& info) { return std::string(info.param.name); });

// A small photo, 2:1, as a camera saves it, with values written into it.
QByteArray SmallJpeg(const MetadataValues& values) {
    return WithMetadata(Encoded(Sky(64, 32), "jpeg"), values);
}

struct GpsRow {
    const char* name;
    const char* latitude;  // none: not written
    const char* latitudeRef;
    const char* longitude;
    const char* longitudeRef;
    std::optional<double> latitudeDeg;
    std::optional<double> longitudeDeg;
};

class PhotoGps : public ::testing::TestWithParam<GpsRow> {};

// Degrees, minutes and seconds as rationals, north and east positive; a position without its
// references, or beyond the pole, is none.
TEST_P(PhotoGps, DegreesMinutesAndSecondsWithTheirReferences) {
    const GpsRow& row = GetParam();
    MetadataValues values;
    const auto put = [&values](const char* key, const char* value) {
        if (value) {
            values.emplace_back(std::string("Exif.GPSInfo.") + key, value);
        }
    };
    put("GPSLatitude", row.latitude);
    put("GPSLatitudeRef", row.latitudeRef);
    put("GPSLongitude", row.longitude);
    put("GPSLongitudeRef", row.longitudeRef);
    const PhotoMetadata metadata = ReadPhotoMetadata(SmallJpeg(values));
    ASSERT_EQ(metadata.latitudeDeg.has_value(), row.latitudeDeg.has_value());
    ASSERT_EQ(metadata.longitudeDeg.has_value(), row.longitudeDeg.has_value());
    if (row.latitudeDeg) {
        EXPECT_NEAR(*metadata.latitudeDeg, *row.latitudeDeg, 1e-9);
        EXPECT_NEAR(*metadata.longitudeDeg, *row.longitudeDeg, 1e-9);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PhotoGps,
    ::testing::Values(GpsRow{"northEast", "48/1 12/1 3000/100", "N", "16/1 22/1 1830/100", "E",
                             48 + 12 / 60.0 + 30 / 3600.0, 16 + 22 / 60.0 + 18.3 / 3600},
                      GpsRow{"southWest", "33/1 52/1 0/1", "S", "151/1 12/1 36/1", "W",
                             -(33 + 52 / 60.0), -(151 + 12 / 60.0 + 36 / 3600.0)},
                      GpsRow{"minutesWithAFraction", "51/1 3075/100 0/1", "N", "0/1 765/100 0/1",
                             "W", 51 + 30.75 / 60, -7.65 / 60},
                      GpsRow{"noReference", "48/1 12/1 0/1", nullptr, "16/1 22/1 0/1", "E",
                             std::nullopt, std::nullopt},
                      GpsRow{"beyondThePole", "91/1 0/1 0/1", "N", "16/1 0/1 0/1", "E",
                             std::nullopt, std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

// The place reaches the photo's origin, for the window to take.
TEST(PhotoPlaceAndTime, ThePositionIsThePhotosOrigin) {
    const std::optional<Photo> photo =
        Parsed(SmallJpeg({{"Exif.GPSInfo.GPSLatitude", "33/1 52/1 0/1"},
                          {"Exif.GPSInfo.GPSLatitudeRef", "S"},
                          {"Exif.GPSInfo.GPSLongitude", "151/1 12/1 36/1"},
                          {"Exif.GPSInfo.GPSLongitudeRef", "E"}}),
               0);
    ASSERT_TRUE(photo);
    ASSERT_TRUE(photo->origin.latitudeDeg && photo->origin.longitudeDeg);
    EXPECT_NEAR(*photo->origin.latitudeDeg, -(33 + 52 / 60.0), 1e-9);
    EXPECT_NEAR(*photo->origin.longitudeDeg, 151.21, 1e-9);
}

// The satellites' time in UT, and the camera's clock with the offset it wrote; without one, or
// with one not written as +HH:MM, the zone is unknown.
TEST(PhotoPlaceAndTime, GpsTimeAndTheCameraClockWithItsOffset) {
    const struct {
        const char* offset;  // none: not written
        std::optional<int> seconds;
    } rows[] = {
        {"+02:00", 7200}, {"-05:30", -19800}, {nullptr, std::nullopt}, {"+2:00", std::nullopt}};
    for (const auto& row : rows) {
        MetadataValues values = {{"Exif.GPSInfo.GPSDateStamp", "2024:06:21"},
                                 {"Exif.GPSInfo.GPSTimeStamp", "10/1 30/1 1525/100"},
                                 {"Exif.Photo.DateTimeOriginal", "2024:06:21 12:30:15"}};
        if (row.offset) {
            values.emplace_back("Exif.Photo.OffsetTimeOriginal", row.offset);
        }
        const PhotoMetadata metadata = ReadPhotoMetadata(SmallJpeg(values));
        const char* name = row.offset ? row.offset : "none";
        ASSERT_TRUE(metadata.gpsTimeUtc) << name;
        EXPECT_EQ(*metadata.gpsTimeUtc,
                  QDateTime(QDate(2024, 6, 21), QTime(10, 30, 15, 250), Qt::UTC))
            << name;
        ASSERT_TRUE(metadata.cameraClock) << name;
        EXPECT_EQ(metadata.cameraClock->date, QDate(2024, 6, 21)) << name;
        EXPECT_EQ(metadata.cameraClock->time, QTime(12, 30, 15)) << name;
        EXPECT_EQ(metadata.cameraClock->utcOffsetSeconds, row.seconds) << name;
    }
}

// The camera's clock is read as it stands, in whatever zone the camera kept: the zone of the
// computer reading it has no say, not even where its own clocks skip the hour the camera shows.
TEST(PhotoPlaceAndTime, TheCameraClockIsReadWhateverTheComputersZone) {
    const ScopedTz central("CET-1CEST,M3.5.0,M10.5.0/3");  // 02:00 to 03:00 skipped on 31 March
    const PhotoMetadata metadata =
        ReadPhotoMetadata(SmallJpeg({{"Exif.Photo.DateTimeOriginal", "2024:03:31 02:30:00"},
                                     {"Exif.Photo.OffsetTimeOriginal", "-05:00"}}));
    ASSERT_TRUE(metadata.cameraClock);
    EXPECT_EQ(metadata.cameraClock->date, QDate(2024, 3, 31));
    EXPECT_EQ(metadata.cameraClock->time, QTime(2, 30));
    EXPECT_EQ(metadata.cameraClock->utcOffsetSeconds, -18000);
}

struct SphereProblemRow {
    const char* name;
    MetadataValues values;
    const char* problem;
};

class PhotoSphereProblem : public ::testing::TestWithParam<SphereProblemRow> {};

// Photo Sphere data that do not make sense are not taken, the value named, and the photo is
// refused: read without them it would stand in the wrong place on the sky.
TEST_P(PhotoSphereProblem, IsNamedAndThePhotoRefused) {
    const SphereProblemRow& row = GetParam();
    const QByteArray bytes = SmallJpeg(row.values);
    const PhotoMetadata metadata = ReadPhotoMetadata(bytes);
    EXPECT_FALSE(metadata.sphere);
    EXPECT_EQ(metadata.sphereProblem.toStdString(), row.problem);
    EXPECT_EQ(ParsePhoto(bytes, QStringLiteral("photo.jpg"), 0).error.toStdString(),
              std::string("photo.jpg: its Photo Sphere data (GPano) cannot place it on the sky: ") +
                  row.problem);
}

// The area of a 64 x 32 image in a panorama of 256 x 128, with one value replaced.
MetadataValues AreaWith(const char* name, const char* value) {
    MetadataValues values = PanoramaValues(256, 128, 0, 48, 64, 32);
    for (auto& [key, v] : values) {
        if (key == std::string("Xmp.GPano.") + name) {
            v = value;
        }
    }
    return values;
}

MetadataValues AreaWithout(const char* name) {
    MetadataValues values = PanoramaValues(256, 128, 0, 48, 64, 32);
    std::erase_if(values,
                  [name](const auto& kv) { return kv.first == std::string("Xmp.GPano.") + name; });
    return values;
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PhotoSphereProblem,
    ::testing::Values(
        SphereProblemRow{
            "cylindrical",
            {{"Xmp.GPano.ProjectionType", "cylindrical"}, {"Xmp.GPano.PoseHeadingDegrees", "10"}},
            "ProjectionType is 'cylindrical', not equirectangular"},
        SphereProblemRow{"areaValueMissing", AreaWithout("CroppedAreaLeftPixels"),
                         "CroppedAreaLeftPixels is missing"},
        SphereProblemRow{"areaValueNotWhole", AreaWith("FullPanoWidthPixels", "256.5"),
                         "FullPanoWidthPixels is '256.5', not a whole number from 1 to 1000000"},
        SphereProblemRow{"areaValueNegative", AreaWith("CroppedAreaTopPixels", "-4"),
                         "CroppedAreaTopPixels is '-4', not a whole number from 0 to 1000000"},
        SphereProblemRow{"notTwiceAsWide", AreaWith("FullPanoHeightPixels", "100"),
                         "FullPanoWidthPixels 256 is not twice FullPanoHeightPixels 100"},
        SphereProblemRow{"pastTheRight", AreaWith("CroppedAreaLeftPixels", "200"),
                         "the cropped area, 64 pixels wide from column 200, runs past "
                         "FullPanoWidthPixels 256"},
        SphereProblemRow{"pastTheBottom", AreaWith("CroppedAreaTopPixels", "100"),
                         "the cropped area, 32 pixels high from row 100, runs past "
                         "FullPanoHeightPixels 128"},
        SphereProblemRow{"headingNoNumber",
                         {{"Xmp.GPano.PoseHeadingDegrees", "north"}},
                         "PoseHeadingDegrees is 'north', not a number of degrees from -360 to "
                         "360"},
        SphereProblemRow{"pitchPastTheZenith",
                         {{"Xmp.GPano.PosePitchDegrees", "120"}},
                         "PosePitchDegrees is '120', not a number of degrees from -90 to 90"},
        SphereProblemRow{"rollPastAHalfTurn",
                         {{"Xmp.GPano.PoseRollDegrees", "-190"}},
                         "PoseRollDegrees is '-190', not a number of degrees from -180 to 180"}),
    [](const auto& info) { return std::string(info.param.name); });

// A phone's motion photo appends a video after the image's end: it is not looked at.
TEST(PhotoContainer, BytesAfterTheImagesEndAreNotLookedAt) {
    const QByteArray bytes = SmallJpeg({{"Xmp.GPano.PoseHeadingDegrees", "75"}});
    const std::optional<Photo> photo = Parsed(bytes + QByteArray(5000, '\x5a'), {});
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->headingDeg, 75);
}

// A camera's EXIF orientation is not followed: a panorama's columns are azimuths, never turned.
TEST(PhotoContainer, AnOrientationTagDoesNotTurnThePanorama) {
    const std::optional<Photo> photo = Parsed(SmallJpeg({{"Exif.Image.Orientation", "6"}}), 0);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->surround.image.size(), QSize(64, 32));
}

// A chunk of PNG: its length, type, data and CRC.
QByteArray PngChunk(const char* type, const QByteArray& data) {
    QByteArray chunk = QByteArray(type) + data;
    std::uint32_t crc = 0xFFFFFFFFu;
    for (const char c : chunk) {
        crc ^= static_cast<std::uint8_t>(c);
        for (int bit = 0; bit < 8; ++bit) {
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    crc = ~crc;
    const auto bigEndian = [](std::uint32_t v) {
        const char b[4] = {static_cast<char>(v >> 24), static_cast<char>(v >> 16),
                           static_cast<char>(v >> 8), static_cast<char>(v)};
        return QByteArray(b, 4);
    };
    return bigEndian(static_cast<std::uint32_t>(data.size())) + chunk + bigEndian(crc);
}

// A progressive JPEG is told from a baseline one by its frame, and read as well.
TEST(PhotoContainer, AProgressiveJpegIsToldAndRead) {
    for (const bool progressive : {false, true}) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "jpeg");
        writer.setProgressiveScanWrite(progressive);
        ASSERT_TRUE(writer.write(Sky(256, 128)));
        EXPECT_EQ(WalkPhoto(bytes).progressive, progressive);
        const std::optional<Photo> photo = Parsed(bytes, 0, 64);
        ASSERT_TRUE(photo) << progressive;
        EXPECT_EQ(photo->surround.image.size(), QSize(64, 32));
    }
}

// A PNG keeps its XMP in an iTXt chunk, as Exiv2 writes it, and its EXIF in an eXIf chunk: the
// TIFF block a JPEG's APP1 segment holds after its "Exif" prefix, put after the header chunk.
TEST(PhotoContainer, APngCarriesItsXmpAndItsExifInChunks) {
    const QByteArray jpeg = SmallJpeg({{"Exif.GPSInfo.GPSLatitude", "48/1 12/1 0/1"},
                                       {"Exif.GPSInfo.GPSLatitudeRef", "N"},
                                       {"Exif.GPSInfo.GPSLongitude", "16/1 22/1 0/1"},
                                       {"Exif.GPSInfo.GPSLongitudeRef", "E"}});
    const QByteArray tiff = WalkPhoto(jpeg).exif.toByteArray();
    ASSERT_TRUE(tiff.startsWith("II") || tiff.startsWith("MM"));
    QByteArray png =
        WithMetadata(Encoded(Sky(64, 32), "png"), {{"Xmp.GPano.PoseHeadingDegrees", "75"}});
    const qsizetype afterHeader = 8 + 4 + 4 + 13 + 4;
    png.insert(afterHeader, PngChunk("eXIf", tiff));

    const PhotoMetadata metadata = ReadPhotoMetadata(png);
    EXPECT_EQ(metadata.blocks.kind, PhotoKind::Png);
    EXPECT_TRUE(metadata.blocks.complete);
    ASSERT_TRUE(metadata.sphere);
    EXPECT_EQ(metadata.sphere->headingDeg, 75);
    ASSERT_TRUE(metadata.latitudeDeg && metadata.longitudeDeg);
    EXPECT_NEAR(*metadata.latitudeDeg, 48.2, 1e-9);
    EXPECT_NEAR(*metadata.longitudeDeg, 16 + 22 / 60.0, 1e-9);
    const std::optional<Photo> photo = Parsed(png, {});
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->headingDeg, 75);
}

struct GroundRuleRow {
    const char* name;
    int clearFrom;  // rows of a whole sphere of 256 x 128 left transparent, from...
    int clearTo;    // ...to, not included
    const char* format;
    bool strip;  // the image is a strip of 43 rows wholly below the horizon instead
    GroundBy groundBy;
};

class PhotoGroundRule : public ::testing::TestWithParam<GroundRuleRow> {};

// The ground is told by alpha where the sky has been cut away: a pixel less than half opaque
// above the horizon, or anywhere in a strip wholly below it. A stitcher's transparent hole under
// the camera, an opaque PNG or a JPEG leave it to the colours.
TEST_P(PhotoGroundRule, AlphaWhereTheSkyIsCutAway) {
    const GroundRuleRow& row = GetParam();
    QImage image(256, row.strip ? 43 : 128, QImage::Format_ARGB32);
    image.fill(kGround);
    for (int y = row.clearFrom; y < row.clearTo; ++y) {
        for (int x = 0; x < 256; ++x) {
            image.setPixel(x, y, qRgba(120, 160, 220, 127));
        }
    }
    QByteArray bytes = Encoded(image, row.format);
    if (row.strip) {
        bytes = WithMetadata(bytes, PanoramaValues(256, 128, 0, 71, 256, 43));
    }
    const std::optional<Photo> photo = Parsed(bytes, 0);
    ASSERT_TRUE(photo);
    EXPECT_EQ(photo->surround.groundBy, row.groundBy);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PhotoGroundRule,
    ::testing::Values(
        GroundRuleRow{"skyCutAway", 0, 60, "png", false, GroundBy::Alpha},
        GroundRuleRow{"oneRowJustAboveTheHorizon", 63, 64, "png", false, GroundBy::Alpha},
        GroundRuleRow{"oneRowJustBelowTheHorizon", 64, 65, "png", false, GroundBy::Colour},
        GroundRuleRow{"holeUnderTheCamera", 100, 128, "png", false, GroundBy::Colour},
        GroundRuleRow{"opaque", 0, 0, "png", false, GroundBy::Colour},
        GroundRuleRow{"jpegHasNoAlpha", 0, 60, "jpeg", false, GroundBy::Colour},
        GroundRuleRow{"stripBelowTheHorizon", 30, 43, "png", true, GroundBy::Alpha}),
    [](const auto& info) { return std::string(info.param.name); });

// What stands at the path a refused photo is read from.
enum class Node { File, Folder, Nothing };

struct RefusalRow {
    const char* name;
    const char* file;       // the name in the folder
    QByteArray (*bytes)();  // what the file holds
    std::optional<double> headingDeg;
    // The message, %F standing for the file's path; a trailing '*' matches any rest (a reason
    // Qt or the system words).
    const char* message;
    Node node = Node::File;
};

QByteArray Jpeg() {
    return Encoded(Sky(256, 128), "jpeg");
}

QByteArray Png() {
    return Encoded(Sky(256, 128), "png");
}

QByteArray Nothing() {
    return {};
}

// A PNG whose header says it is width x height pixels, 8-bit RGBA, complete but for its pixels:
// enough to be refused on its size alone.
template <int width, int height>
QByteArray PngOfHeader() {
    const char header[] = {0,
                           0,
                           static_cast<char>(width >> 8),
                           static_cast<char>(width & 0xFF),
                           0,
                           0,
                           static_cast<char>(height >> 8),
                           static_cast<char>(height & 0xFF),
                           8,
                           6,
                           0,
                           0,
                           0};
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + PngChunk("IHDR", QByteArray(header, 13)) +
           PngChunk("IDAT", QByteArray()) + PngChunk("IEND", QByteArray());
}

// A progressive JPEG whose frame says it is width x height pixels, one component, with an empty
// scan: enough to be refused on its size alone.
template <int width, int height>
QByteArray ProgressiveJpegOfHeader() {
    const char frame[] = {'\xff',
                          '\xc2',
                          0,
                          11,
                          8,
                          static_cast<char>(height >> 8),
                          static_cast<char>(height & 0xFF),
                          static_cast<char>(width >> 8),
                          static_cast<char>(width & 0xFF),
                          1,
                          1,
                          0x11,
                          0};
    const char scan[] = {'\xff', '\xda', 0, 8, 1, 1, 0, 0, 0, 0};
    return QByteArray("\xff\xd8", 2) + QByteArray(frame, sizeof frame) +
           QByteArray(scan, sizeof scan) + QByteArray("\xff\xd9", 2);
}

class PhotoRefusal : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(PhotoRefusal, NamesTheFileAndWhy) {
    const RefusalRow& row = GetParam();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QString::fromUtf8(row.file));
    if (row.node == Node::File) {
        testing::Put(path, row.bytes());
    } else if (row.node == Node::Folder) {
        ASSERT_TRUE(QDir(folder.path()).mkdir(QString::fromUtf8(row.file)));
    }
    const PhotoFile file = ReadPhoto(path, row.headingDeg);
    EXPECT_FALSE(file.ok());
    QString expected = QString::fromUtf8(row.message).replace(QStringLiteral("%F"), path);
    if (expected.endsWith(u'*')) {
        expected.chop(1);
        EXPECT_TRUE(file.error.startsWith(expected))
            << file.error.toStdString() << "\n  expected " << expected.toStdString();
    } else {
        EXPECT_EQ(file.error.toStdString(), expected.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PhotoRefusal,
    ::testing::Values(
        RefusalRow{"notAnImage", "pano.jpg", [] { return QByteArray("0 5\n90 10\n"); }, 0,
                   "%F: not a JPEG or PNG image"},
        RefusalRow{"jpegCutShort", "pano.jpg", [] { return Jpeg().first(Jpeg().size() / 2); }, 0,
                   "%F: the JPEG image is cut short: the file ends before the image does"},
        RefusalRow{"jpegWithoutItsEndMarker", "pano.jpg", [] { return Jpeg().chopped(2); }, 0,
                   "%F: the JPEG image is cut short: the file ends before the image does"},
        RefusalRow{"pngCutShort", "pano.png", [] { return Png().first(Png().size() - 12); }, 0,
                   "%F: the PNG image is cut short: the file ends before the image does"},
        RefusalRow{"jpegWithNoImage", "pano.jpg", [] { return QByteArray("\xff\xd8\xff\xd9"); }, 0,
                   "%F: the JPEG image cannot be decoded: *"},
        RefusalRow{"notTwoToOne", "pano.png", [] { return Encoded(Sky(300, 100), "png"); }, 0,
                   "%F: the image is 300 x 100 pixels, not 2:1, and has no Photo Sphere data "
                   "(GPano) to place it on the sky; a 360-degree photo is twice as wide as high, "
                   "and a phone's ordinary panorama, a strip without those data, cannot be "
                   "placed"},
        RefusalRow{"areaOfAnotherImage", "pano.jpg",
                   [] { return WithMetadata(Jpeg(), PanoramaValues(512, 256, 0, 64, 512, 100)); },
                   0,
                   "%F: its Photo Sphere data describe an image of 512 x 100 pixels, which this "
                   "image of 256 x 128 is not, nor a copy scaled from it"},
        RefusalRow{"noHeading", "pano.jpg", Jpeg, std::nullopt,
                   "%F: the photo does not say which way it faces (no PoseHeadingDegrees in "
                   "Photo Sphere data); give the azimuth of its middle column with --heading"},
        // A strip 11.25 degrees high, pitched by 40: no altitude is covered all round.
        RefusalRow{"tiltLeavingNoLevelBand", "pano.jpg",
                   [] {
                       return WithMetadata(
                           Encoded(Sky(256, 8), "jpeg"),
                           PanoramaValues(256, 128, 0, 60, 256, 8) +
                               MetadataValues{{"Xmp.GPano.PosePitchDegrees", "40"}});
                   },
                   0,
                   "%F: its pitch of 40 and roll of 0 degrees leave no band of altitude that the "
                   "image covers at every azimuth"},
        RefusalRow{"pngTooLargeToDecodeWhole", "pano.png", PngOfHeader<16400, 8200>, 0,
                   "%F: the PNG image, 16400 x 8200 pixels, is too large to decode whole, and a "
                   "PNG cannot be decoded scaled down as a JPEG is; save the photo as a JPEG, or "
                   "scaled down to 16384 pixels wide"},
        RefusalRow{"progressiveJpegTooLarge", "pano.jpg", ProgressiveJpegOfHeader<20000, 10000>, 0,
                   "%F: the JPEG image, 20000 x 10000 pixels, is progressive and has more pixels "
                   "than a whole sphere 16384 pixels wide, too many for its decoder, which holds "
                   "all of them at once; save the photo as a baseline JPEG, or scaled down to "
                   "16384 pixels wide"},
        RefusalRow{"empty", "pano.jpg", Nothing, 0, "%F: not a JPEG or PNG image"},
        RefusalRow{"folder", "pano.jpg", Nothing, 0, "%F: is a folder, not a photo", Node::Folder},
        RefusalRow{"missing", "pano.jpg", Nothing, 0, "%F: cannot be read: *", Node::Nothing}),
    [](const auto& info) { return std::string(info.param.name); });

// A file beyond the bound is refused before a byte of it is read: a sparse file, so that no
// 256 MiB are written, beginning as a JPEG.
TEST(PhotoRefusal, AFileLargerThanTheBoundIsNotRead) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("huge.jpg"));
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(Jpeg());
        ASSERT_TRUE(file.resize(kMaxPhotoFileBytes + 1));
    }
    EXPECT_EQ(ReadPhoto(path, 0).error.toStdString(),
              (path + QStringLiteral(": the file is larger than 256 MiB, more than a photo is "
                                     "read"))
                  .toStdString());
}

// A pipe is read once, into a buffer that grows: a photo of 256 x 128 pixels followed by 3 MiB
// that a motion photo's video would take.
TEST(PhotoFromAPipe, IsReadOnceWhateverItsLength) {
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("pano.jpg"));
    ASSERT_EQ(mkfifo(QFile::encodeName(path).constData(), 0600), 0);
    const QByteArray bytes = WithMetadata(Jpeg(), {{"Xmp.GPano.PoseHeadingDegrees", "75"}}) +
                             QByteArray(3 * 1024 * 1024, '\x5a');
    std::thread writer([&path, &bytes] {
        QFile out(path);
        if (out.open(QIODevice::WriteOnly)) {
            out.write(bytes);
        }
    });
    const PhotoFile file = ReadPhoto(path, std::nullopt);
    writer.join();
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    EXPECT_EQ(file.photo->headingDeg, 75);
    EXPECT_EQ(file.photo->surround.image.size(), QSize(256, 128));
}

// A device that never ends is read no further than the bound.
TEST(PhotoFromAPipe, AnEndlessDeviceIsReadUpToTheBound) {
    EXPECT_EQ(ReadPhoto(QStringLiteral("/dev/zero"), 0).error.toStdString(),
              "/dev/zero: the file is larger than 256 MiB, more than a photo is read");
}

}  // namespace
}  // namespace tavrino::site
