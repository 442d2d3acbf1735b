#include "sky/event_samples.h"

#include <algorithm>
#include <cmath>

namespace tavrino::sky::detail {
namespace {

// Ten minutes: the sun's altitude changes by at most 2.5 degrees over it, and no threshold can
// be crossed twice within it except near a highest or lowest point, which is searched for apart.
constexpr double kCoarseStepDays = 10.0 / 1440;
constexpr double kMinuteDays = 1.0 / 1440;

// The moment of the highest (sign +1) or lowest (sign -1) altitude in [lo, hi], by golden-section
// search: the altitude is one-humped there, since the bracket spans two coarse steps.
double ExtremeBetween(const SunAtMoment& sunAt, double lo, double hi, double sign) {
    const double ratio = (std::sqrt(5.0) - 1) / 2;
    double a = hi - ratio * (hi - lo);
    double b = lo + ratio * (hi - lo);
    double fa = sign * sunAt(a).Altitude;
    double fb = sign * sunAt(b).Altitude;
    while (hi - lo > kEventPrecisionDays) {
        if (fa < fb) {
            lo = a;
            a = b;
            fa = fb;
            b = lo + ratio * (hi - lo);
            fb = sign * sunAt(b).Altitude;
        } else {
            hi = b;
            b = a;
            fb = fa;
            a = hi - ratio * (hi - lo);
            fa = sign * sunAt(a).Altitude;
        }
    }
    return (lo + hi) / 2;
}

// +1 where the middle of three altitudes is a highest point, -1 a lowest, else 0.
double TurnAt(double before, double here, double after) {
    if (here >= before && here >= after && (here > before || here > after)) {
        return 1;
    }
    if (here <= before && here <= after && (here < before || here < after)) {
        return -1;
    }
    return 0;
}

void SortByTime(std::vector<Sample>& samples) {
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.time < b.time; });
}

}  // namespace

std::vector<Sample> AltitudeSamples(const SunAtMoment& sunAt, double dayStart, double dayEnd) {
    // One sample beyond each end of the day (not kept) lets a highest or lowest point in the
    // first or last step be seen too.
    const int steps =
        std::max(1, static_cast<int>(std::ceil((dayEnd - dayStart) / kCoarseStepDays)));
    const double step = (dayEnd - dayStart) / steps;
    std::vector<Sample> grid;
    for (int i = -1; i <= steps + 1; ++i) {
        const double t = i == steps ? dayEnd : dayStart + step * i;
        grid.push_back({t, sunAt(t)});
    }
    std::vector<Sample> samples(grid.begin() + 1, grid.end() - 1);
    for (std::size_t i = 1; i + 1 < grid.size(); ++i) {
        const double sign =
            TurnAt(grid[i - 1].point.Altitude, grid[i].point.Altitude, grid[i + 1].point.Altitude);
        if (sign == 0) {
            continue;
        }
        const double lo = std::max(grid[i - 1].time, dayStart);
        const double hi = std::min(grid[i + 1].time, dayEnd);
        const double t = ExtremeBetween(sunAt, lo, hi, sign);
        if (t > dayStart && t < dayEnd) {
            samples.push_back({t, sunAt(t)});
        }
    }
    SortByTime(samples);
    return samples;
}

std::vector<Sample> MinuteSamples(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                                  const StepFilter& between) {
    const std::vector<Sample> coarse = AltitudeSamples(sunAt, dayStart, dayEnd);
    std::vector<Sample> samples = coarse;
    for (std::size_t i = 0; i + 1 < coarse.size(); ++i) {
        const Sample& a = coarse[i];
        const Sample& b = coarse[i + 1];
        if (between && !between(a, b)) {
            continue;
        }
        const int steps = static_cast<int>(std::ceil((b.time - a.time) / kMinuteDays));
        for (int k = 1; k < steps; ++k) {
            const double t = a.time + (b.time - a.time) * k / steps;
            samples.push_back({t, sunAt(t)});
        }
    }
    SortByTime(samples);
    return samples;
}

}  // namespace tavrino::sky::detail
