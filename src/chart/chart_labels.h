#pragma once

// Every text a chart places on or beside its plot, and where: the axes' labels, the hour lines'
// hours, the hours beside the dots, the twilight bands' names and the date curves' names. Each
// label is placed clear of those placed before it, in that order, and the bands' and curves' names
// clear of the dots too, so that no label covers another.

#include <vector>

#include <QPointF>
#include <QRectF>
#include <QString>

#include "chart/chart_data.h"
#include "chart/chart_hours.h"
#include "chart/chart_layout.h"
#include "chart/placed_rects.h"

namespace tavrino::chart {

// A text and the box it covers.
struct PlacedText {
    QPointF baseline;  // where the text starts, on its baseline
    QString text;
    QRectF box;     // from the top of its tallest letter to the bottom of its lowest
    int path = -1;  // the index of the path it names, for the curves' names
};

struct ChartLabels {
    std::vector<PlacedText> axis;       // compass points and altitudes, in the label font
    std::vector<PlacedText> lineHours;  // the hour lines' hours, in the hour font
    std::vector<HourLabel> hours;       // in the hour font
    std::vector<PlacedText> bands;      // the twilight bands' names, in the hour font
    std::vector<PlacedText> names;      // the date curves' names, in the hour font
};

// The compass points and altitudes: below and beside the plot on paper, inside its edges on
// the overlay.
std::vector<PlacedText> AxisLabels(const ChartLayout& layout, ChartLook look);

// An empty set of boxes with cells sized for the chart's labels.
PlacedRects LabelRects(const ChartLayout& layout);

// Places every label of the chart of these paths.
ChartLabels PlaceLabels(const std::vector<ChartPath>& paths, const ChartLayout& layout,
                        const ChartOptions& options);

// The name of a date curve at its end: the day and month of its start, "21 Feb"; empty for a
// start that is not a date.
QString CurveName(const ChartPath& path);

}  // namespace tavrino::chart
