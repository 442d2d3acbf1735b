// tavrino-path with a picture for --horizon (a 360-degree photo made by the test), and the skyline
// in force written back with --write-horizon: read again, it gives the same events within a
// second and the same hours of sun within a tenth of a minute, whatever it was read from.

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QTemporaryDir>

#include "cli/path_run.h"
#include "support/command_line.h"
#include "support/photo_files.h"

namespace tavrino::cli {
namespace {

using testing::CsvRowsOf;
using testing::Outcome;
using testing::RunInProcess;
using testing::SecondsOf;

class PictureHorizonTest : public ::testing::Test {
protected:
    std::string path(const char* name) const {
        return dir_.filePath(QString::fromLatin1(name)).toStdString();
    }
    std::string text(const char* name, const char* content) const {
        QFile file(QString::fromStdString(path(name)));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path(name);
    }
    // A whole sphere 1440 x 720, sky transparent: hills 8 degrees high and a house from azimuth
    // 120 to 150 up to 25 degrees, heading 0 (north in the middle column).
    std::string photo() const {
        QImage image(1440, 720, QImage::Format_ARGB32);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.fillRect(0, 360 - 32, 1440, 392, QColor(60, 110, 40));
        // Azimuth a stands at column (a + 180) * 4 with north in the middle.
        painter.fillRect((120 + 180) * 4, 360 - 100, 30 * 4, 100, QColor(150, 60, 40));
        painter.end();
        image.save(QString::fromStdString(path("photo.png")));
        return path("photo.png");
    }

