// The hour lines of a chart: the analemma of a standard-time hour, dots on the lines of their
// hours, the clocks' readings and footnotes, and the lines on every projection.

#include <algorithm>
#include <cmath>

#include <gtest/gtest.h>
#include <QDateTime>

#include "chart/chart_clock.h"
#include "chart/chart_hour_lines.h"
#include "chart/chart_hours.h"
#include "chart/chart_layout.h"
#include "chart/chart_painter.h"
#include "chart/chart_paths.h"
#include "chart_fixture.h"
#include "sample_paths.h"
#include "sky/angles.h"
#include "sky/sun.h"

namespace tavrino::chart {
namespace {

using test::ChartFileTest;
using test::ComputedPath;
using test::ExpectHourLabels;
using test::SvgTextBoxes;

// The program's sun at the place of the sample paths, for days elapsed since 2000-01-01 12:00 UT.
sky::SunAtMoment ProgramSun(double latitudeDeg) {
    const double R = sky::Rads;
    return
        [lat = latitudeDeg * R, lon = 16.33 * R](double d) { return sky::SunAzAlt(d, lat, lon); };
}

std::vector<ChartPath> ViennaMonths(int year) {
    std::vector<ChartPath> paths;
    for (int month = 1; month <= 12; ++month) {
        paths.push_back(ComputedPath(48.25, year, month, 21, 1, 24));
    }
    return paths;
}

ChartOptions ViennaOptions(ChartTime time) {
    ChartOptions options;
    options.zone = QTimeZone("Europe/Vienna");
    options.time = time;
    return options;
}

const ChartHourLine& LineOf(const std::vector<ChartHourLine>& lines, int hour) {
    const auto it = std::find_if(lines.begin(), lines.end(),
                                 [&](const ChartHourLine& l) { return l.hour == hour; });
    EXPECT_NE(it, lines.end()) << "no line for " << hour;
    return *it;
}

// Whether the segments ab and cd cross (touching ends do not count).
bool Cross(const ChartStep& a, const ChartStep& b, const ChartStep& c, const ChartStep& d) {
    const auto side = [](const ChartStep& p, const ChartStep& q, const ChartStep& r) {
        return (q.azimuthDeg - p.azimuthDeg) * (r.altitudeDeg - p.altitudeDeg) -
               (q.altitudeDeg - p.altitudeDeg) * (r.azimuthDeg - p.azimuthDeg);
    };
    return side(a, b, c) * side(a, b, d) < 0 && side(c, d, a) * side(c, d, b) < 0;
}

// 13:00 in Vienna's standard time is 12:00 UT all year, summer too; joined in date order the
// sun's positions make a figure of eight that closes on itself: the altitude climbs from near
// the December solstice to near the June one and falls back, once each, and the curve crosses
// itself once.
TEST(ChartHourLinesTest, ViennaThirteenHundredIsAnAnalemma) {
    const std::vector<ChartPath> paths = ViennaMonths(2024);
    const ChartOptions options = ViennaOptions(ChartTime::Standard);
    const std::vector<ChartHourLine> lines =
        HourLinesOfChart(paths, options, ProgramSun(48.25), false);
    const ChartHourLine& line = LineOf(lines, 13);
    ASSERT_EQ(line.steps.size(), 367u);
    for (const ChartStep& step : line.steps) {
        ASSERT_EQ(step.utSeconds % 86400, 12 * 3600) << step.utSeconds;
    }
    const ChartStep& first = line.steps.front();
    const ChartStep& last = line.steps.back();
    EXPECT_LT(std::hypot(first.azimuthDeg - last.azimuthDeg, first.altitudeDeg - last.altitudeDeg),
              0.3)
        << "closed";

    int turns = 0;
    const std::size_t n = line.steps.size() - 1;  // the last closes the figure on the first
    for (std::size_t i = 0; i < n; ++i) {
        const double before = line.steps[(i + n - 1) % n].altitudeDeg;
        const double here = line.steps[i].altitudeDeg;
        const double after = line.steps[i + 1].altitudeDeg;
        turns += (here - before) * (after - here) < 0 ? 1 : 0;
    }
    EXPECT_EQ(turns, 2) << "one highest and one lowest date";
    const auto dayOf = [&](const ChartStep& s) {
        return QDateTime::fromSecsSinceEpoch(s.utSeconds, QTimeZone::utc()).date();
    };
    EXPECT_LE(std::abs(dayOf(HighestStep(line)).daysTo(QDate(2024, 6, 20))), 7)
        << "highest near the June solstice";

    // The closed figure: each day to the next, the last back to the first.
    int crossings = 0;
    for (std::size_t i = 0; i < n; ++i) {
        for (std::size_t j = i + 2; j < n; ++j) {
            if (i == 0 && j == n - 1) {
                continue;  // neighbours across the new year
            }
            crossings +=
                Cross(line.steps[i], line.steps[i + 1], line.steps[j], line.steps[(j + 1) % n]);
        }
    }
    EXPECT_EQ(crossings, 1) << "a figure of eight";
}

// Every dot on a whole hour of the chart's clock lies on that hour's line, at the line's point of
// its date: in standard time in winter and summer alike.
TEST(ChartHourLinesTest, DotsSitOnTheLinesOfTheirHours) {
    const std::vector<ChartPath> paths = ViennaMonths(2024);
    for (const ChartOptions& options : {ViennaOptions(ChartTime::Standard), ChartOptions()}) {
        const std::vector<ChartHourLine> lines =
            HourLinesOfChart(paths, options, ProgramSun(48.25), false);
        ChartClock clock(options);
        int onLines = 0;
        for (const ChartPath& path : paths) {
            for (const ChartStep& step : path.steps) {
                const qint64 reading = clock.readingAt(path, step);
                if (step.altitudeDeg <= 0 || reading % 3600 != 0) {
                    continue;
                }
                const ChartHourLine& line = LineOf(lines, static_cast<int>(reading / 3600 % 24));
                const auto same =
                    std::find_if(line.steps.begin(), line.steps.end(),
                                 [&](const ChartStep& s) { return s.utSeconds == step.utSeconds; });
                ASSERT_NE(same, line.steps.end()) << path.start.toStdString();
                EXPECT_NEAR(same->azimuthDeg, step.azimuthDeg, 1e-4);
                EXPECT_NEAR(same->altitudeDeg, step.altitudeDeg, 1e-4);
                ++onLines;
            }
        }
        EXPECT_GT(onLines, 12 * 8);
    }
}

// The solar clock read at the points of the solar hour lines gives their hours to the second:
// the clock's reading from a position and the lines' search for a position agree.
TEST(ChartHourLinesTest, SolarClockReadsTheSolarLines) {
    for (const double latitude : {48.25, -33.87, 69.65}) {
        std::vector<ChartPath> paths{ComputedPath(latitude, 2024, 6, 21, 1, 24)};
        const ChartOptions options = ViennaOptions(ChartTime::Solar);
        ChartClock clock(options);
        for (const ChartHourLine& line :
             HourLinesOfChart(paths, options, ProgramSun(latitude), false)) {
            for (const ChartStep& step : line.steps) {
                const qint64 ofDay = (clock.readingAt(paths[0], step) % 86400 + 86400) % 86400;
                EXPECT_NEAR(static_cast<double>(ofDay), line.hour * 3600.0, 2)
                    << latitude << " at " << step.utSeconds;
            }
        }
    }
}

struct ClockCase {
    const char* name;
    ChartTime time;
    const char* zone;
    std::vector<const char*> hours;
    const char* note;
};

class ClockTest : public ::testing::TestWithParam<ClockCase> {};

// 2024-03-31 from 00:00 UT, hourly, at Vienna: summer time begins at 01:00 UT, which the zone's
// own time shows and its standard time does not; apparent solar time runs 1:01 ahead of UT
// there that day (the longitude's 1:05, less the equation of time's 4 minutes).
TEST_P(ClockTest, LabelsAndNote) {
    const ClockCase& c = GetParam();
    const std::vector<ChartPath> paths{ComputedPath(48.25, 2024, 3, 31, 1, 4)};
    ChartOptions options;
    options.zone = QTimeZone(c.zone);
    options.time = c.time;
    ExpectHourLabels(paths, options, c.hours, c.note);
}

const ClockCase kClocks[] = {
    {"ZoneTime",
     ChartTime::Zone,
     "Europe/Vienna",
     {"1", "3", "4", "5", "6"},
     "Hours: Europe/Vienna, UTC+01:00/+02:00"},
    {"StandardTime",
     ChartTime::Standard,
     "Europe/Vienna",
     {"1", "2", "3", "4", "5"},
     "Hours: Europe/Vienna, standard time, UTC+01:00"},
    {"StandardTimeOfUniversal", ChartTime::Standard, "UTC", {"0", "1", "2", "3", "4"}, "Hours: UT"},
    {"SolarTime",
     ChartTime::Solar,
     "Europe/Vienna",
     {"1:01", "2:01", "3:01", "4:01", "5:01"},
     "Hours: apparent solar time"},
    {"SolarTimeWithoutZone",
     ChartTime::Solar,
     "UTC",
     {"1:01", "2:01", "3:01", "4:01", "5:01"},
     "Hours: apparent solar time"},
};
INSTANTIATE_TEST_SUITE_P(Table, ClockTest, ::testing::ValuesIn(kClocks),
                         [](const auto& info) { return std::string(info.param.name); });

struct ProjectionCase {
    const char* name;
    sky::Projection projection;
    ChartRange range;
};

class HourLinesChartTest : public ChartFileTest,
                           public ::testing::WithParamInterface<ProjectionCase> {};

// The monthly chart with solar hour lines on each projection: a valid SVG (the fixture asks
// xmllint) whose noon line is labelled on the meridian, with the footnote of its clock; the
// lines run below the horizon on the whole sky only.
TEST_P(HourLinesChartTest, SolarLinesOnEveryProjection) {
    const ProjectionCase& c = GetParam();
    const std::vector<ChartPath> paths = ViennaMonths(2024);
    ChartOptions options = ViennaOptions(ChartTime::Solar);
    options.projection = c.projection;
    options.range = c.range;
    options.hourLines = HourLinesOfChart(paths, options, ProgramSun(48.25), false);
    ASSERT_EQ(options.hourLines.size(), 15u) << "5:00 to 19:00";
    const QByteArray svg = svgOf(paths, options);
    const ChartLayout layout = LayoutChart(QRectF(0, 0, 1600, 0), paths, options);

    const auto texts = SvgTextBoxes(svg);
    const auto noon =
        std::find_if(texts.begin(), texts.end(), [](const auto& t) { return t.text == u"12"; });
    ASSERT_NE(noon, texts.end());
    const QPointF top = layout.at(180, HighestStep(LineOf(options.hourLines, 12)).altitudeDeg);
    EXPECT_LT(std::hypot(noon->box.center().x() - top.x(), noon->box.center().y() - top.y()),
              2 * noon->box.height())
        << "beside the line's top";
    EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                            [](const auto& t) { return t.text == u"Hours: apparent solar time"; }));

