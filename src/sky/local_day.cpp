#include "sky/local_day.h"

#include <algorithm>

#include "sky/calendar.h"

namespace tavrino::sky {

double LocalDayStart(double utMidnight, const OffsetAt& offsetAt) {
    // Local midnight lies at utMidnight less the offset in force then; the offset may change
    // within a day either way, so try those in force around it and keep the earliest that holds.
    double start = 0;
    double latestTried = -1e300;
    bool found = false;
    for (double around : {-0.6, 0.0, 0.6}) {
        const int offset = offsetAt(utMidnight + around);
        const double candidate = utMidnight - static_cast<double>(offset) / kSecondsPerDay;
        latestTried = std::max(latestTried, candidate);
        if (offsetAt(candidate) == offset && (!found || candidate < start)) {
            start = candidate;
            found = true;
        }
    }
    // No local midnight at all: the clocks jumped past it, at the latest of those moments.
    return found ? start : latestTried;
}

}  // namespace tavrino::sky
