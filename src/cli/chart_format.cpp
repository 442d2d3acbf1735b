// Apart from the chart's painting: the program asks for the format before it loads the module
// that paints (drawn_outputs_loader.cpp).

#include "cli/drawn_outputs.h"

namespace tavrino::cli {

chart::ChartFormat ChartFormatOf(const PathOptions& options) {
    if (options.chartFormat) {
        return *options.chartFormat == u"svg" ? chart::ChartFormat::Svg : chart::ChartFormat::Png;
    }
    return *chart::ChartFormatOf(*options.chart);
}

}  // namespace tavrino::cli
