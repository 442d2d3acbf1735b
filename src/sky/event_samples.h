#pragma once

// The moments at which the event finders look at the sun, and the narrowing of a crossing
// between two of them: shared by the day's events and the hours of direct sun.

#include <functional>
#include <vector>

#include "sky/events.h"

namespace tavrino::sky::detail {

struct Sample {
    double time;  // days, in the sun function's count
    SkyPoint point;
};

// Every ten minutes at most from dayStart to dayEnd, both included, and the highest and lowest
// points between them, in time order: enough for any crossing of an altitude.
std::vector<Sample> AltitudeSamples(const SunAtMoment& sunAt, double dayStart, double dayEnd);

// The altitude samples and one every minute between: enough for what depends on the azimuth too,
// which runs fast where the sun passes near the zenith. With `between`, only between the two
// altitude samples of a step for which it returns true.
using StepFilter = std::function<bool(const Sample& from, const Sample& to)>;
std::vector<Sample> MinuteSamples(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                                  const StepFilter& between = {});

// Narrows a change of the predicate between lo (where it is loAbove) and hi to
// kEventPrecisionDays; returns the middle of the last bracket.
template <typename Above>
double Bisect(double lo, double hi, bool loAbove, Above above) {
    while (hi - lo > kEventPrecisionDays) {
        const double mid = (lo + hi) / 2;
        if (above(mid) == loAbove) {
            lo = mid;
        } else {
            hi = mid;
        }
    }
    return (lo + hi) / 2;
}

}  // namespace tavrino::sky::detail
