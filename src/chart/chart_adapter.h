#pragma once

// The one way from drawn paths (the window's, or tavrino-path's walks) to the chart's paths.

#include <vector>

#include "chart/chart_data.h"
#include "drawing/drawn_path.h"

namespace tavrino::chart {

// A drawn path as the chart takes it: its place, interval and duration; its first step's
// instant as its start ("2024-06-21 00:00", UT; empty for a path without steps); every step's
// instant (DrawnPath::timeOf, to the second) and position in degrees.
ChartPath ChartPathOf(const drawing::DrawnPath& drawn);

std::vector<ChartPath> ChartPathsOf(const std::vector<drawing::DrawnPath>& drawn);

}  // namespace tavrino::chart
