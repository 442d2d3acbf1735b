#include "sky/direct_sun.h"

#include <algorithm>
#include <cmath>

#include "sky/angles.h"
#include "sky/event_samples.h"

namespace tavrino::sky {
namespace {

using detail::Bisect;
using detail::Sample;

// Half a second, in days: the samples on either side of the moment the sun passes a point.
constexpr double kBesideDays = 0.5 / 86400;
// Degrees: the altitude samples' steps are searched finely a little beyond the skyline's band.
constexpr double kBandMarginDeg = 0.01;

// The azimuth of a point less a given one, degrees in [-180, 180).
double AzimuthFrom(const SkyPoint& p, double azimuthDeg) {
    const double d = std::fmod(p.Azimuth * kDegPerRad - azimuthDeg, 360.0);
    return d >= 180 ? d - 360 : (d < -180 ? d + 360 : d);
}

// Whether the sun passes azimuthDeg between two samples: the difference changes sign through 0,
// not across the opposite azimuth.
bool PassesBetween(const Sample& a, const Sample& b, double azimuthDeg) {
    const double da = AzimuthFrom(a.point, azimuthDeg);
    const double db = AzimuthFrom(b.point, azimuthDeg);
    return (da < 0) != (db < 0) && std::abs(da) + std::abs(db) < 180;
}

// Calls visit for the points (sorted by azimuth in [0, 360)) whose azimuth lies on the short arc
// between the azimuths of two samples, ends included: a binary search, not a walk of them all.
template <typename Visit>
void ForPointsPassed(const std::vector<HorizonPoint>& points, const Sample& a, const Sample& b,
                     Visit&& visit) {
    const double from =
        AzimuthFrom(a.point, 0) < 0 ? AzimuthFrom(a.point, 0) + 360 : AzimuthFrom(a.point, 0);
    const double turn = AzimuthFrom(b.point, from);  // degrees east from a to b
    const double lo = turn >= 0 ? from : std::fmod(from + turn + 360, 360.0);
    const double span = std::abs(turn);
    auto it = std::lower_bound(points.begin(), points.end(), lo,
                               [](const HorizonPoint& p, double az) { return p.azimuthDeg < az; });
    for (std::size_t k = 0; k < points.size(); ++k, ++it) {
        if (it == points.end()) {
            it = points.begin();
        }
        double ahead = it->azimuthDeg - lo;
        if (ahead < 0) {
            ahead += 360;
        }
        if (ahead > span) {
            break;
        }
        visit(*it);
    }
}

// The points of a skyline where the sun may slip behind it or out from it between two samples:
// its peaks and dips and the sides of its walls. Between them the skyline climbs or falls
// evenly, and the minute samples follow the sun there.
std::vector<HorizonPoint> TurningPoints(const std::vector<HorizonPoint>& points) {
    const std::size_t n = points.size();
    std::vector<HorizonPoint> turning;
    for (std::size_t i = 0; i < n; ++i) {
        const HorizonPoint& before = points[(i + n - 1) % n];
        const HorizonPoint& here = points[i];
        const HorizonPoint& after = points[(i + 1) % n];
        const bool wall =
            before.azimuthDeg == here.azimuthDeg || after.azimuthDeg == here.azimuthDeg;
        const bool even =
            (here.elevationDeg - before.elevationDeg) * (after.elevationDeg - here.elevationDeg) >
            0;
        if (wall || !even) {
            turning.push_back(here);
        }
    }
    return turning;
}

// The samples for a skyline that is not level: each minute, and beside every moment the sun
// passes the azimuth of one of its turning points, found by interpolating the azimuth within
// the step.
std::vector<Sample> SkylineSamples(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                                   const HorizonProfile& profile) {
    // Only where the sun's altitude reaches the band in which the skyline can hide it: below
    // the lowest point's threshold it is hidden whatever the azimuth, above the highest's seen.
    double lowest = profile.points().front().elevationDeg;
    double highest = lowest;
    for (const HorizonPoint& p : profile.points()) {
        lowest = std::min(lowest, p.elevationDeg);
        highest = std::max(highest, p.elevationDeg);
    }
    const double bandFrom = InViewAltitudeDeg(lowest) - kBandMarginDeg;
    const double bandTo = InViewAltitudeDeg(highest) + kBandMarginDeg;
    std::vector<Sample> samples =
        detail::MinuteSamples(sunAt, dayStart, dayEnd, [&](const Sample& a, const Sample& b) {
            const double from = std::min(a.point.Altitude, b.point.Altitude) * kDegPerRad;
            const double to = std::max(a.point.Altitude, b.point.Altitude) * kDegPerRad;
            return to >= bandFrom && from <= bandTo;
        });
    const std::vector<HorizonPoint> turning = TurningPoints(profile.points());
    std::vector<Sample> beside;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const Sample& a = samples[i];
        const Sample& b = samples[i + 1];
        ForPointsPassed(turning, a, b, [&](const HorizonPoint& p) {
            if (!PassesBetween(a, b, p.azimuthDeg)) {
                return;
            }
            const double da = AzimuthFrom(a.point, p.azimuthDeg);
            const double db = AzimuthFrom(b.point, p.azimuthDeg);
            const double t = a.time + (b.time - a.time) * da / (da - db);
            for (const double at : {t - kBesideDays, t + kBesideDays}) {
                if (at > a.time && at < b.time) {
                    beside.push_back({at, sunAt(at)});
                }
            }
        });
    }
    samples.insert(samples.end(), beside.begin(), beside.end());
    std::sort(samples.begin(), samples.end(),
              [](const Sample& x, const Sample& y) { return x.time < y.time; });
    return samples;
}

}  // namespace

