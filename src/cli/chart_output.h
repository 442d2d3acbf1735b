#pragma once

// --chart: the labelled chart of every path, as SVG or PNG.

#include <optional>

#include <QString>

#include "chart/chart_file.h"
#include "cli/run.h"

namespace tavrino::cli {

// With --sun-hours, the chart of each path's hours of direct sun beside its day's length
// instead; otherwise paints the chart of every path at the checked width (hours in the --tz zone,
// in its standard time with --hour-lines, or in apparent solar time with --solar-time; the hour
// lines of the first path's place and year with --hour-lines, on the sun the options ask for;
// the sky above the horizon only with --above-horizon; the --horizon skyline drawn) and saves it
// at options.chart in the format --chart-format names, else the one the name's ending asks for.
// Texts need fonts, so a QGuiApplication must exist by then. Nothing on success, else the message
// naming the file. render makes the picture's bytes (chart::PictureRenderer): a program that
// writes PNG charts only (tavrino-path's drawing module without SVG) passes one that does not
// bring in Qt SVG.
std::optional<QString> SaveChartOfPaths(const Run& run,
                                        chart::PictureRenderer render = &chart::RenderPicture);

}  // namespace tavrino::cli
