#include "sky/hour_lines.h"

#include <algorithm>
#include <cmath>

#include "sky/angles.h"
#include "sky/calendar.h"

namespace tavrino::sky {
namespace {

// The sun's hour angle grows by a whole turn a solar day, within a few parts in a thousand as
// the equation of time changes: degrees per day, the step Newton's method divides by.
constexpr double kHourAngleRateDegPerDay = 360;
constexpr double kSolarTolerance = 1e-6;  // degrees of hour angle
constexpr int kMaxSolarIterations = 12;

// The instant near guess (days) at which the sun's hour angle is targetDeg.
HourLineStep SolarStep(const SunAtMoment& sunAt, double guess, double targetDeg,
                       double latitudeRad) {
    HourLineStep step{guess, sunAt(guess)};
    for (int i = 0; i < kMaxSolarIterations; ++i) {
        const double miss = Wrap180(HourAngleDeg(step.point, latitudeRad) - targetDeg);
        if (std::fabs(miss) < kSolarTolerance) {
            break;
        }
        step.days -= miss / kHourAngleRateDegPerDay;
        step.point = sunAt(step.days);
    }
    return step;
}

}  // namespace

double HourAngleDeg(const SkyPoint& sun, double latitudeRad) {
    // The horizontal direction turned into the equatorial frame: the component towards the
    // west, and the one towards the meridian's point of the equator.
    const double west = -std::cos(sun.Altitude) * std::sin(sun.Azimuth);
    const double meridian = std::cos(latitudeRad) * std::sin(sun.Altitude) -
                            std::sin(latitudeRad) * std::cos(sun.Altitude) * std::cos(sun.Azimuth);
    // atan2 gives [-180, 180]; the lower transit reads 180 from either side.
    return Wrap180(std::atan2(west, meridian) * kDegPerRad);
}

std::vector<HourLine> HourLines(const SunAtMoment& sunAt, double yearStartDays, int dayCount,
                                double latitudeDeg, double longitudeDeg,
                                const HourLineClock& clock) {
    const double latitudeRad = latitudeDeg * kRadPerDeg;
    std::vector<HourLine> lines;
    for (int hour = 0; hour < 24; ++hour) {
        HourLine line{hour, {}};
        line.steps.reserve(static_cast<std::size_t>(dayCount) + 1);
        for (int day = 0; day <= dayCount; ++day) {
            if (clock.kind == HourClock::Offset) {
                const double days =
                    yearStartDays + day + (hour * 3600.0 - clock.offsetSeconds) / kSecondsPerDay;
                line.steps.push_back({days, sunAt(days)});
                continue;
            }
            // Local mean time first: the equation of time, a quarter of an hour at most, is
            // what Newton's method then finds.
            const double meanGuess = yearStartDays + day + (hour - longitudeDeg / 15) / 24;
            line.steps.push_back(SolarStep(sunAt, meanGuess, 15.0 * (hour - 12), latitudeRad));
        }
        if (std::any_of(line.steps.begin(), line.steps.end(),
                        [](const HourLineStep& s) { return s.point.Altitude > 0; })) {
            lines.push_back(std::move(line));
        }
    }
    return lines;
}

}  // namespace tavrino::sky
