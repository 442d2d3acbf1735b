#pragma once

// When the sun stands in view above a skyline, and when it passes an azimuth: the moments behind
// the sun_appears, sun_disappears and azimuth events and the hours of direct sun of a day.

#include <vector>

#include "sky/events.h"
#include "sky/horizon_profile.h"

namespace tavrino::sky {

// The sun coming into view above the skyline (appears) or leaving it, at a moment in days.
struct ViewChange {
    double time = 0;
    bool appears = false;
};

struct ViewChanges {
    bool inViewAtStart = false;       // SunInView at dayStart
    std::vector<ViewChange> changes;  // in time order, alternating, within [dayStart, dayEnd)
};

// Every change of SunInView from dayStart (included) to dayEnd (not included), each narrowed to
// kEventPrecisionDays. A level skyline depends on the altitude alone and is searched as the
// day's other altitudes are; any other on samples a minute apart and at every moment the sun
// passes the azimuth of one of its turning points (a wall's side, a peak, a dip), just before
// and after it.
ViewChanges FindViewChanges(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                            const HorizonProfile& profile);

// A span of time with the sun in view, in days.
struct SunInterval {
    double from = 0;
    double to = 0;
};

// The hours of direct sun of a day: the spans with the sun in view, in time order, cut to
// [dayStart, dayEnd). A span that runs on from the day before begins at dayStart; one that runs
// into the next day ends at dayEnd.
struct DirectSun {
    std::vector<SunInterval> intervals;
    double minutes() const;  // their length in minutes
};
DirectSun FindDirectSun(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                        const HorizonProfile& profile);

// The moments from dayStart to dayEnd at which the sun's azimuth passes azimuthDeg (degrees from
// north through east, any value), either way, in time order. The sun at the zenith or a pole has
// no azimuth to speak of; a pass within a minute of one may be missed.
std::vector<double> FindAzimuthPasses(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                                      double azimuthDeg);

}  // namespace tavrino::sky
