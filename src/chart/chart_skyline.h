#pragma once

// The skyline on a chart: the terrain and buildings seen from the place, as a filled silhouette.

#include <vector>

#include <QPolygonF>

#include "chart/chart_data.h"
#include "chart/chart_layout.h"
#include "sky/horizon_profile.h"

namespace tavrino::chart {

// The skyline walking east from azimuth 0 to 360 as (azimuth, elevation) in degrees: the
// profile's points, the elevation at north at both ends (a wall at north itself starts the walk
// on its east side and ends it on its west side). With columnDeg above 0, a skyline of more
// points than columns of columnDeg degrees is thinned to what such columns show: the highest
// point of each, so that an output drawing columns that narrow as its pixels keeps every peak
// and only loses dips it could not show. Qt gives up filling, or takes seconds over, an outline
// of 100,000 points. The charts and the window draw the silhouette from it.
std::vector<sky::HorizonPoint> SkylineWalk(const sky::HorizonProfile& profile,
                                           double columnDeg = 0);

// The silhouette of a skyline as one closed polygon in the layout's pixels. On the panorama: the
// skyline from azimuth 0 to 360, closed along the plot's bottom edge (the painter clips it to
// the plot). On a round chart: a band from the horizon's circle inwards to the skyline, where the
// skyline stands above 0 degrees (below it there is nothing of it to show). The skyline is
// linear in azimuth between the profile's points, so on a round chart each piece is followed in
// steps of at most a degree of azimuth; a wall's two sides stay one above the other. The walk is
// thinned to half a pixel of azimuth (SkylineWalk), so that any skyline is drawn at once. Empty
// when the skyline nowhere rises above the chart's lowest altitude: there is nothing of it to draw.
QPolygonF SkylinePolygon(const sky::HorizonProfile& profile, const ChartLayout& layout);

// The skyline's top edge alone, as an open line from azimuth 0 to 360, in the layout's pixels,
// thinned as the silhouette is; on a round chart followed a degree at a time and kept on or above
// the horizon's circle.
QPolygonF SkylineLine(const sky::HorizonProfile& profile, const ChartLayout& layout);

// True when the sun at a step is hidden by the skyline (not in view by sky::SunInView).
bool IsBehindSkyline(const sky::HorizonProfile& profile, const ChartStep& step);

}  // namespace tavrino::chart