ViewChanges FindViewChanges(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                            const HorizonProfile& profile) {
    ViewChanges result;
    if (!(dayEnd > dayStart)) {
        return result;
    }
    const std::vector<Sample> samples = profile.isLevel()
                                            ? detail::AltitudeSamples(sunAt, dayStart, dayEnd)
                                            : SkylineSamples(sunAt, dayStart, dayEnd, profile);
    const auto inView = [&](double t) { return SunInView(profile, sunAt(t)); };
    result.inViewAtStart = SunInView(profile, samples.front().point);
    bool before = result.inViewAtStart;
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        const bool after = SunInView(profile, samples[i + 1].point);
        if (after == before) {
            continue;
        }
        const double t = Bisect(samples[i].time, samples[i + 1].time, before, inView);
        if (t >= dayStart && t < dayEnd) {
            result.changes.push_back({t, after});
        }
        before = after;
    }
    return result;
}

double DirectSun::minutes() const {
    double days = 0;
    for (const SunInterval& i : intervals) {
        days += i.to - i.from;
    }
    return days * 1440;
}

DirectSun FindDirectSun(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                        const HorizonProfile& profile) {
    DirectSun sun;
    const ViewChanges view = FindViewChanges(sunAt, dayStart, dayEnd, profile);
    bool inView = view.inViewAtStart;
    double from = dayStart;
    for (const ViewChange& c : view.changes) {
        if (c.appears) {
            from = c.time;
        } else if (inView) {
            sun.intervals.push_back({from, c.time});
        }
        inView = c.appears;
    }
    if (inView && dayEnd > dayStart) {
        sun.intervals.push_back({from, dayEnd});
    }
    return sun;
}

std::vector<double> FindAzimuthPasses(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                                      double azimuthDeg) {
    std::vector<double> passes;
    if (!(dayEnd > dayStart)) {
        return passes;
    }
    const std::vector<Sample> samples = detail::MinuteSamples(sunAt, dayStart, dayEnd);
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        if (!PassesBetween(samples[i], samples[i + 1], azimuthDeg)) {
            continue;
        }
        const bool loEast = AzimuthFrom(samples[i].point, azimuthDeg) < 0;
        const double t = Bisect(samples[i].time, samples[i + 1].time, loEast,
                                [&](double at) { return AzimuthFrom(sunAt(at), azimuthDeg) < 0; });
        if (t >= dayStart && t < dayEnd) {
            passes.push_back(t);
        }
    }
    return passes;
}

}  // namespace tavrino::sky
