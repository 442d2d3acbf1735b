#include "cli/events_table.h"

#include <algorithm>
#include <charconv>

#include "cli/csv_table.h"
#include "cli/time_ut.h"
#include "sky/angles.h"

namespace tavrino::cli {
namespace {

char* append(char* out, const char* text) {
    while (*text != '\0') {
        *out++ = *text++;
    }
    return out;
}

}  // namespace

double LocalDayStart(double utMidnight, LocalTimeWriter& local) {
    // Local midnight lies at utMidnight less the offset in force then; the offset may change
    // within a day either way, so try those in force around it and keep the earliest that holds.
    double start = 0;
    double latestTried = -1e300;
    bool found = false;
    for (double around : {-0.6, 0.0, 0.6}) {
        const int offset = local.offsetAt(utMidnight + around);
        const double candidate = utMidnight - offset / 86400.0;
        latestTried = std::max(latestTried, candidate);
        if (local.offsetAt(candidate) == offset && (!found || candidate < start)) {
            start = candidate;
            found = true;
        }
    }
    // No local midnight at all: the clocks jumped past it, at the latest of those moments.
    return found ? start : latestTried;
}

char* WriteEventLine(char* out, int path, double dayStart, const sky::SunEvent& event,
                     LocalTimeWriter* local) {
    out = std::to_chars(out, out + 16, path).ptr;
    *out++ = ',';
    // The date part of the day's first moment: "yyyy-mm-dd".
    char day[48];
    const char* dayEnd = local ? local->write(dayStart, day) : WriteTimeUt(dayStart, day);
    for (const char* c = day; c != dayEnd && *c != 'T'; ++c) {
        *out++ = *c;
    }
    *out++ = ',';
    out = append(out, sky::SunEventName(event.kind));
    *out++ = ',';
    if (event.timed()) {
        out = WriteTimeUt(event.time, out);
        *out++ = ',';
        if (local) {
            out = local->write(event.time, out);
            *out++ = ',';
        }
        // An azimuth a hair below 360 degrees would print as 360.000000: north is 0.
        const double azimuthDeg = event.point.Azimuth * sky::kDegPerRad;
        out = WriteFixed6(out, azimuthDeg >= 360 - 5e-7 ? 0 : azimuthDeg);
        *out++ = ',';
        out = WriteFixed6(out, event.point.Altitude * sky::kDegPerRad);
    } else {
        out = append(out, local ? ",,," : ",,");
    }
    *out++ = '\n';
    return out;
}

}  // namespace tavrino::cli
