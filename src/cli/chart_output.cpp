#include "cli/chart_output.h"

#include <vector>

#include <QGuiApplication>

#include "chart/chart_file.h"
#include "sky/angles.h"
#include "sky/calendar.h"

namespace tavrino::cli {
namespace {

// The paths as the chart takes them: every point's instant and position in degrees.
std::vector<chart::ChartPath> chartPaths(const PathOptions& options, const CheckedPaths& checked) {
    constexpr double kDegreesPerRadian = 180 / sky::Pi;
    std::vector<chart::ChartPath> paths;
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        const drawing::SunPath& sunPath = checked.paths[i];
        const drawing::DrawValues& values = checked.values[i];
        chart::ChartPath& path = paths.emplace_back();
        path.longitudeDeg = values.longitude;
        path.latitudeDeg = values.latitude;
        const sky::DayCount count = DayCountOf(options);
        const sky::CalendarMoment start = sky::StepMoment(sunPath.start, count);
        path.start = QStringLiteral("%1-%2-%3 %4:%5")
                         .arg(start.year, 4, 10, QLatin1Char('0'))
                         .arg(start.month, 2, 10, QLatin1Char('0'))
                         .arg(start.day, 2, 10, QLatin1Char('0'))
                         .arg(start.hour, 2, 10, QLatin1Char('0'))
                         .arg(start.minute, 2, 10, QLatin1Char('0'));
        path.intervalHours = values.interval;
        path.durationHours = values.duration;
        WalkPath(options, checked, i, [&path, count](double counter, const sky::SkyPoint& point) {
            path.steps.push_back({sky::InstantSeconds(counter, count) + sky::kUnixSecondsAt2000,
                                  point.Azimuth * kDegreesPerRadian,
                                  point.Altitude * kDegreesPerRadian});
            return true;
        });
    }
    return paths;
}

chart::ChartFormat formatOf(const PathOptions& options) {
    if (options.chartFormat) {
        return *options.chartFormat == u"svg" ? chart::ChartFormat::Svg : chart::ChartFormat::Png;
    }
    return *chart::ChartFormatOf(*options.chart);  // the reading refused any other ending
}

}  // namespace

std::optional<QString> SaveChartOfPaths(const PathOptions& options, const CheckedPaths& checked) {
    // Texts need fonts, and fonts need Qt's application object (main makes one for --chart).
    if (QGuiApplication::instance() == nullptr) {
        return QStringLiteral("Cannot write %1: no fonts without an application object")
            .arg(*options.chart);
    }
    chart::ChartOptions chartOptions;
    chartOptions.range =
        options.aboveHorizon ? chart::ChartRange::AboveHorizon : chart::ChartRange::WholeSky;
    if (checked.zone) {
        chartOptions.zone = *checked.zone;
    }
    return chart::SaveChart(*options.chart, formatOf(options), checked.chartWidth,
                            chartPaths(options, checked), chartOptions);
}

}  // namespace tavrino::cli
