// The skyline on the charts: its silhouette covers what the profile hides on every projection
// (across north and at walls too), lies over the grid and under the paths, and the dots of a sun
// hidden behind it are rings.

#include <algorithm>
#include <vector>

#include <gtest/gtest.h>
#include <QImage>

#include "chart/chart_file.h"
#include "chart/chart_layout.h"
#include "chart/chart_painter.h"
#include "chart/chart_skyline.h"
#include "chart_fixture.h"
#include "sample_paths.h"

namespace tavrino::chart {
namespace {

using test::ChartFileTest;
using test::UtcSeconds;
using test::WorkedPath;

struct ProjectionCase {
    const char* name;
    sky::Projection projection;
    ChartRange range;
};

const ProjectionCase kProjections[] = {
    {"PanoramaWholeSky", sky::Projection::Panorama, ChartRange::WholeSky},
    {"PanoramaAboveHorizon", sky::Projection::Panorama, ChartRange::AboveHorizon},
    {"Polar", sky::Projection::Polar, ChartRange::AboveHorizon},
    {"Stereographic", sky::Projection::Stereographic, ChartRange::AboveHorizon},
};

class SkylineTest : public ChartFileTest, public ::testing::WithParamInterface<ProjectionCase> {
protected:
    ChartOptions options(std::optional<sky::HorizonProfile> horizon) const {
        ChartOptions o;
        o.projection = GetParam().projection;
        o.range = GetParam().range;
        o.horizon = std::move(horizon);
        return o;
    }
};

struct Probe {
    double azimuthDeg;
    double altitudeDeg;
    bool hidden;  // inside the silhouette
};

struct ProfileCase {
    const char* name;
    std::vector<sky::HorizonPoint> points;  // in the file's order
    std::vector<Probe> probes;
};

const ProfileCase kProfiles[] = {
    {"Wall",
     {{100, 0}, {100, 30}, {140, 30}, {140, 0}},
     {{120, 15, true},
      {101, 29, true},
      {139, 29, true},
      {120, 31, false},
      {99, 5, false},
      {141, 5, false},
      {300, 5, false}}},
    {"HillAcrossNorth",
     {{10, 20}, {20, 0}, {340, 0}, {350, 20}},
     {{0, 15, true},
      {355, 15, true},
      {5, 15, true},
      {0, 25, false},
      {30, 5, false},
      {330, 5, false},
      {180, 5, false}}},
    // Walking east the wall at north is met low, then high: high east of north, low west of it.
    {"WallAtNorth",
     {{0, 0}, {0, 30}, {40, 30}, {40, 0}},
     {{1, 29, true},
      {20, 15, true},
      {39, 15, true},
      {359, 5, false},
      {340, 15, false},
      {45, 5, false}}},
    {"Level",
     {{77, 12}},
     {{0, 11, true}, {90, 11, true}, {270, 11, true}, {359.5, 11, true}, {180, 13, false}}},
};

// Every probe lies inside the silhouette exactly when the profile rises above it.
TEST_P(SkylineTest, SilhouetteCoversWhatTheProfileHides) {
    for (const ProfileCase& profile : kProfiles) {
        const ChartLayout layout =
            LayoutChart(QRectF(0, 0, 1600, 0), {WorkedPath()}, options(std::nullopt));
        const QPolygonF silhouette = SkylinePolygon(sky::HorizonProfile(profile.points), layout);
        for (const Probe& probe : profile.probes) {
            EXPECT_EQ(silhouette.containsPoint(layout.at(probe.azimuthDeg, probe.altitudeDeg),
                                               Qt::OddEvenFill),
                      probe.hidden)
                << profile.name << " at azimuth " << probe.azimuthDeg << ", altitude "
                << probe.altitudeDeg;
        }
    }
}

// Single steps (no lines between them) near the top of a wall of 30 degrees: the sun's centre
// at 29.9 degrees shows its upper limb above it, at 29.5 it is hidden (sky::SunInView), and one
// well above it is in view. The filled dot over the silhouette is in its colour, the hidden one
// a ring with the silhouette in its middle; paper outside the silhouette stays white.
TEST_P(SkylineTest, SilhouetteUnderTheDotsAndHiddenDotsAreRings) {
    const sky::HorizonProfile wall({{100, 0}, {100, 30}, {140, 30}, {140, 0}});
    std::vector<ChartPath> paths(3, WorkedPath());
    const double positions[][2] = {{110, 29.9}, {130, 29.5}, {250, 40}};
    for (std::size_t i = 0; i < paths.size(); ++i) {
        paths[i].steps = {{UtcSeconds(2005, 7, 20, 10), positions[i][0], positions[i][1]}};
    }
    const ChartOptions with = options(wall);
    const std::vector<QRectF> circles = test::SvgDotBoxes(svgOf(paths, with));
    EXPECT_EQ(std::count_if(circles.begin(), circles.end(),
                            [](const QRectF& box) { return box.width() < 40; }),
              6)
        << "three steps and three in the legend (the round grid's rings are larger)";

    const QImage image = QImage::fromData(RenderChart(ChartFormat::Png, 1600, paths, with), "PNG");
    ASSERT_FALSE(image.isNull());
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, with);
    const auto pixel = [&](double az, double alt) {
        return image.pixel(layout.at(az, alt).toPoint());
    };
    EXPECT_EQ(pixel(110, 29.9), PathColour(0).rgb()) << "in view: filled, over the silhouette";
    EXPECT_NE(pixel(130, 29.5), PathColour(1).rgb()) << "hidden: a ring";
    EXPECT_EQ(pixel(130, 29.5), pixel(122, 25)) << "the silhouette inside the ring";
    EXPECT_EQ(pixel(250, 40), PathColour(2).rgb());
    const QRgb earth = pixel(122, 25);
    EXPECT_LT(qRed(earth), 200) << "the silhouette darkens the paper";
    EXPECT_GT(qRed(earth), qBlue(earth)) << "in an earth colour";
    EXPECT_EQ(pixel(200, 25), qRgb(255, 255, 255)) << "open sky";
}

// A skyline that stays below the chart's lowest altitude leaves the picture as it is without
// one; on the whole sky the silhouette goes down to the nadir.
TEST_P(SkylineTest, SkylineBelowTheChartChangesNothing) {
    const std::vector<ChartPath> paths{WorkedPath()};
    const sky::HorizonProfile low({{0, -5}, {180, -1}});
    const QByteArray without = RenderChart(ChartFormat::Png, 800, paths, options(std::nullopt));
    const QByteArray with = RenderChart(ChartFormat::Png, 800, paths, options(low));
    if (GetParam().range == ChartRange::AboveHorizon) {
        EXPECT_EQ(with, without);
        return;
    }
    EXPECT_NE(with, without);
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 800, 0), paths, options(low));
    const QPolygonF silhouette = SkylinePolygon(low, layout);
    EXPECT_TRUE(silhouette.containsPoint(layout.at(90, -80), Qt::OddEvenFill));
    EXPECT_FALSE(silhouette.containsPoint(layout.at(90, -2), Qt::OddEvenFill));
}

