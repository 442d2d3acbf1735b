#pragma once

// --chart: the labelled chart of every path, as SVG or PNG.

#include <optional>
#include <vector>

#include <QString>

#include "chart/chart_data.h"
#include "chart/chart_file.h"
#include "cli/checked_paths.h"

namespace tavrino::cli {

// Saves a painted chart at path in format: chart::SaveChart, or one that writes fewer formats.
using ChartSaver = std::optional<QString> (*)(const QString& path, chart::ChartFormat format,
                                              int width, const std::vector<chart::ChartPath>& paths,
                                              const chart::ChartOptions& options);

// Paints the chart of every path at the checked width (hours in the --tz zone, the sky above
// the horizon only with --above-horizon) and saves it at options.chart in the format
// --chart-format names, else the one the name's ending asks for. Texts need fonts, so a
// QGuiApplication must exist by then. Nothing on success, else the message naming the file.
// save is given by the caller, so that a program that writes PNG charts only (the drawing module
// without SVG) does not bring in what writes SVG.
std::optional<QString> SaveChartOfPaths(const PathOptions& options, const CheckedPaths& checked,
                                        ChartSaver save = &chart::SaveChart);

}  // namespace tavrino::cli
