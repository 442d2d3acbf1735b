#include "cli/chart_output.h"

#include <vector>

#include <QDate>
#include <QFileInfo>
#include <QGuiApplication>

#include "chart/chart_adapter.h"
#include "chart/chart_file.h"
#include "chart/chart_hour_lines.h"
#include "chart/chart_layout.h"
#include "chart/sun_hours_chart.h"
#include "cli/drawn_outputs.h"
#include "cli/path_day.h"
#include "cli/sun_hours_table.h"
#include "drawing/drawn_path.h"

namespace tavrino::cli {
namespace {

using namespace Qt::Literals::StringLiterals;

// The paths as the chart takes them, through the same record of a drawn path as the window's.
std::vector<chart::ChartPath> ChartPaths(const PathOptions& options, const CheckedPaths& checked) {
    std::vector<chart::ChartPath> paths;
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        drawing::DrawnPath drawn{drawing::PathHeaderOf(checked.values[i], DayCountOf(options)), {}};
        const PathPoints points = PointsOfPath(options, checked, i);
        drawn.steps.reserve(points.times.size());
        for (std::size_t k = 0; k < points.times.size(); ++k) {
            drawn.steps.push_back({points.times[k], points.positions[k]});
        }
        paths.push_back(chart::ChartPathOf(drawn));
    }
    return paths;
}

// Each path's hours of direct sun over the skyline in force and its day's length over the
// level horizon, on the day the table gives it.
chart::SunHoursChart SunHoursOf(const PathOptions& options, const CheckedPaths& checked) {
    std::optional<LocalTimeWriter> local = LocalTimeOf(checked, sky::DayCount::Elapsed);
    const sky::HorizonProfile skyline = SunHoursSkyline(checked);
    const sky::HorizonProfile level = LevelSkyline(checked);
    chart::SunHoursChart chart;
    bool onePlace = true;
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        const drawing::DrawValues& v = checked.values[i];
        const PathDay day = DayOfPath(options, checked, i, local ? &*local : nullptr);
        chart::SunHoursDay d;
        d.date = QDate(static_cast<int>(v.year), static_cast<int>(v.month),
                       static_cast<int>(v.dayOfMonth));
        d.directMinutes = DirectSunOfPath(options, checked, i, day, skyline).minutes();
        d.dayMinutes = checked.horizon ? DirectSunOfPath(options, checked, i, day, level).minutes()
                                       : d.directMinutes;
        chart.days.push_back(d);
        onePlace = onePlace && v.latitude == checked.values[0].latitude &&
                   v.longitude == checked.values[0].longitude;
    }
    if (onePlace && !checked.values.empty()) {
        chart.place = chart::PlaceText(checked.values[0].latitude, checked.values[0].longitude);
    }
    chart.skyline = checked.horizon.has_value();
    chart.skylineNote =
        checked.horizon ? QStringLiteral("Skyline: %1").arg(QFileInfo(*options.horizon).fileName())
                        : QStringLiteral("Level horizon");
    if (options.observerHeight) {
        chart.skylineNote += QStringLiteral(", seen from %1 m").arg(*options.observerHeight);
    }
    chart.daysNote = QStringLiteral("Days: %1")
                         .arg(checked.zone ? QString::fromUtf8(checked.zone->id()) : u"UT"_s);
    return chart;
}

}  // namespace

std::optional<QString> SaveChartOfPaths(const PathOptions& options, const CheckedPaths& checked,
                                        chart::PictureRenderer render) {
    // Texts need fonts, and fonts need Qt's application object (tavrino-path's drawing module
    // makes one for the chart).
    if (QGuiApplication::instance() == nullptr) {
        return QStringLiteral("Cannot write %1: no fonts without an application object")
            .arg(*options.chart);
    }
    if (options.sunHours) {
        return chart::SaveSunHoursChart(*options.chart, ChartFormatOf(options), checked.chartWidth,
                                        SunHoursOf(options, checked), render);
    }
    chart::ChartOptions chartOptions;
    chartOptions.range =
        options.aboveHorizon ? chart::ChartRange::AboveHorizon : chart::ChartRange::WholeSky;
    if (options.projection) {
        chartOptions.projection = *chart::ProjectionNamed(*options.projection);  // a choice
    }
    if (checked.zone) {
        chartOptions.zone = *checked.zone;
    }
    chartOptions.horizon = checked.horizon;  // the skyline as the observer sees it
    // Hour lines keep one offset all year, and the dots' hours follow them so that every dot
    // sits on the line of its hour.
    if (options.solarTime) {
        chartOptions.time = chart::ChartTime::Solar;
    } else if (options.hourLines) {
        chartOptions.time = chart::ChartTime::Standard;
    }
    const std::vector<chart::ChartPath> paths = ChartPaths(options, checked);
    if (options.hourLines && !paths.empty()) {
        chartOptions.hourLines = chart::HourLinesOfChart(
            paths, chartOptions, GeometricSun(options, checked, 0, sky::DayCount::Elapsed),
            options.refraction);
    }
    return chart::SaveChart(*options.chart, ChartFormatOf(options), checked.chartWidth, paths,
                            chartOptions, render);
}

}  // namespace tavrino::cli
