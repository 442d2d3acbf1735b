#pragma once

// The geometry of a path on the chart: its line as polylines on the chart's pixel grid, split
// where the path crosses north and cut where it leaves the chart's altitudes.

#include <vector>

#include <QPolygon>

#include "chart/chart_data.h"
#include "chart/chart_layout.h"

namespace tavrino::chart {

// The line of a path as polylines of whole pixels. Consecutive points that fall on the same
// pixel are merged, so a path of 99,991 steps stays a line of bounded size. A step from one
// side of north to the other (the azimuth jumping by more than 180 degrees) ends a polyline at
// one edge of the plot and starts the next at the other, at the altitude where the straight
// step crosses north (on a round chart it simply goes on across north); a step that leaves the
// chart's altitudes (below the horizon on an above-horizon chart) is cut where it leaves.
std::vector<QPolygon> PathLines(const ChartPath& path, const ChartLayout& layout);

// The same for any steps in order (an hour line's).
std::vector<QPolygon> PathLines(const std::vector<ChartStep>& steps, const ChartLayout& layout);

// True when a step lies within the chart's altitudes.
inline bool IsShown(const ChartStep& step, const ChartLayout& layout) {
    return step.altitudeDeg >= layout.minAltitudeDeg && step.altitudeDeg <= layout.maxAltitudeDeg;
}

}  // namespace tavrino::chart
