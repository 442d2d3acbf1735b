#include "chart/chart_clock.h"

#include <cmath>
#include <set>

#include <QDateTime>
#include <QStringList>

#include "sky/angles.h"
#include "sky/calendar.h"
#include "sky/hour_lines.h"

namespace tavrino::chart {
namespace {

using sky::FloorMod;
using sky::kSecondsPerDay;

// Apparent solar time at a step, as UT plus the difference between the two times of day: the
// sun's hour angle says the solar time of day, within half a day of UT's at the place's
// longitude wherever the sun is.
qint64 SolarReading(const ChartPath& path, const ChartStep& step) {
    const sky::SkyPoint sun{step.azimuthDeg * sky::kRadPerDeg, step.altitudeDeg * sky::kRadPerDeg};
    const double hourAngle = sky::HourAngleDeg(sun, path.latitudeDeg * sky::kRadPerDeg);
    const double solarOfDay = (12 + hourAngle / 15) * 3600;
    const double utOfDay = static_cast<double>(FloorMod(step.utSeconds, kSecondsPerDay));
    // The difference brought into half a day either way: solar time runs ahead of UT by the
    // longitude's hours (and the equation of time).
    double ahead = std::fmod(solarOfDay - utOfDay, static_cast<double>(kSecondsPerDay));
    if (ahead > kSecondsPerDay / 2) {
        ahead -= kSecondsPerDay;
    } else if (ahead <= -kSecondsPerDay / 2) {
        ahead += kSecondsPerDay;
    }
    return step.utSeconds + std::llround(ahead);
}

}  // namespace

int StandardOffsetAt(const QTimeZone& zone, qint64 unixSeconds) {
    return zone.standardTimeOffset(QDateTime::fromSecsSinceEpoch(unixSeconds, QTimeZone::utc()));
}

ChartClock::ChartClock(const ChartOptions& options)
    : offsets_(options.zone),
      time_(options.time),
      universal_(options.time != ChartTime::Solar && options.zone == QTimeZone::utc()) {}

qint64 ChartClock::readingAt(const ChartPath& path, const ChartStep& step) {
    if (universal_) {
        return step.utSeconds;
    }
    switch (time_) {
        case ChartTime::Zone:
            return step.utSeconds + offsets_.offsetAt(step.utSeconds);
        case ChartTime::Standard:
            return step.utSeconds + standardOffsetAt(step.utSeconds);
        case ChartTime::Solar:
            break;
    }
    return SolarReading(path, step);
}

int ChartClock::standardOffsetAt(qint64 unixSeconds) {
    // Standard offsets change on whole hours, and seldom: one look-up an hour of UT at most.
    const qint64 hour = sky::FloorDiv(unixSeconds, 3600);
    if (hour != standardHour_) {
        standardHour_ = hour;
        standardOffset_ = StandardOffsetAt(offsets_.zone(), unixSeconds);
    }
    return standardOffset_;
}

QString HoursNote(const std::vector<ChartPath>& paths, const ChartOptions& options) {
    if (options.time == ChartTime::Solar) {
        return QStringLiteral("Hours: apparent solar time");
    }
    if (options.zone == QTimeZone::utc()) {
        return QStringLiteral("Hours: UT");
    }
    ChartClock clock(options);
    std::set<int> seen;
    for (const ChartPath& path : paths) {
        for (const ChartStep& step : path.steps) {
            seen.insert(static_cast<int>(clock.readingAt(path, step) - step.utSeconds));
        }
    }
    const bool standard = options.time == ChartTime::Standard;
    QStringList texts;
    for (const int offset : seen) {
        texts << platform::OffsetText(offset);
    }
    return QStringLiteral("Hours: %1, %2UTC%3")
        .arg(platform::TimeZoneName(options.zone),
             standard ? QStringLiteral("standard time, ") : QString(), texts.join(u'/'));
}

}  // namespace tavrino::chart
