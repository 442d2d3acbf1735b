/*
 * Turns checked drawing values into a path's header, and a step's day number into a UTC time using
 * the day count that header carries.
 */
#include "drawing/drawn_path.h"

namespace tavrino::drawing {

PathHeader PathHeaderOf(const DrawValues& v, sky::DayCount days) {
    PathHeader header;
    header.date =
        QDate(static_cast<int>(v.year), static_cast<int>(v.month), static_cast<int>(v.dayOfMonth));
    header.midnight = sky::DayNumber(v.year, v.month, v.dayOfMonth);
    // Undoes the sum made in ReadDrawInputs: 20.25 - 20 gives 6 hours.
    header.startHours = (v.day - v.dayOfMonth) * 24;
    header.longitude = v.longitude;
    header.latitude = v.latitude;
    header.intervalHours = v.interval;
    header.durationHours = v.duration;
    header.days = days;
    return header;
}

QDateTime DrawnPath::timeOf(const DrawnStep& step) const {
    return QDateTime::fromSecsSinceEpoch(sky::UnixSeconds(step.dayNumber, header.days), Qt::UTC);
}

}  // namespace tavrino::drawing
