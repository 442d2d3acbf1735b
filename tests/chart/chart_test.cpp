// The chart painter: where the projection puts a position, that north crossings and the horizon
// cut lines instead of drawing them across, the hour labels in UT and local time, and the files.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <QDateTime>
#include <QFile>
#include <QFontMetricsF>
#include <QImage>
#include <QTemporaryDir>

#include "chart/chart_clock.h"
#include "chart/chart_file.h"
#include "chart/chart_hours.h"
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
using test::ExpectHourLabels;
using test::SvgDots;
using test::SvgPolylines;
using test::SvgTexts;
using test::UtcSeconds;
using test::WorkedPath;

struct ProjectionCase {
    const char* name;
    ChartRange range;
    int width;
    double degreesHigh;  // the altitudes the plot spans
};

class WorkedPositionTest : public ChartFileTest,
                           public ::testing::WithParamInterface<ProjectionCase> {};

// The dot lies where the panorama's projection puts the position: the azimuth's share of the
// plot's width from the left, the distance below +90 degrees at the same pixels per degree.
TEST_P(WorkedPositionTest, LandsWhereTheProjectionPutsIt) {
    const ProjectionCase& c = GetParam();
    ChartOptions options;
    options.range = c.range;
    const std::vector<ChartPath> paths{WorkedPath()};
    const QByteArray svg = svgOf(paths, options, c.width);

    const ChartLayout layout = LayoutChart(QRectF(0, 0, c.width, 0), paths, options);
    const QRectF plot = layout.plot;
    EXPECT_NEAR(plot.width() / 360, plot.height() / c.degreesHigh, 1e-9) << "pixels per degree";
    const double x = plot.left() + 150.711462 / 360 * plot.width();
    const double y = plot.top() + (90 - 59.748454) / c.degreesHigh * plot.height();
    const std::vector<QPointF> dots = SvgDots(svg);
    ASSERT_EQ(dots.size(), 3u) << "two steps and the legend's";
    EXPECT_NEAR(dots[0].x(), x, 0.01);
    EXPECT_NEAR(dots[0].y(), y, 0.01);
    // The line starts there too, on the nearest whole pixel.
    const auto lines = SvgPolylines(svg);
    EXPECT_TRUE(std::any_of(lines.begin(), lines.end(), [&](const auto& line) {
        return std::fabs(line.front().x() - x) <= 0.5 && std::fabs(line.front().y() - y) <= 0.5;
    }));

    const QStringList texts = SvgTexts(svg);
    for (int az = 0; az <= 360; az += 45) {
        EXPECT_TRUE(texts.contains(CompassLabel(az))) << CompassLabel(az).toStdString();
    }
    for (const char* expected : {"N 0°", "NE 45°", "SE 135°", "NW 315°", "N 360°", "10", "11",
                                 "The sun's path at 48.25° N, 16.33° E", "Hours: UT"}) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(expected))) << expected;
    }
}

const ProjectionCase kProjections[] = {
    {"WholeSky", ChartRange::WholeSky, 1600, 180},
    {"AboveHorizon", ChartRange::AboveHorizon, 1600, 90},
    {"NarrowestWholeSky", ChartRange::WholeSky, 800, 180},
    {"WidestAboveHorizon", ChartRange::AboveHorizon, 8000, 90},
};
INSTANTIATE_TEST_SUITE_P(Table, WorkedPositionTest, ::testing::ValuesIn(kProjections),
                         [](const auto& info) { return std::string(info.param.name); });

// A grid line or the plot's frame: a few points, every step straight across or straight down.
bool IsGrid(const std::vector<QPointF>& line) {
    for (std::size_t i = 1; i < line.size(); ++i) {
        if (line[i].x() != line[i - 1].x() && line[i].y() != line[i - 1].y()) {
            return false;
        }
    }
    return line.size() <= 5;
}