    QTemporaryDir dir_;
};

TEST_F(PictureHorizonTest, AWrittenSkylineReadsBackAsTheOneInForce) {
    const std::string walls =
        text("walls.txt", "0 6\n100 3\n125 3\n125 24\n160 24\n160 5\n300 8\n");
    const std::string pvgis =
        text("pvgis.json",
             "{\"outputs\": {\"horizon_profile\": [{\"A\": -180, \"H_hor\": 4},"
             "{\"A\": -90, \"H_hor\": 12.5}, {\"A\": 0, \"H_hor\": 6},"
             "{\"A\": 90, \"H_hor\": 2}]}}");
    const std::string dates = " --date 20240320 --date 20240621 --date 20241221";
    for (const auto& [source, extra] : std::vector<std::pair<std::string, std::string>>{
             {walls, ""}, {pvgis, ""}, {photo(), " --heading 0"}}) {
        SCOPED_TRACE(source);
        const std::string written = path("written.txt");
        const Outcome first = RunInProcess(
            ("--horizon " + source + extra + " --events" + dates + " --write-horizon " + written)
                .c_str());
        ASSERT_EQ(first.status, kExitDone) << first.err;
        QFile file(QString::fromStdString(written));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_TRUE(file.readLine().startsWith("# Skyline written by tavrino-path from "));

        const Outcome again = RunInProcess(("--horizon " + written + " --events" + dates).c_str());
        const auto before = CsvRowsOf(first.out);
        const auto after = CsvRowsOf(again.out);
        ASSERT_EQ(after.size(), before.size());
        for (std::size_t i = 0; i < before.size(); ++i) {
            EXPECT_EQ(after[i][2], before[i][2]) << i;
            if (!before[i][3].empty()) {
                EXPECT_LE(std::abs(SecondsOf(after[i][3]) - SecondsOf(before[i][3])), 1) << i;
            }
        }
        const auto hours = CsvRowsOf(
            RunInProcess(("--horizon " + source + extra + " --sun-hours" + dates).c_str()).out);
        const auto hoursAgain =
            CsvRowsOf(RunInProcess(("--horizon " + written + " --sun-hours" + dates).c_str()).out);
        ASSERT_EQ(hours.size(), 3u);
        for (std::size_t i = 0; i < hours.size(); ++i) {
            EXPECT_NEAR(std::stod(hoursAgain[i][2]), std::stod(hours[i][2]), 0.1) << i;
        }
    }
}

// The photo's house hides the winter sun, which rises behind it, until the sun passes its west
// side at azimuth 150, to the quarter degree the photo resolves.
TEST_F(PictureHorizonTest, APhotosSkylineIsTracedFromItsPicture) {
    const std::string picture = photo();
    const Outcome o =
        RunInProcess(("--horizon " + picture + " --heading 0 --events --date 20241221").c_str());
    ASSERT_EQ(o.status, kExitDone) << o.err;
    std::vector<double> appears;
    for (const auto& row : CsvRowsOf(o.out)) {
        if (row[2] == "sun_appears") {
            appears.push_back(std::stod(row[4]));
        }
    }
    ASSERT_EQ(appears.size(), 1u) << o.out;
    EXPECT_NEAR(appears[0], 150, 0.25);
    // A quarter turn of heading turns the house with it: east of south becomes south of west.
    const Outcome turned = RunInProcess(("--horizon " + picture + " --heading 90 --write-horizon " +
                                         path("turned.txt") + " --quiet")
                                            .c_str());
    ASSERT_EQ(turned.status, kExitDone) << turned.err;
    QFile file(QString::fromStdString(path("turned.txt")));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray points = file.readAll();
    EXPECT_TRUE(points.contains("\n225.125000 25.000000\n")) << points.left(400).toStdString();
}

// A landscape's [location] and a photo's EXIF position are the place of every path where the
// command line names none, and give way to --lat and --lon where it does. The same skyline typed
// as points, with the place given, gives the same events to the byte.
TEST_F(PictureHorizonTest, APictureNamesThePlaceWhereTheCommandLineDoesNot) {
    const std::string points = text("points.txt", "0 2\n90 6\n180 3\n270 9\n");
    ASSERT_TRUE(QDir(dir_.path()).mkpath(QStringLiteral("garden")));
    text("garden/horizon.txt", "0 2\n90 6\n180 3\n270 9\n");
    text("garden/landscape.ini",
         "[landscape]\nname = Garden\ntype = polygonal\npolygonal_horizon_list = horizon.txt\n"
         "[location]\nplanet = Earth\nlatitude = +48.2\nlongitude = +16.37\n");
    // A phone's photo: a JPEG, blue sky over green ground from 0 degrees, and where it stood.
    QImage image(720, 360, QImage::Format_RGB32);
    image.fill(QColor(110, 160, 230));
    QPainter(&image).fillRect(0, 180, 720, 180, QColor(60, 110, 40));
    {
        QFile file(QString::fromStdString(path("gps.jpg")));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(testing::WithMetadata(testing::Encoded(image, "jpeg"),
                                         {{"Exif.GPSInfo.GPSLatitudeRef", "S"},
                                          {"Exif.GPSInfo.GPSLatitude", "33/1 45/1 0/1"},
                                          {"Exif.GPSInfo.GPSLongitudeRef", "E"},
                                          {"Exif.GPSInfo.GPSLongitude", "151/1 15/1 0/1"}}));
    }
    const std::string photo = "--horizon " + path("gps.jpg") + " --heading 0";
    const std::string events = " --events --date 20240621 --date 20241221";
    struct Case {
        std::string picture;
        std::string same;
    };
    const std::vector<Case> cases = {
        {"--horizon " + path("garden"), "--horizon " + points + " --lat 48.2 --lon 16.37"},
        {"--horizon " + path("garden") + " --lat 10 --lon 20",
         "--horizon " + points + " --lat 10 --lon 20"},
        {photo, photo + " --lat -33.75 --lon 151.25"},
        {photo + " --lon 5", photo + " --lon 5 --lat 48.25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.picture);
        const Outcome picture = RunInProcess((c.picture + events).c_str());
        ASSERT_EQ(picture.status, kExitDone) << picture.err;
        const Outcome same = RunInProcess((c.same + events).c_str());
        ASSERT_EQ(same.status, kExitDone) << same.err;
        EXPECT_EQ(picture.out, same.out);
    }
}

TEST_F(PictureHorizonTest, PicturesThatCannotServeAreRefusedBeforeAnythingIsWritten) {
    const std::string picture = photo();
    const std::string image = path("out.bmp");
    QDir(dir_.path()).mkpath(QStringLiteral("bad"));
    struct Case {
        std::string arguments;
        std::string error;
    };
    const std::vector<Case> cases = {
        {"--horizon " + picture + " --image " + image,
         picture +
             ": the photo does not say which way it faces (no PoseHeadingDegrees in Photo Sphere "
             "data); give the azimuth of its middle column with --heading\n"},
        {"--horizon " + text("points.txt", "0 5\n") + " --backdrop --chart " + path("c.png") +
             " --image " + image,
         "--backdrop draws a photo or a landscape, and " + path("points.txt") +
             " is a skyline of points\n"},
        {"--horizon " + text("bad/landscape.ini", "[landscape]\ntype = cylindrical\n") +
             " --image " + image,
         path("bad/landscape.ini") +
             ":2: type: unknown landscape type 'cylindrical' (polygonal, spherical, fisheye or "
             "old_style)\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const Outcome o = RunInProcess(c.arguments.c_str());
        EXPECT_EQ(o.status, kExitRefused);
        EXPECT_EQ(o.err, c.error);
        EXPECT_EQ(o.out, "");
        EXPECT_FALSE(QFile::exists(QString::fromStdString(image)));
    }
}

}  // namespace
}  // namespace tavrino::cli
