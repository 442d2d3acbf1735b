/*
 * Turns the header of a drawn path into the day's summary text; the path's steps play no part.
 * DaySummaryText first fixes the ends of the day as day numbers, then searches them for sun events
 * and, given a skyline, for direct sun. Instants stay day numbers in Universal Time until
 * ClockText writes them on the zone's clock.
 */
#include "window/day_summary.h"

#include <cmath>
#include <optional>

#include "platform/time_zone.h"
#include "sky/angles.h"
#include "sky/calendar.h"
#include "sky/direct_sun.h"
#include "sky/events.h"
#include "sky/local_day.h"

namespace tavrino::window {
namespace {

// Seconds since 1970 of the instant a day number stands for, on the window's own sun.
qint64 UnixSecondsOf(double dayNumber) {
    return sky::UnixSeconds(dayNumber, sky::DayCount::Elapsed);
}

// Seconds to add to UT at that instant; 0 without a zone, so ClockText serves both cases.
int ZoneOffsetAt(const ReadoutZone& zone, double dayNumber) {
    return zone ? zone->offsetFromUtc(
                      QDateTime::fromSecsSinceEpoch(UnixSecondsOf(dayNumber), QTimeZone::utc()))
                : 0;
}

// The time of day on the zone's clock, "04:54:12".
QString ClockText(const ReadoutZone& zone, double dayNumber) {
    // The offset is added first and the sum formatted as if it were UTC: 02:54:12 UT with 7200 s
    // reads 04:54:12.
    const qint64 wall = UnixSecondsOf(dayNumber) + ZoneOffsetAt(zone, dayNumber);
    return QDateTime::fromSecsSinceEpoch(wall, QTimeZone::utc())
        .toString(QStringLiteral("HH:mm:ss"));
}

QString LengthText(double days) {
    // Rounds the whole length before splitting it, so 59.6 minutes become 1 h 00 min and never 0 h
    // 60 min.
    const long long minutes = std::llround(days * 24 * 60);
    return QStringLiteral("%1 h %2 min")
        .arg(minutes / 60)
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

// "first direct sun 05:41:07, last direct sun 19:58:40, direct sun 13 h 42 min".
QString DirectSunText(const sky::SunAtMoment& sunAt, double dayStart, double dayEnd,
                      const ReadoutZone& zone, const sky::HorizonProfile& profile) {
    const sky::DirectSun sun = sky::FindDirectSun(sunAt, dayStart, dayEnd, profile);
    // front() and back() below need at least one interval.
    if (sun.intervals.empty()) {
        return QStringLiteral("no direct sun");
    }
    // The length is the time in view, not last less first: 05:41:07 to 19:58:40 spans about 14 h
    // 18 min, of which the example above has 13 h 42 min. minutes() is divided by 1440 because
    // LengthText takes days.
    return QStringLiteral("first direct sun %1, last direct sun %2, direct sun %3")
        .arg(ClockText(zone, sun.intervals.front().from), ClockText(zone, sun.intervals.back().to),
             LengthText(sun.minutes() / (24 * 60)));
}

}  // namespace

QString DaySummaryText(const drawing::DrawnPath& path, const ReadoutZone& zone,
                       const sky::HorizonProfile* profile) {
    const drawing::PathHeader& h = path.header;
    // The place as the path's walk took it: degrees times the single-precision factor.
    const double latitudeRad = h.latitude * sky::Rads;
    const double longitudeRad = h.longitude * sky::Rads;
    const sky::SunAtMoment sunAt = [=](double d) {
        return sky::SunAzAlt(d, latitudeRad, longitudeRad);
    };
    double dayStart = h.midnight;
    double dayEnd = dayStart + 1;
    if (zone) {
        const sky::OffsetAt offsets = [&zone](double d) { return ZoneOffsetAt(zone, d); };
        dayStart = sky::LocalDayStart(dayStart, offsets);
        // Counts from h.midnight, as dayStart has already moved to the local start; adding 1 to
        // that would miss days of 23 or 25 hours.
        dayEnd = sky::LocalDayStart(h.midnight + 1, offsets);
        if (!(dayEnd > dayStart)) {
            // Pacific/Apia's 2011-12-30: the clocks ran from the 29th straight into the 31st.
            return QStringLiteral("%1 does not exist in %2: its clocks skipped that day")
                .arg(h.date.toString(QStringLiteral("yyyy-MM-dd")), QString::fromUtf8(zone->id()));
        }
    }
    std::optional<double> rise;
    std::optional<double> set;
    QString allDay;
    for (const sky::SunEvent& e : sky::FindSunEvents(sunAt, dayStart, dayEnd)) {
        // Keeps the first sunrise in the list, while a later sunset replaces an earlier one. A day
        // listing sunset, sunrise, sunset thus gets its length from the sunrise and the sunset
        // after it.
        if (e.kind == sky::SunEventKind::Sunrise && !rise) {
            rise = e.time;
        } else if (e.kind == sky::SunEventKind::Sunset) {
            set = e.time;
        } else if (e.kind == sky::SunEventKind::UpAllDay) {
            allDay = QStringLiteral("sun up all day");
        } else if (e.kind == sky::SunEventKind::DownAllDay) {
            allDay = QStringLiteral("sun down all day");
        }
    }
    // Sunrise, else sunset, else the start of the day: one moment picks both the abbreviation and
    // the offset shown, so the two agree on a day when the clocks change.
    const double offsetMoment = rise.value_or(set.value_or(dayStart));
    QString text = h.date.toString(QStringLiteral("yyyy-MM-dd"));
    if (zone) {
        text += QStringLiteral(" (%1, UTC%2)")
                    .arg(zone->abbreviation(QDateTime::fromSecsSinceEpoch(
                             UnixSecondsOf(offsetMoment), QTimeZone::utc())),
                         platform::OffsetText(ZoneOffsetAt(zone, offsetMoment)));
    } else {
        text += QStringLiteral(" (UT)");
    }
    QStringList parts;
    if (!allDay.isEmpty()) {
        parts << allDay;
    }
    if (rise) {
        parts << QStringLiteral("sunrise ") + ClockText(zone, *rise);
    }
    if (set) {
        parts << QStringLiteral("sunset ") + ClockText(zone, *set);
    }
    // In the far north a day may hold a sunset at 00:20 and a sunrise at 01:40; the difference
    // would be negative, so no length is given.
    if (rise && set && *set > *rise) {
        parts << QStringLiteral("day length ") + LengthText(*set - *rise);
    }
    text += QStringLiteral(": ") + parts.join(QStringLiteral(", "));
    if (profile) {
        text += u'\n' + DirectSunText(sunAt, dayStart, dayEnd, zone, *profile);
    }
    return text;
}

}  // namespace tavrino::window
