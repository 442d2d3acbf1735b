/*
 * Converts paths from the drawing's units to the chart's: azimuth and altitude go from radians to
 * degrees, and day numbers become Unix seconds or a start text. The header's longitude and
 * latitude are copied unconverted, so they must already be in degrees.
 */
#include "chart/chart_adapter.h"

#include "sky/angles.h"
#include "sky/calendar.h"

namespace tavrino::chart {
namespace {

// "2024-06-21 00:00": the minute of an instant, for the legend.
QString StartText(const sky::CalendarMoment& m) {
    // Every field is padded with zeros to a fixed width, so month 6 reads "06".
    return QStringLiteral("%1-%2-%3 %4:%5")
        .arg(m.year, 4, 10, QLatin1Char('0'))
        .arg(m.month, 2, 10, QLatin1Char('0'))
        .arg(m.day, 2, 10, QLatin1Char('0'))
        .arg(m.hour, 2, 10, QLatin1Char('0'))
        .arg(m.minute, 2, 10, QLatin1Char('0'));
}

}  // namespace

ChartPath ChartPathOf(const drawing::DrawnPath& drawn) {
    ChartPath path;
    const drawing::PathHeader& h = drawn.header;
    path.longitudeDeg = h.longitude;
    path.latitudeDeg = h.latitude;
    // front() needs at least one step; without any, start keeps its default value.
    if (!drawn.steps.empty()) {
        path.start = StartText(sky::StepMoment(drawn.steps.front().dayNumber, h.days));
    }
    path.intervalHours = h.intervalHours;
    path.durationHours = h.durationHours;
    path.steps.reserve(drawn.steps.size());
    // Order and count are kept, so chart step i is drawn step i.
    for (const drawing::DrawnStep& step : drawn.steps) {
        path.steps.push_back({sky::UnixSeconds(step.dayNumber, h.days),
                              step.position.Azimuth * sky::kDegPerRad,
                              step.position.Altitude * sky::kDegPerRad});
    }
    return path;
}

std::vector<ChartPath> ChartPathsOf(const std::vector<drawing::DrawnPath>& drawn) {
    std::vector<ChartPath> paths;
    paths.reserve(drawn.size());
    for (const drawing::DrawnPath& path : drawn) {
        paths.push_back(ChartPathOf(path));
    }
    return paths;
}

}  // namespace tavrino::chart
