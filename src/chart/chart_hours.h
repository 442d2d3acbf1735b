#pragma once

// The hour labels beside a chart's dots.

#include <vector>

#include <QPointF>
#include <QString>

#include "chart/chart_data.h"
#include "chart/chart_layout.h"

namespace tavrino::chart {

struct HourLabel {
    QPointF baseline;  // where the text starts, on its baseline
    QString text;      // the hour, "6", "12", "18"
};

// The labels for every shown step that lies on a whole hour of options.zone, of every path
// with dots, in order; each beside its dot (to the upper right, else lower right, upper left,
// lower left) where it overlaps no label placed before it and stays inside the plot; a step
// with no such place gets none. Offsets follow the zone's at each instant, so the hours jump
// where daylight saving time begins or ends within a path.
std::vector<HourLabel> PlaceHourLabels(const std::vector<ChartPath>& paths,
                                       const ChartLayout& layout, const ChartOptions& options);

// The radius of a path's dots in pixels.
double DotRadius(const ChartLayout& layout);

}  // namespace tavrino::chart
