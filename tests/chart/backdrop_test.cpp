// A picture behind the chart: at every projection each point of the plot shows the picture's
// colour at the direction the projection puts there, where the picture reaches; the paper shows
// where it does not, and the skyline is then a line rather than a silhouette.

#include <memory>

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "chart/chart_backdrop.h"
#include "chart/chart_file.h"
#include "chart/chart_layout.h"
#include "chart/chart_skyline.h"
#include "sample_paths.h"

namespace tavrino::chart {
namespace {

using test::WorkedPath;

const QRgb kEast = qRgb(200, 40, 40);    // azimuth 0 to 180, above the horizon
const QRgb kWest = qRgb(40, 40, 200);    // azimuth 180 to 360, above the horizon
const QRgb kGround = qRgb(40, 160, 40);  // below the horizon

// A whole sphere, half a degree a pixel, north at its left edge; or a strip from +30 to -10.
std::shared_ptr<site::Surround> Quarters(bool strip) {
    auto s = std::make_shared<site::Surround>();
    const int rows = strip ? 80 : 360;
    s->image = QImage(720, rows, QImage::Format_ARGB32);
    s->topAltitudeDeg = strip ? 30 : 90;
    s->degreesPerColumn = 0.5;
    s->degreesPerRow = 0.5;
    for (int y = 0; y < rows; ++y) {
        const bool ground = s->topAltitudeDeg - (y + 0.5) * 0.5 < 0;
        for (int x = 0; x < 720; ++x) {
            s->image.setPixel(x, y, ground ? kGround : (x < 360 ? kEast : kWest));
        }
    }
    return s;
}

struct ProjectionCase {
    const char* name;
    sky::Projection projection;
};

class BackdropTest : public ::testing::TestWithParam<ProjectionCase> {};

TEST_P(BackdropTest, EachPointShowsThePictureThere) {
    const std::vector<ChartPath> paths{WorkedPath()};
    ChartOptions options;
    options.projection = GetParam().projection;
    options.backdrop = Quarters(false);
    options.horizon = sky::HorizonProfile(0);
    const QImage chart =
        QImage::fromData(RenderChart(ChartFormat::Png, 1600, paths, options), "PNG");
    ASSERT_FALSE(chart.isNull());
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options);
    // Between grid lines and away from the paths' day and labels.
    const auto at = [&](double az, double alt) {
        return chart.pixel(layout.at(az, alt).toPoint());
    };
    EXPECT_EQ(at(23, 43), kEast);
    EXPECT_EQ(at(337, 43), kWest);
    EXPECT_EQ(at(157, 73), kEast);
    if (GetParam().projection == sky::Projection::Panorama) {
        EXPECT_EQ(at(203, -43), kGround);
    }

    // The backdrop image itself, pixel by pixel against the directions it stands for.
    const QImage backdrop = BackdropImage(*options.backdrop, layout);
    const QPointF p = layout.at(250, 17) - layout.plot.topLeft();
    EXPECT_EQ(backdrop.pixel(p.toPoint()), kWest);
}

// A strip leaves the sky above it and the ground below it to the paper.
TEST_P(BackdropTest, AStripShowsThePaperBeyondIt) {
    const std::vector<ChartPath> paths{WorkedPath()};
    ChartOptions options;
    options.projection = GetParam().projection;
    options.backdrop = Quarters(true);
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options);
    const QImage backdrop = BackdropImage(*options.backdrop, layout);
    const auto at = [&](double az, double alt) {
        return backdrop.pixel((layout.at(az, alt) - layout.plot.topLeft()).toPoint());
    };
    EXPECT_EQ(at(100, 20), kEast);
    EXPECT_EQ(qAlpha(at(100, 50)), 0);
    EXPECT_EQ(at(300, 5), kWest);
}

INSTANTIATE_TEST_SUITE_P(Table, BackdropTest,
                         ::testing::Values(ProjectionCase{"Panorama", sky::Projection::Panorama},
                                           ProjectionCase{"Polar", sky::Projection::Polar},
                                           ProjectionCase{"Stereographic",
                                                          sky::Projection::Stereographic}),
                         [](const auto& info) { return std::string(info.param.name); });

// Over a backdrop the skyline is its top edge alone: an open line from north to north.
TEST(BackdropSkyline, IsALineOverThePicture) {
    const std::vector<ChartPath> paths{WorkedPath()};
    ChartOptions options;
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options);
    const sky::HorizonProfile hill({{0, 5}, {90, 20}, {180, 5}});
    const QPolygonF line = SkylineLine(hill, layout);
    ASSERT_GE(line.size(), 4);
    EXPECT_EQ(line.front(), layout.at(0, 5));
    EXPECT_EQ(line.back(), layout.at(360, 5));
    EXPECT_EQ(SkylinePolygon(hill, layout).size(), line.size() + 2);
}

}  // namespace
}  // namespace tavrino::chart
