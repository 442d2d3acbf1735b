#include "cli/chart_output.h"

#include <vector>

#include <QGuiApplication>

#include "chart/chart_adapter.h"
#include "chart/chart_layout.h"
#include "cli/drawn_outputs.h"
#include "drawing/drawn_path.h"

namespace tavrino::cli {
namespace {

// The paths as the chart takes them, through the same record of a drawn path as the window's.
std::vector<chart::ChartPath> chartPaths(const PathOptions& options, const CheckedPaths& checked) {
    std::vector<chart::ChartPath> paths;
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        drawing::DrawnPath drawn{drawing::PathHeaderOf(checked.values[i], DayCountOf(options)), {}};
        WalkPath(options, checked, i, [&drawn](double counter, const sky::SkyPoint& point) {
            drawn.steps.push_back({counter, point});
            return true;
        });
        paths.push_back(chart::ChartPathOf(drawn));
    }
    return paths;
}

}  // namespace

std::optional<QString> SaveChartOfPaths(const PathOptions& options, const CheckedPaths& checked,
                                        ChartSaver save) {
    // Texts need fonts, and fonts need Qt's application object (tavrino-path's drawing module
    // makes one for the chart).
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
    return save(*options.chart, ChartFormatOf(options), checked.chartWidth,
                chartPaths(options, checked), chartOptions);
}

}  // namespace tavrino::cli
