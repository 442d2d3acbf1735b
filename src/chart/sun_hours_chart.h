#pragma once

// The chart a gardener asks for: the hours of direct sun on each date, with the length of the
// day beside them, as SVG or PNG.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QDate>
#include <QRectF>
#include <QSize>
#include <QString>

#include "chart/chart_file.h"

class QPainter;

namespace tavrino::chart {

// One date of the chart, in minutes.
struct SunHoursDay {
    QDate date;                // the calendar date (UT or the zone's, as the table's)
    double directMinutes = 0;  // with the sun in view over the skyline
    double dayMinutes = 0;     // with the sun in view over the level horizon: the day's length
};

struct SunHoursChart {
    std::vector<SunHoursDay> days;  // in the order given, one column each
    QString place;         // "48.25° N, 16.33° E", or empty for dates at more than one place
    bool skyline = false;  // the direct sun is counted over a skyline, not the level horizon
    QString skylineNote;   // the footnote on the left: "Skyline: town.txt"
    QString daysNote;      // the footnote on the right: "Days: UT", "Days: Europe/Vienna"
};

// More dates than this are read as a run of days: months along the bottom instead of dates.
inline constexpr std::size_t kMaxDatedColumns = 62;

// The size of the chart width pixels wide: its height follows from the width alone.
QSize SunHoursChartSize(int width);

// Paints the chart into area (its left, top and width; the height follows): white paper, the
// title, the hours up the left (0 to 24, more for a longer local day), a column per date with
// the day's length in pale blue and the direct sun in orange beside it (overlaid where the
// columns are too narrow for two, a run of days then reading as two areas), the dates or
// months along the bottom, the footnotes and the legend.
void PaintSunHoursChart(QPainter& painter, const QRectF& area, const SunHoursChart& chart);

QByteArray RenderSunHoursChart(ChartFormat format, int width, const SunHoursChart& chart,
                               PictureRenderer render = &RenderPicture);

// Renders the chart in format and replaces the file at path atomically (SavePicture). Nothing
// on success, else the message naming the file.
std::optional<QString> SaveSunHoursChart(const QString& path, ChartFormat format, int width,
                                         const SunHoursChart& chart,
                                         PictureRenderer render = &RenderPicture);

}  // namespace tavrino::chart
