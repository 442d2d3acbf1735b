#pragma once

// What a chart shows: paths as data (never as pictures) and how to show them.

#include <memory>
#include <optional>
#include <vector>

#include <QString>
#include <QTimeZone>

#include "sky/horizon_profile.h"
#include "sky/projection.h"

namespace tavrino::site {
struct Surround;
}

namespace tavrino::chart {

// One computed point of a path.
struct ChartStep {
    qint64 utSeconds = 0;    // the instant, seconds since 1970-01-01 00:00 UTC (whole seconds)
    double azimuthDeg = 0;   // degrees, north through east, [0, 360)
    double altitudeDeg = 0;  // degrees above the horizon, negative below it, [-90, 90]
};

// One path: where and when it was asked for, and its points in order.
struct ChartPath {
    double longitudeDeg = 0;  // east positive
    double latitudeDeg = 0;   // north positive
    QString start;            // the first point's date and time in UT, "2024-06-21 00:00"
    double intervalHours = 0;
    double durationHours = 0;
    std::vector<ChartStep> steps;
};

// The altitudes a chart spans.
enum class ChartRange {
    WholeSky,      // -90 to +90 degrees, the panorama's own projection
    AboveHorizon,  // 0 to 90 degrees, the architect's chart
};

// How the chart is painted.
enum class ChartLook {
    // A picture of its own: white sky, grey twilight bands, a title above, compass labels
    // below the plot, then the footnote and the legend.
    Paper,
    // Over an existing picture of the same projection (the window's panorama): the plot fills
    // the area given; no background, no title, legend or footnote; translucent bands and grid,
    // labels inside the plot's edges.
    Overlay,
};

// The clock a chart's hours keep: the hour labels beside the dots, the hour lines, the footnote.
enum class ChartTime {
    // options.zone's time as its clocks show it, daylight saving time included (UT without one).
    Zone,
    // options.zone's standard time: its offset without daylight saving time, as printed sun
    // charts keep it, so that a dot sits on the hour line of its hour in summer too.
    Standard,
    // The place's apparent solar time: noon when the sun crosses the meridian.
    Solar,
};

// A line across the chart joining the sun's positions at one time of the chart's clock through
// a year (sky/hour_lines.h), labelled with its hour at its highest point.
struct ChartHourLine {
    int hour = 0;                  // 0 to 23
    std::vector<ChartStep> steps;  // in date order
};

struct ChartOptions {
    ChartRange range = ChartRange::WholeSky;
    // Panorama: today's chart, the sky unrolled. Polar and Stereographic: the sky above the
    // horizon seen from above, round, north up and east right; they show the range AboveHorizon
    // whatever range says.
    sky::Projection projection = sky::Projection::Panorama;
    ChartLook look = ChartLook::Paper;
    QTimeZone zone = QTimeZone::utc();     // the zone of the hours' clock
    ChartTime time = ChartTime::Zone;      // the hours' clock
    std::vector<ChartHourLine> hourLines;  // drawn under the paths; none by default
    bool lines = true;  // the paths' lines and dots; off for hour labels alone over drawn discs
    // The skyline seen from the paths' place: drawn as a silhouette over the grid and under the
    // paths, and the dots of a sun hidden behind it hollow. Nothing without it.
    std::optional<sky::HorizonProfile> horizon;
    // A photo or a landscape placed on the sky: drawn behind the grid, and the skyline then a line
    // over it rather than a silhouette. Nothing without it.
    std::shared_ptr<const site::Surround> backdrop;
};

// A path's points are drawn as dots while it has at most this many; beyond, the line alone
// shows it, and its hours are not labelled (a year of steps would be a smear of dots and
// thousands of labels, and an SVG file of many megabytes).
inline constexpr std::size_t kMaxDottedSteps = 3000;

}  // namespace tavrino::chart
