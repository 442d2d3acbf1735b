#pragma once

// Charts as files: SVG (texts stay text, the picture scales) and PNG.

#include <functional>
#include <optional>
#include <vector>

#include <QByteArray>
#include <QRectF>
#include <QSize>
#include <QString>

#include "chart/chart_data.h"

class QPainter;

namespace tavrino::chart {

enum class ChartFormat { Svg, Png };

// The format a file name asks for by its ending, ".svg" or ".png" in any letter case; nothing
// for any other name.
std::optional<ChartFormat> ChartFormatOf(const QString& fileName);

// Paints a picture into the area given, on the painter of the file's device.
using PaintPicture = std::function<void(QPainter& painter, const QRectF& area)>;

// The bytes of a picture of size painted by paint, in format: the one encoder of every kind of
// chart. title names the picture inside an SVG file. Empty when the picture cannot be made (no
// memory for it).
QByteArray RenderPicture(ChartFormat format, const QSize& size, const QString& title,
                         const PaintPicture& paint);

// RenderPicture, or one that makes fewer formats. Every chart below is rendered by the one its
// caller gives, RenderPicture unless told: a program that writes no SVG (tavrino-path's lighter
// drawing module) passes RenderPngPicture and so never needs Qt's SVG module. Each of the three
// lies in a source file of its own for that reason.
using PictureRenderer = QByteArray (*)(ChartFormat format, const QSize& size, const QString& title,
                                       const PaintPicture& paint);

// RenderPicture's PNG alone, whatever format says.
QByteArray RenderPngPicture(ChartFormat format, const QSize& size, const QString& title,
                            const PaintPicture& paint);

// Replaces the file at path with bytes atomically, as SaveChart does; empty bytes are a picture
// that could not be made. Nothing on success, else a message naming the path and the reason.
std::optional<QString> SavePicture(const QString& path, const QByteArray& bytes);

// The bytes of a paper chart width pixels wide (its height follows, see ChartSize); empty when
// the picture cannot be made (no memory for it).
QByteArray RenderChart(ChartFormat format, int width, const std::vector<ChartPath>& paths,
                       const ChartOptions& options, PictureRenderer render = &RenderPicture);

// Renders the chart in the format its name asks for and replaces the file at path atomically:
// on any failure the old file stays as it was and nothing else is left behind. Nothing on
// success, else a message naming the path and the reason.
std::optional<QString> SaveChart(const QString& path, int width,
                                 const std::vector<ChartPath>& paths, const ChartOptions& options,
                                 PictureRenderer render = &RenderPicture);

// The same in the format given, whatever the name's ending: for a pipe or a device
// (/dev/stdout), where the bytes go into the node as they do for the image.
std::optional<QString> SaveChart(const QString& path, ChartFormat format, int width,
                                 const std::vector<ChartPath>& paths, const ChartOptions& options,
                                 PictureRenderer render = &RenderPicture);

}  // namespace tavrino::chart
