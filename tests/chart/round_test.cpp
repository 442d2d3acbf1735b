// The round charts, polar and stereographic: where a position lands, lines that go round
// across north and stop at the horizon, and valid files.

#include <cmath>

#include <gtest/gtest.h>

#include "chart/chart_file.h"
#include "chart/chart_layout.h"
#include "chart/chart_painter.h"
#include "chart/chart_paths.h"
#include "chart_fixture.h"
#include "sample_paths.h"
#include "support/svg_checks.h"

namespace tavrino::chart {
namespace {

using test::ChartFileTest;
using test::ComputedPath;
using testing::SvgDotBoxes;
using testing::SvgTexts;

constexpr double kRadPerDeg = 3.141592653589793 / 180;

struct RoundCase {
    const char* name;
    sky::Projection projection;
    int width;
    double workedRadius;  // the worked position's distance from the centre, horizon = 1
};

class RoundChartTest : public ChartFileTest, public ::testing::WithParamInterface<RoundCase> {
protected:
    ChartOptions options() const {
        ChartOptions o;
        o.projection = GetParam().projection;
        return o;
    }
};

// The centres of the dots of the SVG: its circles, less the rings of the grid.
std::vector<QPointF> DotsOf(const QByteArray& svg) {
    std::vector<QPointF> dots;
    for (const QRectF& box : SvgDotBoxes(svg)) {
        if (box.width() < 40) {
            dots.push_back(box.center());
        }
    }
    return dots;
}

// The worked position, azimuth 150.711462 and altitude 59.748454 degrees: its dot lies at the
// projection's distance from the centre of the horizon's circle, towards south-south-east with
// north up and east right.
TEST_P(RoundChartTest, WorkedPositionLandsWhereTheProjectionPutsIt) {
    const RoundCase& c = GetParam();
    const std::vector<ChartPath> paths{test::WorkedPath()};
    const QByteArray svg = svgOf(paths, options(), c.width);
    const QRectF plot = LayoutChart(QRectF(0, 0, c.width, 0), paths, options()).plot;
    EXPECT_DOUBLE_EQ(plot.width(), plot.height()) << "the horizon's circle in a square";
    const double radius = plot.width() / 2 * c.workedRadius;
    const double x = plot.center().x() + radius * std::sin(150.711462 * kRadPerDeg);
    const double y = plot.center().y() - radius * std::cos(150.711462 * kRadPerDeg);
    const std::vector<QPointF> dots = DotsOf(svg);
    ASSERT_EQ(dots.size(), 3u) << "two steps and the legend's";
    EXPECT_NEAR(dots[0].x(), x, 0.01);
    EXPECT_NEAR(dots[0].y(), y, 0.01);
    const QStringList texts = SvgTexts(svg);
    for (const char* expected : {"N 0°", "E 90°", "S 180°", "W 270°", "15°", "80°", "10", "11"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    }
    EXPECT_TRUE(texts.contains(ProjectionNote(c.projection)));
}

// 70 degrees north at midsummer: the sun circles the sky and crosses north above the horizon.
// The line goes on across north; none of its pieces jumps across the chart.
TEST_P(RoundChartTest, MidnightSunGoesRoundAcrossNorth) {
    const std::vector<ChartPath> paths{ComputedPath(70, 2024, 6, 21, 0.25, 24)};
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options());
    const std::vector<QPolygon> lines = PathLines(paths[0], layout);
    ASSERT_EQ(lines.size(), 1u) << "one line all day";
    for (qsizetype i = 1; i < lines[0].size(); ++i) {
        const QPointF step = lines[0][i] - lines[0][i - 1];
        ASSERT_LT(std::hypot(step.x(), step.y()), layout.plot.width() / 10) << "at point " << i;
    }
}

// At Vienna in December the path is cut where the sun sets and goes on where it rises: every
// line starts and ends on the horizon's circle, and no dot lies outside it.
TEST_P(RoundChartTest, PathsStopAtTheHorizon) {
    const std::vector<ChartPath> paths{ComputedPath(48.25, 2024, 12, 21, 0.5, 48)};
    const QByteArray svg = svgOf(paths, options());
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options());
    const QPointF centre = layout.plot.center();
    const double horizon = layout.plot.width() / 2;
    const auto distance = [&](QPointF p) {
        return std::hypot(p.x() - centre.x(), p.y() - centre.y());
    };
    const std::vector<QPolygon> lines = PathLines(paths[0], layout);
    ASSERT_EQ(lines.size(), 2u) << "two days";
    for (const QPolygon& line : lines) {
        EXPECT_NEAR(distance(line.front()), horizon, 1) << "rises on the horizon";
        EXPECT_NEAR(distance(line.back()), horizon, 1) << "sets on the horizon";
    }
    std::vector<QPointF> dots = DotsOf(svg);
    dots.pop_back();  // the legend's
    ASSERT_FALSE(dots.empty());
    for (const QPointF& dot : dots) {
        EXPECT_LE(distance(dot), horizon + 1e-9);
    }
}

const double kZenithDeg = 90 - 59.748454;
const RoundCase kRound[] = {
    {"Polar", sky::Projection::Polar, 1600, kZenithDeg / 90},
    {"PolarNarrowest", sky::Projection::Polar, 800, kZenithDeg / 90},
    {"Stereographic", sky::Projection::Stereographic, 1600, std::tan(kZenithDeg / 2 * kRadPerDeg)},
    {"StereographicWidest", sky::Projection::Stereographic, 8000,
     std::tan(kZenithDeg / 2 * kRadPerDeg)},
};
INSTANTIATE_TEST_SUITE_P(Table, RoundChartTest, ::testing::ValuesIn(kRound),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::chart
