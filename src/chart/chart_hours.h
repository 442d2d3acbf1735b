#pragma once

// The hour labels beside a chart's dots.

#include <vector>

#include <QPointF>
#include <QString>

#include "chart/chart_data.h"
#include "chart/chart_layout.h"

namespace tavrino::chart {

class PlacedRects;

struct HourLabel {
    QPointF baseline;  // where the text starts, on its baseline
    QString text;      // the hour, "6", "12", "18", or with minutes, "5:30"
};

// The labels of every path with dots, in order, each beside its dot (to the upper right, else
// lower right, upper left, lower left) where it overlaps no box in placed (which it joins) and
// stays inside the plot; a step with no such place gets none.
//
// Which steps: those on a whole hour of the chart's clock (ChartClock), labelled "6". A path none
// of whose steps falls on a whole hour (a zone whose offset is not a whole hour, such as India's
// or any zone's local mean time of the 1800s, a start at 00:30, or apparent solar time) has its
// hourly steps instead, counted from its first, labelled with hours and minutes ("5:30", rounded
// to the minute). In a zone's own time the offsets follow the zone's at each instant, so the
// hours jump where daylight saving time begins or ends.
std::vector<HourLabel> PlaceHourLabels(const std::vector<ChartPath>& paths,
                                       const ChartLayout& layout, const ChartOptions& options,
                                       PlacedRects& placed);

// The same, clear of the labels of the chart's axes (AxisLabels).
std::vector<HourLabel> PlaceHourLabels(const std::vector<ChartPath>& paths,
                                       const ChartLayout& layout, const ChartOptions& options);

// The radius of a path's dots in pixels.
double DotRadius(const ChartLayout& layout);

}  // namespace tavrino::chart
