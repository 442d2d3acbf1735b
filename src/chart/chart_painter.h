#pragma once

// The one painting routine of every chart: PNG, SVG and the window's overlay all come from here.

#include <vector>

#include <QColor>
#include <QPen>
#include <QString>

#include "chart/chart_data.h"
#include "chart/chart_layout.h"

class QPainter;

namespace tavrino::chart {

// Paints a chart of the paths with painter, laid out by layout (LayoutChart of the same paths
// and options). Coordinates are the painter's logical pixels: on a device with a device pixel
// ratio (a high-density screen, an image with setDevicePixelRatio) lines and texts come out
// sharp at the device's resolution. The painter's state is left as it was found.
//
// In order: the background (paper only), the twilight bands below the horizon (civil 0 to
// -6 degrees, nautical to -12, astronomical to -18, then night, each darker), the grid
// (azimuth every 15 degrees, altitude every 10, the horizon stronger), the skyline's silhouette
// when options.horizon holds one, the hour lines of options.hourLines, each path's line and dots in
// its colour (a dot hollow where the skyline hides the sun), then the labels placed by PlaceLabels
// (the hours beside the dots, the bands' names, each date curve's name at its end, the compass and
// altitude labels: none covering another), and on paper the title, the footnote saying which time
// the hours are in, and the legend.
void PaintChart(QPainter& painter, const ChartLayout& layout, const std::vector<ChartPath>& paths,
                const ChartOptions& options);

// The same, laid out in area first.
void PaintChart(QPainter& painter, const QRectF& area, const std::vector<ChartPath>& paths,
                const ChartOptions& options);

// The colour of the path at index (counted from 0): from the Okabe-Ito palette, which readers
// with any common colour vision deficiency can tell apart. Twelve looks, made for the 21st of
// every month: the first six paths solid, the next six dashed, and the curves that lie close in
// pairs about the June solstice (January and November, ...) in different colours; from the
// thirteenth path on the colours come round again, dotted, then dash-dotted.
QColor PathColour(int index);
QPen PathPen(int index, const ChartLayout& layout);

// The compass label of a multiple of 45 degrees from 0 to 360: "N 0°", "NE 45°", ... "N 360°".
QString CompassLabel(int azimuthDeg);

// The footnote of a round chart, on the left: "Polar projection, equidistant: north up, east
// right", "Stereographic projection: north up, east right".
QString ProjectionNote(sky::Projection projection);

}  // namespace tavrino::chart
