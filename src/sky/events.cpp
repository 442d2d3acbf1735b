#include "sky/events.h"

#include <algorithm>
#include <cmath>

#include "sky/angles.h"

namespace tavrino::sky {
namespace {

// Ten minutes: the sun's altitude changes by at most 2.5 degrees over it, and no threshold can
// be crossed twice within it except near a highest or lowest point, which is searched for apart.
constexpr double kCoarseStepDays = 10.0 / 1440;

struct Sample {
    double time;
    SkyPoint point;
};

struct Threshold {
    double altitudeRad;
    SunEventKind rising;
    SunEventKind setting;
};

const Threshold kThresholds[] = {
    {kAstronomicalTwilightDeg * kRadPerDeg, SunEventKind::AstronomicalDawn,
     SunEventKind::AstronomicalDusk},
    {kNauticalTwilightDeg * kRadPerDeg, SunEventKind::NauticalDawn, SunEventKind::NauticalDusk},
    {kCivilTwilightDeg * kRadPerDeg, SunEventKind::CivilDawn, SunEventKind::CivilDusk},
    {kSunriseAltitudeDeg * kRadPerDeg, SunEventKind::Sunrise, SunEventKind::Sunset},
};

double eastComponent(const SkyPoint& p) {
    return std::cos(p.Altitude) * std::sin(p.Azimuth);
}

// The moment of the highest (sign +1) or lowest (sign -1) altitude in [lo, hi], by golden-section
// search: the altitude is one-humped there, since the bracket spans two coarse steps.
double extremeBetween(const SunAtMoment& sunAt, double lo, double hi, double sign) {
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

// The samples: every coarse step from the start to the end, both included, and the highest and
// lowest points between them. One sample beyond each end of the day (not kept) lets a highest or
// lowest point in the first or last step be seen too.
std::vector<Sample> samplesOf(const SunAtMoment& sunAt, double dayStart, double dayEnd) {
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
        const double before = grid[i - 1].point.Altitude;
        const double here = grid[i].point.Altitude;
        const double after = grid[i + 1].point.Altitude;
        double sign = 0;
        if (here >= before && here >= after && (here > before || here > after)) {
            sign = 1;
        } else if (here <= before && here <= after && (here < before || here < after)) {
            sign = -1;
        }
        if (sign == 0) {
            continue;
        }
        const double lo = std::max(grid[i - 1].time, dayStart);
        const double hi = std::min(grid[i + 1].time, dayEnd);
        const double t = extremeBetween(sunAt, lo, hi, sign);
        if (t > dayStart && t < dayEnd) {
            samples.push_back({t, sunAt(t)});
        }
    }
    std::sort(samples.begin(), samples.end(),
              [](const Sample& a, const Sample& b) { return a.time < b.time; });
    return samples;
}

// Narrows a sign change of f between lo (f(lo) on the side loAbove) and hi to the precision.
template <typename Above>
double bisect(double lo, double hi, bool loAbove, Above above) {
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

}  // namespace

const char* SunEventName(SunEventKind kind) {
    switch (kind) {
        case SunEventKind::AstronomicalDawn:
            return "astronomical_dawn";
        case SunEventKind::NauticalDawn:
            return "nautical_dawn";
        case SunEventKind::CivilDawn:
            return "civil_dawn";
        case SunEventKind::Sunrise:
            return "sunrise";
        case SunEventKind::Noon:
            return "noon";
        case SunEventKind::Sunset:
            return "sunset";
        case SunEventKind::CivilDusk:
            return "civil_dusk";
        case SunEventKind::NauticalDusk:
            return "nautical_dusk";
        case SunEventKind::AstronomicalDusk:
            return "astronomical_dusk";
        case SunEventKind::UpAllDay:
            return "up_all_day";
        case SunEventKind::DownAllDay:
            return "down_all_day";
    }
    return "";
}

std::vector<SunEvent> FindSunEvents(const SunAtMoment& sunAt, double dayStart, double dayEnd) {
    std::vector<SunEvent> events;
    if (!(dayEnd > dayStart)) {
        return events;
    }
    const std::vector<Sample> samples = samplesOf(sunAt, dayStart, dayEnd);
    auto found = [&](SunEventKind kind, double t) {
        if (t >= dayStart && t < dayEnd) {
            events.push_back({kind, t, sunAt(t)});
        }
    };

    bool risesOrSets = false;
    for (const Threshold& threshold : kThresholds) {
        const auto above = [&](double t) { return sunAt(t).Altitude > threshold.altitudeRad; };
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            const bool loAbove = samples[i].point.Altitude > threshold.altitudeRad;
            const bool hiAbove = samples[i + 1].point.Altitude > threshold.altitudeRad;
            if (loAbove == hiAbove) {
                continue;
            }
            const double t = bisect(samples[i].time, samples[i + 1].time, loAbove, above);
            found(hiAbove ? threshold.rising : threshold.setting, t);
            if (threshold.rising == SunEventKind::Sunrise) {
                risesOrSets = true;
            }
        }
    }

    const auto east = [&](double t) { return eastComponent(sunAt(t)) > 0; };
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        if (eastComponent(samples[i].point) > 0 && !(eastComponent(samples[i + 1].point) > 0)) {
            found(SunEventKind::Noon, bisect(samples[i].time, samples[i + 1].time, true, east));
        }
    }

    std::stable_sort(events.begin(), events.end(),
                     [](const SunEvent& a, const SunEvent& b) { return a.time < b.time; });
    if (!risesOrSets) {
        const SkyPoint start = samples.front().point;
        const bool up = start.Altitude > kSunriseAltitudeDeg * kRadPerDeg;
        events.insert(events.begin(),
                      {up ? SunEventKind::UpAllDay : SunEventKind::DownAllDay, dayStart, start});
    }
    return events;
}

}  // namespace tavrino::sky
