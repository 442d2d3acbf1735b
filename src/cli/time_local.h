#pragma once

// Local time for tavrino-path's tables: the time_local column beside time_ut.

#include <utility>

#include <QTimeZone>

#include "platform/time_zone.h"
#include "sky/calendar.h"

namespace tavrino::cli {

// Writes day numbers as local time in one zone. Moments are best handed over in increasing
// order, as a path steps: the zone's database is then asked once per change of offset.
class LocalTimeWriter {
public:
    // count: which instant the day numbers stand for, as for WriteTimeUt.
    LocalTimeWriter(QTimeZone zone, sky::DayCount count)
        : offsets_(std::move(zone)), count_(count) {}

    // The offset from UTC in force at the instant of a day number, seconds east of Greenwich.
    int offsetAt(double dayNumber);

    // Writes the instant of a day number in the zone as ISO 8601 with the offset in force then,
    // "2024-06-21T14:00:00+02:00": the instant WriteTimeUt writes, to the same second, moved by
    // the offset, so that both columns always name the same instant. Returns the end; out must
    // have room for 40 characters.
    char* write(double dayNumber, char* out);

    const QTimeZone& zone() const { return offsets_.zone(); }
    sky::DayCount dayCount() const { return count_; }

private:
    platform::ZoneOffsets offsets_;
    sky::DayCount count_;
};

// Writes an offset as ISO 8601 does, "+02:00", "-03:30", with ":SS" only when it has seconds;
// returns the end. out must have room for 9 characters.
char* WriteOffset(int offsetSeconds, char* out);

}  // namespace tavrino::cli