// At 65 degrees north on 21 June the sun passes north just below the horizon at night: the
// line ends at one edge and goes on from the other, never across the chart.
TEST_F(ChartFileTest, NorthCrossingIsSplitAtTheEdges) {
    const std::vector<ChartPath> paths{ComputedPath(65, 2024, 6, 21, 0.25, 48)};
    ChartOptions options;
    const QByteArray svg = svgOf(paths, options);
    const QRectF plot = LayoutChart(QRectF(0, 0, 1600, 0), paths, options).plot;
    int atLeft = 0;
    int atRight = 0;
    for (const auto& line : SvgPolylines(svg)) {
        if (IsGrid(line)) {
            continue;
        }
        for (std::size_t i = 1; i < line.size(); ++i) {
            ASSERT_LT(std::fabs(line[i].x() - line[i - 1].x()), plot.width() / 2)
                << "a segment from " << line[i - 1].x() << " to " << line[i].x();
        }
        atLeft += std::fabs(line.front().x() - plot.left()) <= 0.5 ? 1 : 0;
        atRight += std::fabs(line.back().x() - plot.right()) <= 0.5 ? 1 : 0;
    }
    EXPECT_EQ(atLeft, 2) << "two nights, each going on from the left edge";
    EXPECT_EQ(atRight, 2) << "two nights, each ending at the right edge";
}

// Above the horizon only: the line is cut where the sun sets and starts afresh where it rises;
// no dot or line below the horizon.
TEST_F(ChartFileTest, AboveHorizonCutsTheLineAtTheHorizon) {
    const std::vector<ChartPath> paths{ComputedPath(48.25, 2024, 12, 21, 0.5, 48)};
    ChartOptions options;
    options.range = ChartRange::AboveHorizon;
    const QByteArray svg = svgOf(paths, options);
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options);
    const std::vector<QPolygon> lines = PathLines(paths[0], layout);
    ASSERT_EQ(lines.size(), 2u) << "two days";
    for (const QPolygon& line : lines) {
        EXPECT_EQ(line.front().y(), std::lround(layout.plot.bottom())) << "rises on the horizon";
        EXPECT_EQ(line.back().y(), std::lround(layout.plot.bottom())) << "sets on the horizon";
    }
    std::vector<QPointF> dots = SvgDots(svg);
    dots.pop_back();  // the legend's
    ASSERT_FALSE(dots.empty());
    for (const QPointF& dot : dots) {
        EXPECT_LE(dot.y(), layout.plot.bottom());
    }
}

struct HoursCase {
    const char* name;
    const char* zone;
    int year;
    std::vector<const char*> hours;
    const char* note;
};

class HoursTest : public ::testing::TestWithParam<HoursCase> {};

// 2024-03-31 from 00:00 UT, hourly: in Vienna summer time begins at 01:00 UT, so 01:00 local
// (+01:00) is followed by 03:00 local (+02:00).
TEST_P(HoursTest, LabelsFollowTheZone) {
    const HoursCase& c = GetParam();
    ChartPath path = ComputedPath(48.25, c.year, 3, 31, 1, 4);
    ASSERT_EQ(path.steps.size(), 5u);
    ChartOptions options;
    options.zone = QTimeZone(c.zone);
    const std::vector<ChartPath> paths{path};
    ExpectHourLabels(paths, options, c.hours, c.note);
}

