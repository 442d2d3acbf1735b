// The chart of the hours of direct sun: columns as tall as their hours, dates or months along
// the bottom, and the files at their size.

#include "chart/sun_hours_chart.h"

#include <gtest/gtest.h>
#include <QImage>

#include "chart/chart_painter.h"
#include "support/svg_checks.h"

namespace tavrino::chart {
namespace {

using testing::SvgTexts;

SunHoursChart ChartOf(std::vector<SunHoursDay> days) {
    SunHoursChart chart;
    chart.days = std::move(days);
    chart.place = QStringLiteral("48.25° N, 16.33° E");
    chart.skyline = true;
    chart.skylineNote = QStringLiteral("Skyline: town.txt");
    chart.daysNote = QStringLiteral("Days: UT");
    return chart;
}

// Every day of a year, 8 to 16 hours long, the sun in view for three quarters of it.
SunHoursChart YearOf(int year) {
    std::vector<SunHoursDay> days;
    for (QDate d(year, 1, 1); d.year() == year; d = d.addDays(1)) {
        const double day = 720 - 240 * std::cos((d.dayOfYear() + 10) * 2 * M_PI / 365.25);
        days.push_back({d, day * 0.75, day});
    }
    return ChartOf(days);
}

// The longest run of pixels in column x that match.
template <typename Match>
int TallestRun(const QImage& image, int x, Match match) {
    int tallest = 0;
    int run = 0;
    for (int y = 0; y < image.height(); ++y) {
        run = match(image.pixel(x, y)) ? run + 1 : 0;
        tallest = std::max(tallest, run);
    }
    return tallest;
}

// Two dates, so the columns stand side by side: the pale day on the left of each date's slot,
// the sun on the right. The sun's column is as tall as its share of the 24 hours the day's
// column of 24 hours spans.
TEST(SunHoursChart, ColumnsAreAsTallAsTheirHours) {
    const SunHoursChart chart =
        ChartOf({{QDate(2024, 6, 21), 720, 1440}, {QDate(2024, 12, 21), 180, 360}});
    const QImage image =
        QImage::fromData(RenderSunHoursChart(ChartFormat::Png, 1600, chart), "PNG");
    ASSERT_FALSE(image.isNull());
    EXPECT_EQ(image.size(), SunHoursChartSize(1600));
    const QRgb sun = PathColour(4).rgb();
    const auto isSun = [&](QRgb p) { return p == sun; };
    const auto isDay = [](QRgb p) { return qBlue(p) > qRed(p) + 30; };
    // Each date's columns, found by their colour above the footnotes and the legend (whose
    // swatches share the colours): 20 pixels inside each column's left edge.
    int sunX[2] = {-1, -1};
    int dayX[2] = {-1, -1};
    int found = 0;
    const int plotRows = image.height() * 85 / 100;
    for (int x = 0; x < image.width(); ++x) {
        const int column = x < image.width() / 2 ? 0 : 1;
        for (int y = 0; y < plotRows; ++y) {
            if (isSun(image.pixel(x, y)) && sunX[column] < 0) {
                sunX[column] = x + 20;
                ++found;
            }
            if (isDay(image.pixel(x, y)) && dayX[column] < 0) {
                dayX[column] = x + 20;
            }
        }
    }
    ASSERT_EQ(found, 2);
    const int full = TallestRun(image, dayX[0], isDay);  // 24 hours
    EXPECT_GT(full, 300);
    EXPECT_NEAR(TallestRun(image, sunX[0], isSun), full / 2.0, 2);
    EXPECT_NEAR(TallestRun(image, dayX[1], isDay), full / 4.0, 2);
    EXPECT_NEAR(TallestRun(image, sunX[1], isSun), full / 8.0, 2);
    EXPECT_LT(dayX[0], sunX[0]);  // the day beside the sun, on its left
}

struct AxisCase {
    const char* name;
    SunHoursChart chart;
    std::vector<const char*> shown;
    std::vector<const char*> absent;
};

class SunHoursAxisTest : public ::testing::TestWithParam<AxisCase> {};

TEST_P(SunHoursAxisTest, LabelsTheDatesOrTheMonths) {
    const AxisCase& c = GetParam();
    const QStringList texts = SvgTexts(RenderSunHoursChart(ChartFormat::Svg, 1600, c.chart));
    for (const char* text : c.shown) {
        EXPECT_TRUE(texts.contains(QString::fromUtf8(text))) << text << "\n"
                                                             << texts.join(u'|').toStdString();
    }
    for (const char* text : c.absent) {
        EXPECT_FALSE(texts.contains(QString::fromUtf8(text))) << text;
    }
}

std::vector<SunHoursDay> TwentyFirsts() {
    std::vector<SunHoursDay> days;
    for (int month = 1; month <= 12; ++month) {
        days.push_back({QDate(2024, month, 21), 500, 700});
    }
    return days;
}

const AxisCase kAxes[] = {
    {"AYearHasItsMonths",
     YearOf(2024),
     {"Jan 2024", "Feb", "Jun", "Dec", "24 h", "0 h", "Hours of direct sun at 48.25° N, 16.33° E",
      "Skyline: town.txt", "Days: UT", "direct sun over the skyline"},
     {"21 Jan", "26 h"}},
    {"TwelveDatesAreDated", ChartOf(TwentyFirsts()), {"21 Jan", "21 Jun", "21 Dec"}, {"Feb"}},
    {"DatesOfTwoYearsShowTheYear",
     ChartOf({{QDate(2024, 12, 21), 300, 500}, {QDate(2025, 6, 21), 900, 960}}),
     {"21 Dec 2024", "21 Jun 2025"},
     {}},
    // Three years of days: where "Jan 2025" has no room, the year alone names each.
    {"ThreeYearsNameEachYear",
     [] {
         SunHoursChart chart = YearOf(2024);
         for (const int year : {2025, 2026}) {
             const SunHoursChart more = YearOf(year);
             chart.days.insert(chart.days.end(), more.days.begin(), more.days.end());
         }
         return chart;
     }(),
     {"2024", "2025", "2026", "Feb", "Dec"},
     {}},
    // A local day of 25 hours with the sun up all of it: the hours reach past 24.
    {"ALongDayRaisesTheTop", ChartOf({{QDate(2024, 10, 27), 1500, 1500}}), {"26 h"}, {"28 h"}},
};
INSTANTIATE_TEST_SUITE_P(Table, SunHoursAxisTest, ::testing::ValuesIn(kAxes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SunHoursChart, HeightFollowsTheWidthAlone) {
    for (const int width : {800, 2400}) {
        const QImage image =
            QImage::fromData(RenderSunHoursChart(ChartFormat::Png, width, YearOf(2023)), "PNG");
        EXPECT_EQ(image.size(), SunHoursChartSize(width)) << width;
        EXPECT_EQ(image.pixel(0, 0), qRgb(255, 255, 255));
    }
    EXPECT_EQ(SunHoursChartSize(1600), SunHoursChartSize(1600));
    EXPECT_GT(SunHoursChartSize(2400).height(), SunHoursChartSize(800).height());
    // No dates: the grid and the texts alone, nothing divided by zero.
    EXPECT_FALSE(RenderSunHoursChart(ChartFormat::Svg, 800, ChartOf({})).isEmpty());
}

}  // namespace
}  // namespace tavrino::chart
