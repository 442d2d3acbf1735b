#pragma once

// Charts as files: SVG (texts stay text, the picture scales) and PNG.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

#include "chart/chart_data.h"

namespace tavrino::chart {

enum class ChartFormat { Svg, Png };

// The format a file name asks for by its ending, ".svg" or ".png" in any letter case; nothing
// for any other name.
std::optional<ChartFormat> ChartFormatOf(const QString& fileName);

// The bytes of a paper chart width pixels wide (its height follows, see ChartSize); empty when
// the picture cannot be made (no memory for it).
QByteArray RenderChart(ChartFormat format, int width, const std::vector<ChartPath>& paths,
                       const ChartOptions& options);

// Renders the chart in the format its name asks for and replaces the file at path atomically:
// on any failure the old file stays as it was and nothing else is left behind. Nothing on
// success, else a message naming the path and the reason.
std::optional<QString> SaveChart(const QString& path, int width,
                                 const std::vector<ChartPath>& paths, const ChartOptions& options);

// The same in the format given, whatever the name's ending: for a pipe or a device
// (/dev/stdout), where the bytes go into the node as they do for the image.
std::optional<QString> SaveChart(const QString& path, ChartFormat format, int width,
                                 const std::vector<ChartPath>& paths, const ChartOptions& options);

// The same as PNG, in a source file of its own: a program that writes no SVG chart calls this one
// and never loads Qt's SVG module.
std::optional<QString> SavePngChart(const QString& path, int width,
                                    const std::vector<ChartPath>& paths,
                                    const ChartOptions& options);

}  // namespace tavrino::chart