const HoursCase kHours[] = {
    {"Universal", "UTC", 2024, {"0", "1", "2", "3", "4"}, "Hours: UT"},
    {"ViennaSummerTimeBegins",
     "Europe/Vienna",
     2024,
     {"1", "3", "4", "5", "6"},
     "Hours: Europe/Vienna, UTC+01:00/+02:00"},
    // No step on a whole local hour: the hourly steps with their minutes.
    {"KathmanduQuarterHours",
     "Asia/Kathmandu",
     2024,
     {"5:45", "6:45", "7:45", "8:45", "9:45"},
     "Hours: Asia/Kathmandu, UTC+05:45"},
    {"KolkataHalfHours",
     "Asia/Kolkata",
     2024,
     {"5:30", "6:30", "7:30", "8:30", "9:30"},
     "Hours: Asia/Kolkata, UTC+05:30"},
    {"StJohnsHalfHours",
     "America/St_Johns",
     2024,
     {"21:30", "22:30", "23:30", "0:30", "1:30"},
     "Hours: America/St_Johns, UTC-02:30"},
    {"DarwinHalfHours",
     "Australia/Darwin",
     2024,
     {"9:30", "10:30", "11:30", "12:30", "13:30"},
     "Hours: Australia/Darwin, UTC+09:30"},
    // Vienna's local mean time, 1:05:21 ahead of UT, rounded to the minute.
    {"ViennaLocalMeanTime1850",
     "Europe/Vienna",
     1850,
     {"1:05", "2:05", "3:05", "4:05", "5:05"},
     "Hours: Europe/Vienna, UTC+01:05:21"},
};
INSTANTIATE_TEST_SUITE_P(Table, HoursTest, ::testing::ValuesIn(kHours),
                         [](const auto& info) { return std::string(info.param.name); });

// Five identical paths: each hour has four places beside its dot, so a fifth label there
// overlaps and is left out; no two labels placed overlap.
TEST(HourLabelsTest, OverlappingLabelsAreLeftOut) {
    const std::vector<ChartPath> paths(5, WorkedPath());
    const ChartOptions options;
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options);
    const std::vector<HourLabel> labels = PlaceHourLabels(paths, layout, options);
    EXPECT_EQ(labels.size(), 8u);
    const QFontMetricsF metrics(layout.hourFont);
    std::vector<QRectF> boxes;
    for (const HourLabel& label : labels) {
        boxes.emplace_back(label.baseline.x(), label.baseline.y() - metrics.ascent(),
                           metrics.horizontalAdvance(label.text),
                           metrics.ascent() + metrics.descent());
    }
    for (std::size_t i = 0; i < boxes.size(); ++i) {
        for (std::size_t j = i + 1; j < boxes.size(); ++j) {
            EXPECT_FALSE(boxes[i].intersects(boxes[j])) << i << " and " << j;
        }
    }
}

// The largest path the checks admit (interval 0.1 h over 9999 h) stays a usable SVG file: its line
// merged to the pixel grid, no dots.
TEST_F(ChartFileTest, LargestPathSvgStaysSmall) {
    const std::vector<ChartPath> paths{ComputedPath(48.25, 2024, 1, 1, 0.1, 9999)};
    ASSERT_GE(paths[0].steps.size(), 99990u);
    const QByteArray svg = svgOf(paths, ChartOptions());
    EXPECT_LE(svg.size(), 2 * 1000 * 1000);
    EXPECT_EQ(SvgDots(svg).size(), 1u) << "the legend's dot only";
}

// The PNG is the chart at its size, white paper, with the worked dot in the first path's colour.
TEST(ChartPngTest, IsTheChartAtItsSize) {
    const std::vector<ChartPath> paths{WorkedPath()};
    const ChartOptions options;
    const QImage image =
        QImage::fromData(RenderChart(ChartFormat::Png, 1600, paths, options), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), ChartSize(1600, paths, options));
    EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    EXPECT_EQ(image.pixel(0, image.height() - 1), qRgb(255, 255, 255));
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options);
    const QPoint dot = layout.at(150.711462, 59.748454).toPoint();
    EXPECT_EQ(image.pixel(dot), PathColour(0).rgb());
}

TEST(ChartFormatTest, ByTheEndingInAnyCase) {
    EXPECT_EQ(ChartFormatOf(QStringLiteral("a.svg")), ChartFormat::Svg);
    EXPECT_EQ(ChartFormatOf(QStringLiteral("A.SVG")), ChartFormat::Svg);
    EXPECT_EQ(ChartFormatOf(QStringLiteral("dir.png/a.Png")), ChartFormat::Png);
    EXPECT_EQ(ChartFormatOf(QStringLiteral("a.jpg")), std::nullopt);
    EXPECT_EQ(ChartFormatOf(QStringLiteral("svg")), std::nullopt);
}

}  // namespace
}  // namespace tavrino::chart
