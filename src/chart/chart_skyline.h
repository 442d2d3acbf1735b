#pragma once

// The skyline on a chart: the terrain and buildings seen from the place, as a filled silhouette.

#include <QPolygonF>

#include "chart/chart_data.h"
#include "chart/chart_layout.h"
#include "sky/horizon_profile.h"

namespace tavrino::chart {

// The silhouette of a skyline as one closed polygon in the layout's pixels. On the panorama: the
// skyline from azimuth 0 to 360, closed along the plot's bottom edge (the painter clips it to
// the plot). On a round chart: a band from the horizon's circle inwards to the skyline, where the
// skyline stands above 0 degrees (below it there is nothing of it to show). The skyline is
// linear in azimuth between the profile's points, so on a round chart each piece is followed in
// steps of at most a degree of azimuth; a wall's two sides stay one above the other. Empty when
// the skyline nowhere rises above the chart's lowest altitude: there is nothing of it to draw.
QPolygonF SkylinePolygon(const sky::HorizonProfile& profile, const ChartLayout& layout);

// True when the sun at a step is hidden by the skyline (not in view by sky::SunInView).
bool IsBehindSkyline(const sky::HorizonProfile& profile, const ChartStep& step);

}  // namespace tavrino::chart
