// What makes a chart read in every case: no label covers another, the date curves are told
// apart and named, the legend stays within bounds, and a path that never rises says so.

#include <algorithm>

#include <gtest/gtest.h>
#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "chart/chart_file.h"
#include "chart/chart_labels.h"
#include "chart/chart_layout.h"
#include "chart/chart_painter.h"
#include "chart_fixture.h"
#include "sample_paths.h"
#include "support/svg_checks.h"

namespace tavrino::chart {
namespace {

using test::ChartFileTest;
using test::ComputedPath;
using test::SvgDotBoxes;
using test::SvgTextBoxes;
using test::SvgTexts;

// The 21st of every month of 2024 at 48.25 N, hourly, as --monthly makes them.
std::vector<ChartPath> Monthly(double latitude = 48.25) {
    std::vector<ChartPath> paths;
    for (int month = 1; month <= 12; ++month) {
        paths.push_back(ComputedPath(latitude, 2024, month, 21, 1, 24));
    }
    return paths;
}

bool IsName(const QString& text) {
    static const QStringList bands = {
        QStringLiteral("civil twilight"), QStringLiteral("nautical twilight"),
        QStringLiteral("astronomical twilight"), QStringLiteral("night")};
    static const QRegularExpression date(QStringLiteral("^\\d+ [A-Z][a-z][a-z]$"));
    return bands.contains(text) || date.match(text).hasMatch();
}

// Wider than any path's dot (15 pixels across at the widest chart), narrower than any ring.
constexpr double kLargestDot = 40;

// No two texts of the SVG cover each other, and no band's or curve's name covers a dot.
void ExpectNothingCovered(const QByteArray& svg) {
    const std::vector<test::SvgText> texts = SvgTextBoxes(svg);
    ASSERT_FALSE(texts.empty());
    for (std::size_t i = 0; i < texts.size(); ++i) {
        for (std::size_t j = i + 1; j < texts.size(); ++j) {
            EXPECT_FALSE(texts[i].box.intersects(texts[j].box))
                << '"' << texts[i].text.toStdString() << "\" and \"" << texts[j].text.toStdString()
                << '"';
        }
        if (!IsName(texts[i].text)) {
            continue;
        }
        for (const QRectF& dot : SvgDotBoxes(svg)) {
            if (dot.width() >= kLargestDot) {
                continue;  // a ring of a round chart's grid
            }
            EXPECT_FALSE(texts[i].box.intersects(dot))
                << '"' << texts[i].text.toStdString() << "\" over the dot at " << dot.center().x()
                << "," << dot.center().y();
        }
    }
}

struct PaperCase {
    const char* name;
    std::vector<ChartPath> paths;
    ChartRange range;
    const char* zone;
    int width;
    sky::Projection projection = sky::Projection::Panorama;
};

class PaperLabelsTest : public ChartFileTest, public ::testing::WithParamInterface<PaperCase> {};

TEST_P(PaperLabelsTest, NoLabelCoversAnother) {
    const PaperCase& c = GetParam();
    ChartOptions options;
    options.range = c.range;
    options.zone = QTimeZone(c.zone);
    options.projection = c.projection;
    ExpectNothingCovered(svgOf(c.paths, options, c.width));
}

const PaperCase kPaper[] = {
    // The sun stays in the twilight bands all day, under their names at the south.
    {"PolarDecember", {ComputedPath(78, 2024, 12, 21, 1, 24)}, ChartRange::WholeSky, "UTC", 1600},
    {"PolarDecemberNarrow",
     {ComputedPath(78, 2024, 12, 21, 0.5, 24)},
     ChartRange::WholeSky,
     "UTC",
     800},
    {"MonthlyVienna", Monthly(), ChartRange::WholeSky, "Europe/Vienna", 1600},
    {"MonthlyAboveHorizon", Monthly(), ChartRange::AboveHorizon, "Europe/Vienna", 1600},
    {"MonthlyTropicNarrow", Monthly(10), ChartRange::WholeSky, "Asia/Kolkata", 800},
    {"MonthlyPolar", Monthly(), ChartRange::AboveHorizon, "Europe/Vienna", 1600,
     sky::Projection::Polar},
    {"MonthlyStereographicNarrow", Monthly(), ChartRange::AboveHorizon, "Europe/Vienna", 800,
     sky::Projection::Stereographic},
    {"ArcticStereographic", Monthly(70), ChartRange::AboveHorizon, "UTC", 1600,
     sky::Projection::Stereographic},
};
INSTANTIATE_TEST_SUITE_P(Table, PaperLabelsTest, ::testing::ValuesIn(kPaper),
                         [](const auto& info) { return std::string(info.param.name); });

// The window's overlay: 600 x 300 units of Picture2 at any screen scale. The hours of the
// night lie near north, at both edges, where the altitudes are labelled.
TEST(OverlayLabelsTest, HoursStayClearOfTheAltitudes) {
    for (const double latitude : {48.25, 65.0, 10.0}) {
        std::vector<ChartPath> paths;
        for (const int month : {3, 6, 9, 12}) {
            paths.push_back(ComputedPath(latitude, 2024, month, 21, 0.25, 24));
        }
        ChartOptions options;
        options.look = ChartLook::Overlay;
        options.lines = false;
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        QSvgGenerator svg;
        svg.setOutputDevice(&buffer);
        svg.setSize(QSize(600, 300));
        QPainter painter(&svg);
        PaintChart(painter, QRectF(0, 0, 600, 300), paths, options);
        painter.end();
        SCOPED_TRACE(latitude);
        const QByteArray bytes = buffer.data();
        EXPECT_GT(SvgTexts(bytes).size(), 40) << "hours and axes";
        ExpectNothingCovered(bytes);
    }
}

// February and October, January and November, ...: each mirror pair differs in colour and in
// line style, so that two curves that lie close are told apart.
TEST(PathLooksTest, MirrorMonthsDiffer) {
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), Monthly(), ChartOptions());
    for (int first = 0; first < 5; ++first) {
        const int mirror = 10 - first;
        SCOPED_TRACE(::testing::Message() << "months " << first + 1 << " and " << mirror + 1);
        EXPECT_NE(PathColour(first), PathColour(mirror));
        EXPECT_NE(PathPen(first, layout).style(), PathPen(mirror, layout).style());
    }
    for (int i = 0; i < 12; ++i) {
        for (int j = i + 1; j < 12; ++j) {
            EXPECT_FALSE(PathColour(i) == PathColour(j) &&
                         PathPen(i, layout).style() == PathPen(j, layout).style())
                << i << " and " << j << " look alike";
        }
    }
}

