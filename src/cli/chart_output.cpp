#include "cli/chart_output.h"

#include <vector>

#include <QGuiApplication>

#include "chart/chart_adapter.h"
#include "chart/chart_file.h"
#include "chart/chart_layout.h"
#include "drawing/drawn_path.h"

namespace tavrino::cli {
namespace {

// The paths as the chart takes them, through the same record of a drawn path as the window's.
std::vector<chart::ChartPath> chartPaths(const PathOptions& options, const CheckedPaths& checked) {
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
    if (options.projection) {
        chartOptions.projection = *chart::ProjectionNamed(*options.projection);  // a choice
    }
    if (checked.zone) {
        chartOptions.zone = *checked.zone;
    }
    return chart::SaveChart(*options.chart, formatOf(options), checked.chartWidth,
                            chartPaths(options, checked), chartOptions);
}

}  // namespace tavrino::cli
