// The sky told from the ground by colour, on rendered photos whose skyline is known: the same
// shapes draw the photo and a mask of its ground, and the mask traced by alpha (exact, see
// surround_test) is the skyline the photo must give, point for point.

#include "site/trace_sky.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include <QBuffer>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

#include "support/sky_scene.h"
#include "support/threads_variable.h"

namespace tavrino::site {
namespace {

using testing::RenderScene;
using testing::Scene;
using testing::SceneParts;

Surround Placed(QImage image, GroundBy groundBy) {
    Surround s;
    s.degreesPerColumn = 360.0 / image.width();
    s.degreesPerRow = 180.0 / image.height();
    s.image = std::move(image);
    s.groundBy = groundBy;
    return s;
}

QImage ThroughJpeg(const QImage& image, int quality) {
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    image.save(&buffer, "jpeg", quality);
    QImage decoded = QImage::fromData(bytes, "jpeg");
    return decoded.convertToFormat(QImage::Format_RGB32);
}

// How far a traced skyline lies from the true one, over their points (the same azimuths).
struct Fit {
    double rmsDeg = 0;
    double withinHalfDegree = 0;  // the share of points within 0.5 degree
    std::string worst;            // the worst points, for the failure's output
};

Fit Compare(const sky::HorizonProfile& traced, const sky::HorizonProfile& truth) {
    Fit fit;
    const auto& a = traced.points();
    const auto& b = truth.points();
    EXPECT_EQ(a.size(), b.size());
    const std::size_t n = std::min(a.size(), b.size());
    std::vector<std::pair<double, std::size_t>> errors;
    double squares = 0;
    int within = 0;
    for (std::size_t i = 0; i < n; ++i) {
        const double e = a[i].elevationDeg - b[i].elevationDeg;
        squares += e * e;
        within += std::abs(e) <= 0.5 ? 1 : 0;
        errors.emplace_back(std::abs(e), i);
    }
    fit.rmsDeg = std::sqrt(squares / std::max<std::size_t>(n, 1));
    fit.withinHalfDegree = static_cast<double>(within) / std::max<std::size_t>(n, 1);
    std::sort(errors.rbegin(), errors.rend());
    for (std::size_t k = 0; k < std::min<std::size_t>(5, errors.size()); ++k) {
        const std::size_t i = errors[k].second;
        char line[96];
        std::snprintf(line, sizeof line, " az %.2f: traced %.2f, true %.2f;", a[i].azimuthDeg,
                      a[i].elevationDeg, b[i].elevationDeg);
        fit.worst += line;
    }
    return fit;
}

struct SceneCase {
    const char* name;
    SceneParts parts;
    int width = 2880;
    int jpegQuality = 0;  // 0: the rendered pixels as they are
};

class TraceByColourScenes : public ::testing::TestWithParam<SceneCase> {};

TEST_P(TraceByColourScenes, FollowTheTrueSkyline) {
    const SceneCase& c = GetParam();
    const Scene scene = RenderScene(c.width, c.parts);
    const QImage photo = c.jpegQuality > 0 ? ThroughJpeg(scene.photo, c.jpegQuality) : scene.photo;
    const Fit fit = Compare(TraceByColour(Placed(photo, GroundBy::Colour)),
                            TraceByAlpha(Placed(scene.ground, GroundBy::Alpha)));
    EXPECT_LE(fit.rmsDeg, 0.25) << "worst:" << fit.worst;
    EXPECT_GE(fit.withinHalfDegree, 0.95) << "worst:" << fit.worst;
}

SceneParts Everything(int noise) {
    return {.wall = true,
            .trees = true,
            .sun = true,
            .clouds = true,
            .wire = true,
            .twigs = true,
            .noise = noise};
}

INSTANTIATE_TEST_SUITE_P(
    Rendered, TraceByColourScenes,
    ::testing::Values(
        SceneCase{"HillsUnderASkyFromBlueToWhite", {}},
        SceneCase{"AHouseWallsAndGable", {.wall = true}},
        SceneCase{"TreesWithGapsInAndBetweenThem", {.trees = true}},
        SceneCase{"TheSunAndItsGlare", {.sun = true}},
        SceneCase{"WhiteAndGreyCloudsOneDark", {.clouds = true}},
        SceneCase{"AWireAndAPoleThinnerThanASkyline", {.wall = true, .wire = true}},
        SceneCase{"TwigsOutOfTheCrowns", {.trees = true, .twigs = true}},
        SceneCase{"EverythingWithNoiseThroughJpeg", Everything(8), 2880, 85},
        SceneCase{"EverythingFineAsA4096Photo", Everything(8), 4096, 90},
        // Not compressed, and at a width where crowns' flanks end part-way across their last
        // columns of pixels, most of which the leaves cover: those columns are ground.
        SceneCase{"EverythingWithFlanksPartWayAcrossPixels", Everything(8), 3816},
        SceneCase{"EverythingCoarseAQuarterDegreeAPixel", Everything(8), 1440, 90}),
    [](const ::testing::TestParamInfo<SceneCase>& info) { return info.param.name; });

// The tracing shares its passes over the cells between two threads: one thread or two give the
// same skyline, point for point, on a photo large enough to be split.
TEST(TraceByColour, OneThreadOrTwoTraceTheSameSkyline) {
    const Scene scene = RenderScene(2880, Everything(8));
    const Surround photo = Placed(ThroughJpeg(scene.photo, 85), GroundBy::Colour);
    std::vector<sky::HorizonPoint> traced[2];
    for (const int threads : {1, 2}) {
        const testing::ThreadsVariable variable(threads == 1 ? "1" : "2");
        traced[threads - 1] = TraceByColour(photo).points();
    }
    ASSERT_EQ(traced[0].size(), traced[1].size());
    for (std::size_t i = 0; i < traced[0].size(); ++i) {
        EXPECT_EQ(traced[0][i].azimuthDeg, traced[1][i].azimuthDeg) << i;
        EXPECT_EQ(traced[0][i].elevationDeg, traced[1][i].elevationDeg) << i;
    }
}

// A strip from +30 to -30 degrees: rows above it are sky and below it ground, so a tower that
// runs out of its top stands at its top, and a column of sky down to its bottom row at its bottom.
TEST(TraceByColour, AStripsEdgesBoundWhatItShows) {
    Surround s;
    s.image = QImage(1440, 240, QImage::Format_RGB32);
    s.image.fill(QColor(120, 170, 235));
    {
        QPainter p(&s.image);
        p.fillRect(0, 120, 1440, 120, QColor(80, 110, 60));  // ground from 0 degrees down
        p.fillRect(400, 0, 40, 240, QColor(90, 80, 70));     // a tower, 100 to 110 degrees
        p.fillRect(800, 0, 40, 240, QColor(120, 170, 235));  // sky to the bottom, 200 to 210
    }
    s.leftAzimuthDeg = 0;
    s.degreesPerColumn = 0.25;
    s.topAltitudeDeg = 30;
    s.degreesPerRow = 0.25;
    s.groundBy = GroundBy::Colour;
    const sky::HorizonProfile p = TraceByColour(s);
    EXPECT_DOUBLE_EQ(p.elevationAt(105), 30);
    EXPECT_DOUBLE_EQ(p.elevationAt(205), -30);
    EXPECT_DOUBLE_EQ(p.elevationAt(300), 0);
}

// One entry for both rules: a picture whose sky is cut away but painted in the ground's colours
// traces by its alpha when it says so, and by its colours when it says that.
TEST(TraceSkyline, FollowsTheSurroundsRule) {
    QImage image(720, 360, QImage::Format_ARGB32);
    image.fill(qRgba(60, 100, 40, 0));  // clear, and green
    for (int y = 160; y < 360; ++y) {   // ground from 10 degrees down...
        for (int x = 0; x < 720; ++x) {
            image.setPixel(x, y, qRgba(60, 100, 40, 255));
        }
    }
    for (int y = 0; y < 100; ++y) {  // ...under a blue sky from 40 degrees up
        for (int x = 0; x < 720; ++x) {
            image.setPixel(x, y, qRgba(100, 160, 230, 0));
        }
    }
    const sky::HorizonProfile byAlpha = TraceSkyline(Placed(image, GroundBy::Alpha));
    const sky::HorizonProfile byColour = TraceSkyline(Placed(image, GroundBy::Colour));
    EXPECT_DOUBLE_EQ(byAlpha.elevationAt(90), 10);
    EXPECT_DOUBLE_EQ(byColour.elevationAt(90), 40);
}

}  // namespace
}  // namespace tavrino::site