// Each date curve is named at the end of its line in its own colour, where the name fits.
TEST_F(ChartFileTest, DateCurvesAreNamedAtTheirEnds) {
    ChartOptions options;
    options.range = ChartRange::AboveHorizon;
    const std::vector<ChartPath> paths = Monthly();
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options);
    const ChartLabels labels = PlaceLabels(paths, layout, options);
    EXPECT_GE(labels.names.size(), 8u) << "most of the twelve fit";
    for (const PlacedText& name : labels.names) {
        EXPECT_EQ(name.text, CurveName(paths[static_cast<std::size_t>(name.path)]));
    }
    const QStringList texts = SvgTexts(svgOf(paths, options));
    EXPECT_TRUE(texts.contains(QStringLiteral("21 Jun")) || texts.contains("21 Dec"));
    EXPECT_EQ(CurveName(paths[1]), QStringLiteral("21 Feb"));

    // A single path is named by the title and legend alone.
    EXPECT_TRUE(PlaceLabels({paths[5]}, layout, options).names.empty());
}

// 500 paths at the widest chart: the legend stops at the plot's height and counts the rest.
TEST(LegendTest, HeightIsBounded) {
    for (const int width : {800, 1600, 8000}) {
        const std::vector<ChartPath> paths(500, test::WorkedPath());
        ChartOptions options;
        const ChartLayout layout = LayoutChart(QRectF(0, 0, width, 0), paths, options);
        SCOPED_TRACE(width);
        EXPECT_LE(layout.legend.height(), layout.plot.height() + layout.legendRowHeight);
        EXPECT_LE(ChartSize(width, paths, options).height(), 3 * layout.plot.height());
        ASSERT_GT(layout.legendMore, 0);
        EXPECT_EQ(layout.legendTexts.back(),
                  QStringLiteral("and %1 more paths").arg(layout.legendMore));
        EXPECT_EQ(layout.legendTexts.size() - 1 + layout.legendMore, 500u);
    }
    // Twelve paths keep every entry.
    const ChartLayout monthlyLayout = LayoutChart(QRectF(0, 0, 800, 0), Monthly(), ChartOptions());
    EXPECT_EQ(monthlyLayout.legendTexts.size(), 12u);
    EXPECT_EQ(monthlyLayout.legendMore, 0);
}

// Above the horizon at 78 N in December nothing is drawn: the legend says why.
TEST_F(ChartFileTest, PathThatNeverRisesSaysSo) {
    ChartOptions options;
    options.range = ChartRange::AboveHorizon;
    const std::vector<ChartPath> paths{ComputedPath(78, 2024, 12, 21, 1, 24),
                                       ComputedPath(48.25, 2024, 12, 21, 1, 24)};
    const QStringList texts = SvgTexts(svgOf(paths, options));
    const auto says = [&](int index) {
        return std::any_of(texts.begin(), texts.end(), [&](const QString& t) {
            const ChartPath& path = paths[static_cast<std::size_t>(index)];
            return t.contains(PlaceText(path.latitudeDeg, path.longitudeDeg)) &&
                   t.contains(QStringLiteral("below the horizon all day"));
        });
    };
    EXPECT_TRUE(says(0));
    EXPECT_FALSE(says(1)) << "Vienna's sun rises";
    // On the whole sky the path is drawn, and the legend says nothing of it.
    const QStringList whole = SvgTexts(svgOf(paths, ChartOptions()));
    EXPECT_FALSE(whole.join(u'\n').contains(QStringLiteral("below the horizon")));
}

}  // namespace
}  // namespace tavrino::chart
