#pragma once

// The hour lines of a chart as its data: where the sun stands at each whole hour of the chart's
// clock through a year, at the chart's place.

#include <vector>

#include "chart/chart_data.h"
#include "sky/events.h"  // SunAtMoment

namespace tavrino::chart {

// The hour lines for a chart of these paths (sky::HourLines): at the first path's place, through
// the year of its first step's UT date, for every whole hour the sun is above the horizon at on
// some day of it, in the clock options.time and options.zone name: UT; the zone's standard time
// (its own time counts as standard time here: an hour line keeps one offset all year), with the
// standard offset it has in the middle of the year; or apparent solar time. sunAt gives the
// sun's geometric position for the days elapsed since 2000-01-01 12:00 UT; with refraction the
// lines' altitudes are refracted as the paths' are (sky::RefractedAltitude). None when the first
// path has no step.
std::vector<ChartHourLine> HourLinesOfChart(const std::vector<ChartPath>& paths,
                                            const ChartOptions& options,
                                            const sky::SunAtMoment& sunAt, bool refraction);

// The step of an hour line where the sun stands highest, which its label marks; the first of
// equals. The line must have a step.
const ChartStep& HighestStep(const ChartHourLine& line);

}  // namespace tavrino::chart