    // Below the horizon: under its line on the panorama, outside its circle on a round chart.
    const QPointF centre = layout.plot.center();
    const auto belowHorizon = [&](const QPoint& p) {
        return layout.round() ? std::hypot(p.x() - centre.x(), p.y() - centre.y()) >
                                    layout.plot.width() / 2 + 1
                              : p.y() > layout.at(0, 0).y() + 1;
    };
    bool below = false;
    for (const ChartHourLine& line : options.hourLines) {
        for (const QPolygon& piece : PathLines(line.steps, layout)) {
            below = below || std::any_of(piece.begin(), piece.end(), belowHorizon);
        }
    }
    EXPECT_EQ(below, c.range == ChartRange::WholeSky);
}

const ProjectionCase kProjections[] = {
    {"PanoramaWholeSky", sky::Projection::Panorama, ChartRange::WholeSky},
    {"PanoramaAboveHorizon", sky::Projection::Panorama, ChartRange::AboveHorizon},
    {"Polar", sky::Projection::Polar, ChartRange::AboveHorizon},
    {"Stereographic", sky::Projection::Stereographic, ChartRange::AboveHorizon},
};
INSTANTIATE_TEST_SUITE_P(Table, HourLinesChartTest, ::testing::ValuesIn(kProjections),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::chart
