#pragma once

// Hour lines: where the sun stands at one time of the clock on every day of a year. Drawn across
// a sun-path chart's date curves they read the time of any point; in mean or standard time each
// is a figure of eight (the analemma), in apparent solar time a single curve, noon's on the
// meridian.

#include <vector>

#include "sky/events.h"  // SunAtMoment
#include "sky/sun.h"

namespace tavrino::sky {

// The clock an hour line keeps.
enum class HourClock {
    // Universal Time plus a fixed offset: UT itself, or a zone's standard time.
    Offset,
    // The place's apparent solar time: 12:00 when the sun crosses the meridian, and an hour for
    // every 15 degrees of the sun's hour angle.
    Solar,
};

struct HourLineClock {
    HourClock kind = HourClock::Offset;
    int offsetSeconds = 0;  // east of Greenwich positive; for Offset only
};

struct HourLineStep {
    double days = 0;  // the instant, in the days sunAt takes
    SkyPoint point;   // the sun there
};

struct HourLine {
    int hour = 0;  // the clock's hour, 0 to 23
    // One step a day in date order from the year's first day, then the next year's first day,
    // which closes the figure.
    std::vector<HourLineStep> steps;
};

// The sun's local hour angle in degrees, (-180, 180], growing westwards: 0 on the meridian at
// its upper transit. From the position alone, for a place at latitudeRad (radians): nothing but
// the geometry of the sphere, so it holds for any sun.
double HourAngleDeg(const SkyPoint& sun, double latitudeRad);

// The hour lines of a year at a place: one for every whole hour of the clock at which the sun
// stands above the horizon (altitude above 0) on at least one day of it, in order of the hours.
// yearStartDays is the year's first day at 00:00 UT in the days sunAt takes, dayCount the days of
// the year (365 or 366). The days of the clock begin at its own midnight: with an offset of
// +01:00 the first step of the 0:00 line lies at yearStartDays - 1/24. In solar time each step
// is found where the sun's hour angle is 15 degrees times (hour - 12), to 1e-6 degrees, by
// Newton's method on the sun itself, so the 12:00 line lies on the meridian whatever the sun.
// Latitudes and longitudes in degrees, north and east positive.
std::vector<HourLine> HourLines(const SunAtMoment& sunAt, double yearStartDays, int dayCount,
                                double latitudeDeg, double longitudeDeg,
                                const HourLineClock& clock);

}  // namespace tavrino::sky
