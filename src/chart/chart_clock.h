#pragma once

// The chart's clock: what it reads at a step of a path, and the footnote that names it.

#include <limits>
#include <vector>

#include <QString>
#include <QTimeZone>

#include "chart/chart_data.h"
#include "platform/time_zone.h"

namespace tavrino::chart {

// The offset of a zone's standard time at an instant, seconds east of Greenwich: its offset
// without daylight saving time.
int StandardOffsetAt(const QTimeZone& zone, qint64 unixSeconds);

// Reads the chart's clock (options.zone and options.time) at the steps of paths, as seconds since
// 1970-01-01 00:00 of that clock: UT plus the zone's offset, plus its standard offset, or apparent
// solar time, whose hour is 12 plus the sun's hour angle in hours at the step (found from the
// step's position and the path's latitude: to the second where the step's position is that
// precise). Steps read in increasing time cost one look-up of the zone per change of its offset.
class ChartClock {
public:
    explicit ChartClock(const ChartOptions& options);

    qint64 readingAt(const ChartPath& path, const ChartStep& step);
    // True when the clock is UT itself: the zone is UTC and the time is not solar.
    bool universal() const { return universal_; }

private:
    int standardOffsetAt(qint64 unixSeconds);

    platform::ZoneOffsets offsets_;
    ChartTime time_;
    bool universal_;
    qint64 standardHour_ =
        std::numeric_limits<qint64>::min();  // the hour of UT standardOffset_ was found for
    int standardOffset_ = 0;
};

// The footnote: which time the hours are in. "Hours: UT"; in the zone's time with the offsets it
// has over the paths' instants, "Hours: Europe/Vienna, UTC+01:00/+02:00"; in its standard time,
// "Hours: Europe/Vienna, standard time, UTC+01:00"; "Hours: apparent solar time".
QString HoursNote(const std::vector<ChartPath>& paths, const ChartOptions& options);

}  // namespace tavrino::chart
