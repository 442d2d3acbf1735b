#pragma once

// Where everything of a chart goes: the plot, the projection inside it, the fonts and the room
// for the title, the compass labels, the footnote and the legend.

#include <optional>
#include <vector>

#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QSize>
#include <QString>
#include <QStringList>

#include "chart/chart_data.h"

namespace tavrino::chart {

struct ChartLayout {
    QRectF area;                  // everything the chart paints lies inside
    QRectF plot;                  // the projection: azimuth 0 at its left edge, 360 at its right
    double minAltitudeDeg = -90;  // at the plot's bottom edge
    double maxAltitudeDeg = 90;   // at its top edge
    double unit = 1;              // pixels of a line of the reference width (1600 pixels)
    // The projection: on the panorama the plot is the sky unrolled; on the round projections
    // the plot is the square around the horizon's circle.
    sky::Projection projection = sky::Projection::Panorama;

    QFont labelFont;  // grid labels, footnote, legend
    QFont titleFont;
    QFont hourFont;  // the hours beside the dots

    double titleBaseline = 0;    // y of the title's baseline
    double compassBaseline = 0;  // y of the compass labels' baseline
    double footnoteBaseline = 0;
    QRectF legend;  // the legend's block
    int legendColumns = 1;
    double legendRowHeight = 0;
    // One per path, or when the legend would grow taller than the plot, as many as fit with
    // "and N more paths" last.
    std::vector<QString> legendTexts;
    int legendMore = 0;  // the paths the legend leaves out

    // The point of the plot for a position: the projection (sky/projection.h) scaled to the
    // plot. On the panorama x grows with the azimuth and y falls with the altitude, one degree
    // as many pixels across as up; on the round projections the horizon is the circle inscribed
    // in the plot, the zenith its centre, north up.
    QPointF at(double azimuthDeg, double altitudeDeg) const;

    bool round() const { return projection != sky::Projection::Panorama; }
};

// The layout of a chart of these paths in area. With the paper look only the area's left, top
// and width are used: the height follows from the projection and the legend (ChartSize). With
// the overlay look the plot is the area itself.
ChartLayout LayoutChart(const QRectF& area, const std::vector<ChartPath>& paths,
                        const ChartOptions& options);

// The size of a paper chart width pixels wide.
QSize ChartSize(int width, const std::vector<ChartPath>& paths, const ChartOptions& options);

// The legend's line for a path: "2024-06-21 00:00 UT, every 1 h for 24 h", followed by its
// place when the paths do not all share one.
QString LegendText(const ChartPath& path, bool withPlace);

// The projection of a name as the command line takes it, "panorama", "polar" or
// "stereographic"; nothing for another text.
std::optional<sky::Projection> ProjectionNamed(const QString& name);

// Those names, in that order.
QStringList ProjectionNames();

// The scale of every kind of chart: a line is `unit` pixels wide, width / kChartReferenceWidth;
// the labels are ChartLabelPixels(unit) high (never below 10 pixels, to stay readable), in
// ChartFont, always the same face, so that a PNG looks alike on every machine that has it.
inline constexpr double kChartReferenceWidth = 1600;
double ChartLabelPixels(double unit);
QFont ChartFont(double pixels);

// A place as the title and legend show it: "48.25° N, 16.33° E".
QString PlaceText(double latitudeDeg, double longitudeDeg);

// True when every path has the same place (and there is at least one).
bool SharePlace(const std::vector<ChartPath>& paths);

}  // namespace tavrino::chart
