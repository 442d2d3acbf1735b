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
#include "drawing/drawn_path.h"

namespace tavrino::cli {
namespace {

using namespace Qt::Literals::StringLiterals;

// The paths as the chart takes them, through the same record of a drawn path as the window's.
std::vector<chart::ChartPath> ChartPaths(const Run& run) {
    std::vector<chart::ChartPath> paths;
    for (std::size_t i = 0; i < run.size(); ++i) {
        drawing::DrawnPath drawn{drawing::PathHeaderOf(run.paths()[i].values, run.dayCount()), {}};
        const PathPoints points = run.points(i);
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
chart::SunHoursChart SunHoursOf(const Run& run) {
    chart::SunHoursChart chart;
    bool onePlace = true;
    const drawing::DrawValues* first = run.size() > 0 ? &run.paths()[0].values : nullptr;
    for (std::size_t i = 0; i < run.size(); ++i) {
        const drawing::DrawValues& v = run.paths()[i].values;
        chart::SunHoursDay d;
        d.date = QDate(static_cast<int>(v.year), static_cast<int>(v.month),
                       static_cast<int>(v.dayOfMonth));
        d.directMinutes = run.directSun(i).minutes();
        d.dayMinutes = run.horizon() ? run.dayLength(i).minutes() : d.directMinutes;
        chart.days.push_back(d);
        onePlace = onePlace && v.latitude == first->latitude && v.longitude == first->longitude;
    }
    if (onePlace && first != nullptr) {
        chart.place = chart::PlaceText(first->latitude, first->longitude);
    }
    const PathOptions& options = run.options();
    chart.skyline = run.horizon().has_value();
    chart.skylineNote =
        run.horizon() ? QStringLiteral("Skyline: %1").arg(QFileInfo(*options.horizon).fileName())
                      : QStringLiteral("Level horizon");
    if (options.observerHeight) {
        chart.skylineNote += QStringLiteral(", seen from %1 m").arg(*options.observerHeight);
    }
    chart.daysNote =
        QStringLiteral("Days: %1").arg(run.zone() ? QString::fromUtf8(run.zone()->id()) : u"UT"_s);
    return chart;
}

}  // namespace

std::optional<QString> SaveChartOfPaths(const Run& run, chart::PictureRenderer render) {
    const PathOptions& options = run.options();
    // Texts need fonts, and fonts need Qt's application object (tavrino-path's drawing module
    // makes one for the chart).
    if (QGuiApplication::instance() == nullptr) {
        return QStringLiteral("Cannot write %1: no fonts without an application object")
            .arg(*options.chart);
    }
    if (options.sunHours) {
        return chart::SaveSunHoursChart(*options.chart, ChartFormatOf(options), run.chartWidth(),
                                        SunHoursOf(run), render);
    }
    chart::ChartOptions chartOptions;
    chartOptions.range =
        options.aboveHorizon ? chart::ChartRange::AboveHorizon : chart::ChartRange::WholeSky;
    if (options.projection) {
        chartOptions.projection = *chart::ProjectionNamed(*options.projection);  // a choice
    }
    if (run.zone()) {
        chartOptions.zone = *run.zone();
    }
    chartOptions.horizon = run.horizon();  // the skyline as the observer sees it
    if (options.backdrop) {
        chartOptions.backdrop = run.picture();
    }
    // Hour lines keep one offset all year, and the dots' hours follow them so that every dot
    // sits on the line of its hour.
    if (options.solarTime) {
        chartOptions.time = chart::ChartTime::Solar;
    } else if (options.hourLines) {
        chartOptions.time = chart::ChartTime::Standard;
    }
    const std::vector<chart::ChartPath> paths = ChartPaths(run);
    if (options.hourLines && !paths.empty()) {
        chartOptions.hourLines = chart::HourLinesOfChart(
            paths, chartOptions, run.geometricSun(0, sky::DayCount::Elapsed), options.refraction);
    }
    return chart::SaveChart(*options.chart, ChartFormatOf(options), run.chartWidth(), paths,
                            chartOptions, render);
}

}  // namespace tavrino::cli
