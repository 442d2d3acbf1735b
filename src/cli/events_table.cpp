/*
 * Writes events as comma-separated text straight into the caller's buffer. Each writer starts at
 * the end it is given, adds no terminating null and returns the new end, from which the next one
 * goes on. A null LocalTimeWriter means dates in UT and no local column; the choice must match the
 * header printed above the lines.
 */
#include "cli/events_table.h"

#include <charconv>

#include "cli/csv_table.h"
#include "cli/time_ut.h"
#include "sky/angles.h"
#include "sky/local_day.h"

namespace tavrino::cli {
namespace {

char* Append(char* out, const char* text) {
    while (*text != '\0') {
        *out++ = *text++;
    }
    return out;
}

}  // namespace

char* WriteDayDate(char* out, double dayStart, sky::DayCount count, LocalTimeWriter* local) {
    char day[48];
    const char* dayEnd = local ? local->write(dayStart, day) : WriteTimeUt(dayStart, count, day);
    // Only what stands before the 'T' is copied: 2024-06-21T00:00:00 gives 2024-06-21.
    for (const char* c = day; c != dayEnd && *c != 'T'; ++c) {
        *out++ = *c;
    }
    return out;
}

double LocalDayStart(double utMidnight, LocalTimeWriter& local) {
    return sky::LocalDayStart(utMidnight, [&local](double days) { return local.offsetAt(days); });
}

char* WriteEventLine(char* out, int path, double dayStart, const sky::SunEvent& event,
                     sky::DayCount count, LocalTimeWriter* local) {
    out = std::to_chars(out, out + 16, path).ptr;
    *out++ = ',';
    out = WriteDayDate(out, dayStart, count, local);
    *out++ = ',';
    out = Append(out, sky::SunEventName(event.kind));
    *out++ = ',';
    if (event.timed()) {
        out = WriteTimeUt(event.time, count, out);
        *out++ = ',';
        if (local) {
            out = local->write(event.time, out);
            *out++ = ',';
        }
        // An azimuth a hair below 360 degrees would print as 360.000000: north is 0.
        const double azimuthDeg = event.point.Azimuth * sky::kDegPerRad;
        // The limit is half of the last decimal: 359.9999996 is written as 0, 359.9999994 as
        // 359.999999.
        out = WriteFixed6(out, azimuthDeg >= 360 - 5e-7 ? 0 : azimuthDeg);
        *out++ = ',';
        out = WriteFixed6(out, event.point.Altitude * sky::kDegPerRad);
    } else {
        // The comma after the event's name is already out, so two more close three empty fields,
        // and three close four with local.
        out = Append(out, local ? ",,," : ",,");
    }
    *out++ = '\n';
    return out;
}

}  // namespace tavrino::cli