// The most jagged skyline the reader accepts, 100,000 points flicking between 0 and 20 degrees,
// is drawn as any other: Qt gives up filling an outline of that many points, so the walk is
// thinned to the chart's pixels first, keeping each column's peaks.
TEST_P(SkylineTest, AJaggedSkylineOfTheMostPointsIsDrawn) {
    std::vector<sky::HorizonPoint> points;
    for (int k = 0; k < 100000; ++k) {
        points.push_back({k * 0.0036, k % 2 == 0 ? 0.0 : 20.0});
    }
    const sky::HorizonProfile jagged(std::move(points));
    const std::vector<ChartPath> paths{WorkedPath()};
    const QImage image =
        QImage::fromData(RenderChart(ChartFormat::Png, 1600, paths, options(jagged)), "PNG");
    const QImage plain =
        QImage::fromData(RenderChart(ChartFormat::Png, 1600, paths, options(std::nullopt)), "PNG");
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options(jagged));
    for (const double az : {45.0, 200.0, 300.0}) {
        const QPoint under = layout.at(az, 10).toPoint();
        EXPECT_NE(image.pixel(under), plain.pixel(under)) << "silhouette at azimuth " << az;
        const QPoint above = layout.at(az + 7, 30).toPoint();
        EXPECT_EQ(image.pixel(above), plain.pixel(above)) << "open sky at azimuth " << az;
    }
    EXPECT_LT(SkylinePolygon(jagged, layout).size(), 30000);
}

INSTANTIATE_TEST_SUITE_P(Table, SkylineTest, ::testing::ValuesIn(kProjections),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::chart
