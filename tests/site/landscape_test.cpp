// Planetarium landscapes of every type, made here with a known skyline: where each type puts its
// texture on the sky (azimuth, rotation, altitude), old_style's four ways of running a side up
// the cylinder and its ground, the point lists in every mode, a list that overrides the textures,
// the place, and the messages of a landscape that cannot be read.

#include "site/landscape.h"

#include <cmath>
#include <functional>

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>
#include <QString>

#include "landscape_fixture.h"
#include "site/horizon_file.h"
#include "site/landscape_textures.h"
#include "sky/angles.h"

namespace tavrino::site {
namespace {

using testing::LandscapeFolder;

constexpr double kDeg = sky::kRadPerDeg;

// Reads the landscape and stops the test with its error when it is refused.
Landscape Read(const QString& path) {
    Landscape landscape = ReadLandscape(path);
    EXPECT_TRUE(landscape.ok()) << landscape.error.toStdString();
    return landscape;
}

double ElevationAt(const Landscape& landscape, double azimuthDeg) {
    return landscape.profile ? landscape.profile->elevationAt(azimuthDeg) : NAN;
}

// A spherical texture of 0.5 degrees a pixel across 720 columns, rows high: transparent sky,
// ground from row groundRow down, and a block over its first 20 columns (10 degrees) from row
// blockRow down.
QImage SphericalTexture(int rows, int groundRow, int blockRow) {
    QImage texture(720, rows, QImage::Format_ARGB32);
    texture.fill(Qt::transparent);
    QPainter painter(&texture);
    painter.fillRect(0, groundRow, 720, rows - groundRow, QColor(60, 90, 40));
    painter.fillRect(0, blockRow, 20, rows - blockRow, QColor(120, 80, 60));
    return texture;
}

struct TurnRow {
    const char* name;
    double rotatezDeg;
};

class SphericalTurn : public ::testing::TestWithParam<TurnRow> {};

// The left edge faces east turned by angle_rotatez, azimuth growing to the right: the block of
// the first 10 degrees stands from 90 + rotatez to 100 + rotatez, 30 degrees high.
TEST_P(SphericalTurn, LeftEdgeFacesEastTurnedByRotatez) {
    LandscapeFolder folder;
    folder.put(QStringLiteral("pano.png"), SphericalTexture(360, 180, 120));
    folder.put(QStringLiteral("landscape.ini"),
               QStringLiteral("[landscape]\nname = Test garden\ntype = spherical\n"
                              "maptex = pano.png\nangle_rotatez = %1\n")
                   .arg(GetParam().rotatezDeg)
                   .toUtf8());
    const Landscape landscape = Read(folder.path());
    const double r = GetParam().rotatezDeg;
    EXPECT_DOUBLE_EQ(ElevationAt(landscape, r + 95), 30);
    EXPECT_DOUBLE_EQ(ElevationAt(landscape, r + 85), 0);
    EXPECT_DOUBLE_EQ(ElevationAt(landscape, r + 105), 0);
    EXPECT_DOUBLE_EQ(ElevationAt(landscape, r + 275), 0);
    ASSERT_TRUE(landscape.surround);
    EXPECT_EQ(landscape.surround->image.size(), QSize(720, 360));
    EXPECT_EQ(
        landscape.origin.description.toStdString(),
        QStringLiteral("landscape Test garden (spherical) in %1").arg(folder.path()).toStdString());
}

INSTANTIATE_TEST_SUITE_P(Rows, SphericalTurn,
                         ::testing::Values(TurnRow{"unturned", 0}, TurnRow{"toNorth", -90},
                                           TurnRow{"halfDegrees", 45.5}),
                         [](const auto& info) { return std::string(info.param.name); });

// Rows linear in altitude from maptex_top to maptex_bottom; a column with no ground at all is
// ground below the texture, held at the floor of a skyline file.
TEST(SphericalLandscape, RowsRunFromMaptexTopToMaptexBottom) {
    LandscapeFolder folder;
    QImage texture = SphericalTexture(100, 40, 10);  // 20 to -30 degrees, 0.5 a row
    {
        QPainter painter(&texture);
        painter.setCompositionMode(QPainter::CompositionMode_Source);
        painter.fillRect(400, 0, 10, 100, Qt::transparent);  // 290 to 295 degrees: no ground
    }
    folder.put(QStringLiteral("pano.png"), texture);
    folder.put(QStringLiteral("landscape.ini"),
               "[landscape]\ntype = spherical\nmaptex = pano.png\nmaptex_top = 20\n"
               "maptex_bottom = -30\n");
    const Landscape landscape = Read(folder.path());
    EXPECT_DOUBLE_EQ(ElevationAt(landscape, 95), 15);
    EXPECT_DOUBLE_EQ(ElevationAt(landscape, 200), 0);
    EXPECT_DOUBLE_EQ(ElevationAt(landscape, 292.5), kMinSkylineElevationDeg);
}

// A texture wider than the bound is decoded scaled down to it, its skyline where it was.
TEST(SphericalLandscape, ATextureWiderThanTheBoundIsScaledDown) {
    LandscapeFolder folder;
    QImage texture(kMaxTextureWidth + 16, 400, QImage::Format_ARGB32);
    texture.fill(Qt::transparent);
    // From 90 to 270 degrees ground up to 0; elsewhere none.
    QPainter(&texture).fillRect(0, 200, texture.width() / 2, 200, Qt::black);
    folder.put(QStringLiteral("pano.png"), texture);
    folder.put(QStringLiteral("landscape.ini"),
               "[landscape]\ntype = spherical\nmaptex = pano.png\nmaptex_top = 10\n"
               "maptex_bottom = -10\n");
    const Landscape landscape = Read(folder.path());
    ASSERT_TRUE(landscape.surround);
    EXPECT_EQ(landscape.surround->image.width(), kMaxTextureWidth);
    EXPECT_NEAR(ElevationAt(landscape, 180), 0, 0.1);  // the rows are 0.05 degrees
    EXPECT_NEAR(ElevationAt(landscape, 0), -5, 1e-9);
}

// A fisheye texture n pixels square whose edge stands fovDeg / 2 from the zenith: ground where
// the distance from the zenith is at least 90 less the skyline toward that direction of the
// picture (degrees clockwise from its top).
QImage FisheyeTexture(int n, double fovDeg, const std::function<double(double)>& skyline) {
    QImage texture(n, n, QImage::Format_ARGB32);
    for (int y = 0; y < n; ++y) {
        for (int x = 0; x < n; ++x) {
            const double right = x + 0.5 - n / 2.0;
            const double up = n / 2.0 - (y + 0.5);
            const double fromZenith = std::hypot(right, up) / (n / 2.0) * fovDeg / 2;
            const double direction = sky::Wrap360(std::atan2(right, up) / kDeg);
            const bool ground = fromZenith >= 90 - skyline(direction);
            texture.setPixel(x, y, ground ? qRgba(50, 80, 40, 255) : qRgba(0, 0, 0, 0));
        }
    }
    return texture;
}

struct FisheyeRow {
    const char* name;
    double fovDeg;
    double rotatezDeg;
};

class FisheyeTurn : public ::testing::TestWithParam<FisheyeRow> {};

// South at the top and east at the right, turned by angle_rotatez; the distance from the centre
// linear in the distance from the zenith up to texturefov / 2 at the edge.
TEST_P(FisheyeTurn, SouthAtTheTopEastAtTheRight) {
    const FisheyeRow row = GetParam();
    LandscapeFolder folder;
    folder.put(QStringLiteral("sky.png"), FisheyeTexture(720, row.fovDeg, [](double direction) {
                   if (direction >= 80 && direction <= 100) {
                       return 30.0;  // to the right
                   }
                   return direction >= 350 || direction <= 10 ? 10.0 : 0.0;  // to the top
               }));
    folder.put(QStringLiteral("landscape.ini"),
               QStringLiteral("[landscape]\ntype = fisheye\nmaptex = sky.png\ntexturefov = %1\n"
                              "angle_rotatez = %2\n")
                   .arg(row.fovDeg)
                   .arg(row.rotatezDeg)
                   .toUtf8());
    const Landscape landscape = Read(folder.path());
    const double r = row.rotatezDeg;
    const double pixelDeg = row.fovDeg / 720;  // at the texture's edge
    EXPECT_NEAR(ElevationAt(landscape, 90 + r), 30, 2 * pixelDeg);
    EXPECT_NEAR(ElevationAt(landscape, 180 + r), 10, 2 * pixelDeg);
    EXPECT_NEAR(ElevationAt(landscape, 0 + r), 0, 2 * pixelDeg);
    EXPECT_NEAR(ElevationAt(landscape, 270 + r), 0, 2 * pixelDeg);
    ASSERT_TRUE(landscape.surround);
    EXPECT_DOUBLE_EQ(AltitudeAt(*landscape.surround, landscape.surround->image.height()),
                     std::max(-90.0, 90 - row.fovDeg / 2));
}

INSTANTIATE_TEST_SUITE_P(Rows, FisheyeTurn,
                         ::testing::Values(FisheyeRow{"hemisphere", 180, 0},
                                           FisheyeRow{"wide", 250, 90},
                                           FisheyeRow{"wholeSphere", 360, -30}),
                         [](const auto& info) { return std::string(info.param.name); });

// old_style: one texture of four sides' width, 100 rows; ground from v = 0.4 up (row 60) and a
// tower over the first tenth of side 0 up to v = 0.9 (row 10).
QImage SidesTexture() {
    QImage texture(1440, 100, QImage::Format_ARGB32);
    texture.fill(Qt::transparent);
    QPainter painter(&texture);
    painter.fillRect(0, 60, 1440, 40, QColor(70, 90, 50));
    painter.fillRect(0, 10, 36, 90, QColor(150, 150, 150));
    return texture;
}

QByteArray FourSides() {
    return "nbside = 4\nside0 = tex0:0:0:0.25:1\nside1 = tex0:0.25:0:0.5:1\n"
           "side2 = tex0:0.5:0:0.75:1\nside3 = tex0:0.75:0:1:1\ntex0 = sides.png\n";
}

struct RingRow {
    const char* name;
    bool calibrated;
    bool tanMode;
    double rotatezDeg;
    // The altitude of a height v up the window (0 at its bottom, 1 at its top), as the ring with
    // decor_angle_shift -10 and decor_alt_angle 40 places it.
    double (*altitude)(double v);
};

double AtanDegOf(double z) {
    return std::atan(z) / kDeg;
}

class OldStyleRing : public ::testing::TestWithParam<RingRow> {};

// Side 0 begins at 90 + decor_angle_rotatez; up the cylinder, the four ways a window's rows run.
TEST_P(OldStyleRing, SidesStandWhereTheRingPutsThem) {
    const RingRow row = GetParam();
    LandscapeFolder folder;
    folder.put(QStringLiteral("sides.png"), SidesTexture());
    folder.put(QStringLiteral("landscape.ini"),
               "[landscape]\ntype = old_style\n" + FourSides() +
                   QStringLiteral("decor_angle_shift = -10\ndecor_alt_angle = 40\n"
                                  "decor_angle_rotatez = %1\nground_angle_shift = -60\n"
                                  "calibrated = %2\ntan_mode = %3\n")
                       .arg(row.rotatezDeg)
                       .arg(row.calibrated ? "true" : "false")
                       .arg(row.tanMode ? "true" : "false")
                       .toUtf8());
    const Landscape landscape = Read(folder.path());
    const double r = row.rotatezDeg;
    const double step = 0.26;  // the resampled rows are a quarter degree
    EXPECT_NEAR(ElevationAt(landscape, 90 + r + 4.5), row.altitude(0.9), step);
    EXPECT_NEAR(ElevationAt(landscape, 90 + r + 45), row.altitude(0.4), step);
    EXPECT_NEAR(ElevationAt(landscape, 90 + r - 45), row.altitude(0.4), step);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, OldStyleRing,
    ::testing::Values(
        RingRow{"linearInHeight", false, false, 0,
                [](double v) { return AtanDegOf(std::sin(-10 * kDeg) + v * std::sin(40 * kDeg)); }},
        RingRow{"tanMode", false, true, 30,
                [](double v) { return AtanDegOf(std::tan(-10 * kDeg) + v * std::tan(40 * kDeg)); }},
        RingRow{"calibrated", true, false, -90, [](double v) { return -10 + v * 40; }},
        RingRow{"calibratedTanMode", true, true, 200,
                [](double v) {
                    const double low = std::tan(-10 * kDeg);
                    return AtanDegOf(low + v * (std::tan(30 * kDeg) - low));
                }}),
    [](const auto& info) { return std::string(info.param.name); });

// Below atan(sin(ground_angle_shift)) the ground is opaque whatever the sides show: above the
// ring's bottom, it fills the rows below its edge; below, the picture ends at its edge.
TEST(OldStyleLandscape, TheGroundIsOpaqueBelowItsEdge) {
    for (const double groundShift : {10.0, -3.0}) {
        LandscapeFolder folder;
        QImage clear(360, 50, QImage::Format_ARGB32);
        clear.fill(Qt::transparent);
        folder.put(QStringLiteral("sides.png"), clear);
        folder.put(QStringLiteral("landscape.ini"),
                   "[landscape]\ntype = old_style\n" + FourSides() +
                       QStringLiteral("decor_angle_shift = 0\ndecor_alt_angle = 20\n"
                                      "ground_angle_shift = %1\n")
                           .arg(groundShift)
                           .toUtf8());
        const Landscape landscape = Read(folder.path());
        const double edge = AtanDegOf(std::sin(groundShift * kDeg));
        for (const double azimuth : {0.0, 100.0, 250.0}) {
            EXPECT_NEAR(ElevationAt(landscape, azimuth), edge, 0.26) << groundShift;
        }
        ASSERT_TRUE(landscape.surround);
        const QImage& image = landscape.surround->image;
        EXPECT_NEAR(AltitudeAt(*landscape.surround, image.height()), std::min(0.0, edge), 1e-9);
        EXPECT_EQ(qAlpha(image.pixel(10, image.height() - 1)), groundShift > 0 ? 255 : 0);
    }
}

// nb_decor_repeat: the ring of sides goes round again, the tower with it.
TEST(OldStyleLandscape, TheRingGoesRoundByItsRepeats) {
    LandscapeFolder folder;
    folder.put(QStringLiteral("sides.png"), SidesTexture());
    folder.put(QStringLiteral("landscape.ini"),
               "[landscape]\ntype = old_style\nnbside = 2\nnb_decor_repeat = 2\n"
               "side0 = tex0:0:0:0.5:1\nside1 = tex0:0.5:0:1:1\ntex0 = sides.png\n"
               "decor_angle_shift = 0\ndecor_alt_angle = 30\ncalibrated = 1\n"
               "ground_angle_shift = -10\n");
    const Landscape landscape = Read(folder.path());
    // Each side is 90 degrees; the tower is the first twentieth of side 0.
    EXPECT_NEAR(ElevationAt(landscape, 92), 27, 0.26);
    EXPECT_NEAR(ElevationAt(landscape, 272), 27, 0.26);
    EXPECT_NEAR(ElevationAt(landscape, 182), 12, 0.26);
    EXPECT_NEAR(ElevationAt(landscape, 2), 12, 0.26);
}

struct ListRow {
    const char* name;
    const char* mode;  // none: the default
    const char* list;
    double rotatezDeg;
};

class PolygonalList : public ::testing::TestWithParam<ListRow> {};

// Four points, (0, 9), (90, 18), (180, 4.5) and (270, 0) in degrees, in each mode's units, turned
// by polygonal_angle_rotatez.
TEST_P(PolygonalList, EveryModeGivesTheSamePointsTurned) {
    const ListRow row = GetParam();
    LandscapeFolder folder;
    folder.put(QStringLiteral("horizon.txt"), row.list);
    QByteArray ini = QStringLiteral(
                         "[landscape]\ntype = polygonal\nname = Roofs\n"
                         "polygonal_horizon_list = horizon.txt\n"
                         "polygonal_angle_rotatez = %1\n")
                         .arg(row.rotatezDeg)
                         .toUtf8();
    if (row.mode) {
        ini += QByteArray("polygonal_horizon_list_mode = ") + row.mode + '\n';
    }
    folder.put(QStringLiteral("landscape.ini"), ini);
    const Landscape landscape = Read(folder.path(QStringLiteral("landscape.ini")));
    ASSERT_TRUE(landscape.profile);
    EXPECT_FALSE(landscape.surround);
    const double expected[][2] = {{0, 9}, {90, 18}, {180, 4.5}, {270, 0}};
    for (const auto& [azimuth, elevation] : expected) {
        EXPECT_NEAR(landscape.profile->elevationAt(azimuth + row.rotatezDeg), elevation, 1e-9)
            << azimuth;
    }
    EXPECT_EQ(landscape.profile->points().size(), 4u);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PolygonalList,
    ::testing::Values(
        ListRow{"degreesByDefault", nullptr, "# az alt\n0 9\n90 18\n180 4.5\n270 0\n", 0},
        ListRow{"zenithDistanceInDegrees", "azDeg_zDeg", "0 81\n90 72\n180 85.5\n270 90\n", 15},
        ListRow{"radians", "azRad_altRad",
                "0 0.15707963267948966\n1.5707963267948966 0.3141592653589793\n"
                "3.141592653589793 0.07853981633974483\n4.71238898038469 0\n",
                -40},
        ListRow{"zenithDistanceInGon", "azGrad_zGrad", "0 90\n100 80\n200 95\n300 100\n", 200}),
    [](const auto& info) { return std::string(info.param.name); });

// A textured landscape whose ini names a point list: the list is the skyline, the texture the
// backdrop.
TEST(LandscapeList, APointListOverridesTheTextures) {
    LandscapeFolder folder;
    folder.put(QStringLiteral("pano.png"), SphericalTexture(360, 120, 60));  // 30 and 60 degrees
    folder.put(QStringLiteral("horizon.txt"), "0 5\n180 5\n");
    folder.put(QStringLiteral("landscape.ini"),
               "[landscape]\ntype = spherical\nmaptex = pano.png\n"
               "polygonal_horizon_list = horizon.txt\n");
    const Landscape landscape = Read(folder.path());
    EXPECT_DOUBLE_EQ(ElevationAt(landscape, 95), 5);
    EXPECT_DOUBLE_EQ(ElevationAt(landscape, 300), 5);
    ASSERT_TRUE(landscape.surround);
    EXPECT_EQ(landscape.surround->image.width(), 720);
}

// The [location] section's place, for a landscape on Earth.
TEST(LandscapePlace, TheLocationSectionGivesThePlace) {
    const struct {
        const char* location;
        std::optional<double> latitude;
        std::optional<double> longitude;
    } rows[] = {
        {"latitude = +48d12'30\"\nlongitude = -16.5\n", 48 + 12.5 / 60, -16.5},
        {"planet = Earth\nlatitude = S33d52'\nlongitude = 151d12'36\"E\n", -(33 + 52 / 60.0),
         151.21},
        {"latitude = 10\n", 10, std::nullopt},
        {"planet = Mars\nlatitude = -4.5\nlongitude = 137.4\n", std::nullopt, std::nullopt},
    };
    for (const auto& row : rows) {
        LandscapeFolder folder;
        folder.put(QStringLiteral("h.txt"), "0 1\n");
        folder.put(QStringLiteral("landscape.ini"),
                   QByteArray("[landscape]\ntype = polygonal\npolygonal_horizon_list = h.txt\n"
                              "[location]\n") +
                       row.location);
        const Landscape landscape = Read(folder.path());
        ASSERT_EQ(landscape.origin.latitudeDeg.has_value(), row.latitude.has_value())
            << row.location;
        ASSERT_EQ(landscape.origin.longitudeDeg.has_value(), row.longitude.has_value())
            << row.location;
        if (row.latitude) {
            EXPECT_NEAR(*landscape.origin.latitudeDeg, *row.latitude, 1e-9) << row.location;
        }
        if (row.longitude) {
            EXPECT_NEAR(*landscape.origin.longitudeDeg, *row.longitude, 1e-9) << row.location;
        }
    }
}

struct RefusalRow {
    const char* name;
    const char* ini;
    const char* otherFile;  // "name=bytes", or none
    // The message, %D standing for the folder; a trailing '*' matches any rest (a reason the
    // system or Qt words).
    const char* message;
};

class LandscapeRefusal : public ::testing::TestWithParam<RefusalRow> {};

TEST_P(LandscapeRefusal, SaysTheFileTheLineAndWhy) {
    const RefusalRow row = GetParam();
    LandscapeFolder folder;
    folder.put(QStringLiteral("landscape.ini"), row.ini);
    if (row.otherFile) {
        const QByteArray other(row.otherFile);
        const qsizetype equals = other.indexOf('=');
        folder.put(QString::fromUtf8(other.first(equals)), other.sliced(equals + 1));
    }
    const Landscape landscape = ReadLandscape(folder.path());
    EXPECT_FALSE(landscape.ok());
    EXPECT_FALSE(landscape.surround);
    QString expected = QString::fromUtf8(row.message).replace(QStringLiteral("%D"), folder.path());
    if (expected.endsWith(u'*')) {
        expected.chop(1);
        EXPECT_TRUE(landscape.error.startsWith(expected))
            << landscape.error.toStdString() << "\n  expected " << expected.toStdString();
    } else {
        EXPECT_EQ(landscape.error.toStdString(), expected.toStdString());
    }
}

INSTANTIATE_TEST_SUITE_P(
    Rows, LandscapeRefusal,
    ::testing::Values(
        RefusalRow{"unknownType", "[landscape]\ntype = cubic\n", nullptr,
                   "%D/landscape.ini:2: type: unknown landscape type 'cubic' (polygonal, "
                   "spherical, fisheye or old_style)"},
        RefusalRow{"noType", "# made by hand\n[landscape]\nname = x\n", nullptr,
                   "%D/landscape.ini:2: type: missing from the [landscape] section"},
        RefusalRow{"noLandscapeSection", "[location]\nlatitude = 1\n", nullptr,
                   "%D/landscape.ini: holds no [landscape] section"},
        RefusalRow{"notAnIni", "[landscape]\ntype = spherical\nthis is no ini\n", nullptr,
                   "%D/landscape.ini:3: expected a [section] or a 'key = value' line, not 'this "
                   "is no ini'"},
        RefusalRow{"missingTexture", "[landscape]\ntype = spherical\nmaptex = pano.png\n", nullptr,
                   "%D/landscape.ini:3: maptex: cannot read '%D/pano.png': No such file*"},
        RefusalRow{"textureNoPicture", "[landscape]\ntype = fisheye\nmaptex = sky.png\n",
                   "sky.png=not a picture",
                   "%D/landscape.ini:3: maptex: '%D/sky.png': it is no picture that can be "
                   "decoded*"},
        RefusalRow{"textureNotNamed", "[landscape]\ntype = fisheye\n", nullptr,
                   "%D/landscape.ini:1: maptex: missing from the [landscape] section"},
        RefusalRow{"notANumber",
                   "[landscape]\ntype = spherical\nmaptex = p.png\nmaptex_top = high\n", nullptr,
                   "%D/landscape.ini:4: maptex_top: 'high' is not a number"},
        RefusalRow{"bottomAboveTop",
                   "[landscape]\ntype = spherical\nmaptex = p.png\nmaptex_top = 10\n"
                   "maptex_bottom = 20\n",
                   nullptr, "%D/landscape.ini:5: maptex_bottom: must lie below maptex_top (10)"},
        RefusalRow{"brokenPointList",
                   "[landscape]\ntype = polygonal\npolygonal_horizon_list = h.txt\n",
                   "h.txt=0 5\n90 x\n", "%D/h.txt:2: the elevation 'x' is not a number of degrees"},
        RefusalRow{"pointListTooHigh",
                   "[landscape]\ntype = polygonal\npolygonal_horizon_list = h.txt\n"
                   "polygonal_horizon_list_mode = azDeg_zDeg\n",
                   "h.txt=0 5\n90 -1\n",
                   "%D/h.txt:2: the elevation 91 lies outside -5 to 90 degrees"},
        RefusalRow{"unknownListMode",
                   "[landscape]\ntype = polygonal\npolygonal_horizon_list = h.txt\n"
                   "polygonal_horizon_list_mode = azDeg_elDeg\n",
                   "h.txt=0 5\n",
                   "%D/landscape.ini:4: polygonal_horizon_list_mode: unknown mode 'azDeg_elDeg' "
                   "(azDeg_altDeg, azDeg_zDeg, azRad_altRad, azRad_zRad, azGrad_altGrad, "
                   "azGrad_zGrad)"},
        RefusalRow{"missingPointList",
                   "[landscape]\ntype = polygonal\npolygonal_horizon_list = h.txt\n", nullptr,
                   "%D/landscape.ini:3: polygonal_horizon_list: cannot read '%D/h.txt': No such*"},
        RefusalRow{"polygonalWithoutList", "[landscape]\ntype = polygonal\n", nullptr,
                   "%D/landscape.ini:1: polygonal_horizon_list: missing from the [landscape] "
                   "section"},
        RefusalRow{"sideCutShort",
                   "[landscape]\ntype = old_style\nnbside = 1\ndecor_alt_angle = 30\n"
                   "side0 = tex0:0:0:1\ntex0 = s.png\n",
                   nullptr,
                   "%D/landscape.ini:5: side0: expected texN:x0:y0:x1:y1 with x and y from 0 to "
                   "1, not 'tex0:0:0:1'"},
        RefusalRow{"sideOfAnUnnamedTexture",
                   "[landscape]\ntype = old_style\nnbside = 1\ndecor_alt_angle = 30\n"
                   "side0 = tex3:0:0:1:1\ntex0 = s.png\n",
                   nullptr,
                   "%D/landscape.ini:5: side0: names the texture 'tex3', which the section does "
                   "not give"},
        RefusalRow{"missingSide",
                   "[landscape]\ntype = old_style\nnbside = 2\ndecor_alt_angle = 30\n"
                   "side0 = tex0:0:0:1:1\ntex0 = s.png\n",
                   "s.png=", "%D/landscape.ini:1: side1: missing from the [landscape] section"},
        RefusalRow{"missingSideTexture",
                   "[landscape]\ntype = old_style\nnbside = 1\ndecor_alt_angle = 30\n"
                   "side0 = tex0:0:0:1:1\ntex0 = s.png\n",
                   nullptr, "%D/landscape.ini:6: tex0: cannot read '%D/s.png': No such*"},
        RefusalRow{"tanModeAtTheZenith",
                   "[landscape]\ntype = old_style\nnbside = 1\ndecor_alt_angle = 90\n"
                   "tan_mode = true\nside0 = tex0:0:0:1:1\ntex0 = s.png\n",
                   nullptr,
                   "%D/landscape.ini:4: decor_alt_angle: with tan_mode, must stay below 90 "
                   "degrees"},
        RefusalRow{"halfASide",
                   "[landscape]\ntype = old_style\nnbside = 1.5\ndecor_alt_angle = 30\n", nullptr,
                   "%D/landscape.ini:3: nbside: must be a whole number"},
        RefusalRow{"unreadableLatitude",
                   "[landscape]\ntype = polygonal\npolygonal_horizon_list = h.txt\n[location]\n"
                   "latitude = 91d\n",
                   "h.txt=0 5\n",
                   "%D/landscape.ini:5: latitude: '91d' is not an angle within 90 degrees"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LandscapeRefusal, AFolderWithoutAnIniAndAnIniBeyondItsBound) {
    LandscapeFolder folder;
    EXPECT_EQ(
        ReadLandscape(folder.path()).error.toStdString(),
        (folder.path() + QStringLiteral(": is a folder without a landscape.ini")).toStdString());
    folder.put(QStringLiteral("big.ini"),
               "[landscape]\n" + QByteArray(1024 * 1024, '#') + "\ntype = polygonal\n");
    EXPECT_EQ(ReadLandscape(folder.path(QStringLiteral("big.ini"))).error.toStdString(),
              (folder.path(QStringLiteral("big.ini")) +
               QStringLiteral(": runs on past 1024 KiB, far beyond a landscape's ini"))
                  .toStdString());
}

}  // namespace
}  // namespace tavrino::site
