/*
 * Computes the curves that join the sun's positions at whole hours of the chart's clock, for the
 * place and starting year of the first path alone. The clock is reduced to solar time or one fixed
 * offset, the sky code works out the lines in elapsed days and radians, and the result is
 * converted to the chart's seconds and degrees.
 */
#include "chart/chart_hour_lines.h"

#include <algorithm>

#include <QDate>
#include <QDateTime>

#include "chart/chart_clock.h"
#include "sky/angles.h"
#include "sky/calendar.h"
#include "sky/hour_lines.h"
#include "sky/refraction.h"

namespace tavrino::chart {
namespace {

// Days elapsed since 2000-01-01 12:00 UT, as the sun takes them (sky::UnixSeconds goes back).
double ElapsedDaysOf(qint64 unixSeconds) {
    // Negative before day zero: 2000-01-01 00:00 UT gives -0.5.
    return static_cast<double>(unixSeconds - sky::kUnixSecondsAtDayZero) / sky::kSecondsPerDay;
}

sky::HourLineClock ClockOf(const ChartOptions& options, const QDate& midYear) {
    if (options.time == ChartTime::Solar) {
        return {sky::HourClock::Solar, 0};
    }
    const qint64 at = QDateTime(midYear, QTime(12, 0), QTimeZone::utc()).toSecsSinceEpoch();
    // One offset, read at noon UT on 1 July, serves the whole year, so a zone that changed its
    // standard time during the year still gets unbroken lines.
    return {sky::HourClock::Offset, StandardOffsetAt(options.zone, at)};
}

}  // namespace

std::vector<ChartHourLine> HourLinesOfChart(const std::vector<ChartPath>& paths,
                                            const ChartOptions& options,
                                            const sky::SunAtMoment& sunAt, bool refraction) {
    if (paths.empty() || paths.front().steps.empty()) {
        return {};
    }
    const ChartPath& first = paths.front();
    // The year is read in UT: a path starting at 00:00 on 1 January 2024 in a zone two hours ahead
    // begins at 22:00 UT on 31 December and gets the lines of 2023.
    const int year = QDateTime::fromSecsSinceEpoch(first.steps.front().utSeconds, QTimeZone::utc())
                         .date()
                         .year();
    const QDate newYear(year, 1, 1);
    const double yearStart =
        ElapsedDaysOf(QDateTime(newYear, QTime(0, 0), QTimeZone::utc()).toSecsSinceEpoch());
    const std::vector<sky::HourLine> lines =
        sky::HourLines(sunAt, yearStart, newYear.daysInYear(), first.latitudeDeg,
                       first.longitudeDeg, ClockOf(options, QDate(year, 7, 1)));
    std::vector<ChartHourLine> out;
    out.reserve(lines.size());
    for (const sky::HourLine& line : lines) {
        ChartHourLine& chartLine = out.emplace_back();
        chartLine.hour = line.hour;
        chartLine.steps.reserve(line.steps.size());
        for (const sky::HourLineStep& step : line.steps) {
            // Refraction is applied while the altitude is still in radians; the conversion to
            // degrees comes after.
            const double altitude =
                refraction ? sky::RefractedAltitude(step.point.Altitude) : step.point.Altitude;
            chartLine.steps.push_back({sky::UnixSeconds(step.days, sky::DayCount::Elapsed),
                                       sky::Wrap360(step.point.Azimuth * sky::kDegPerRad),
                                       altitude * sky::kDegPerRad});
        }
    }
    return out;
}

const ChartStep& HighestStep(const ChartHourLine& line) {
    // The result must refer into line.steps, not to a copy: PlaceHourLineLabels subtracts the
    // vector's start from its address to get the step's index.
    return *std::max_element(
        line.steps.begin(), line.steps.end(),
        [](const ChartStep& a, const ChartStep& b) { return a.altitudeDeg < b.altitudeDeg; });
}

}  // namespace tavrino::chart
