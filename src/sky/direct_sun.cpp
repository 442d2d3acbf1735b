#include "sky/direct_sun.h"

#include <algorithm>
#include <cmath>

#include "sky/angles.h"
#include "sky/calendar.h"
#include "sky/event_samples.h"

namespace tavrino::sky {
namespace {

using detail::Bisect;
using detail::Sample;

// Half a second, in days: the samples on either side of the moment the sun passes a point.
constexpr double kBesideDays = 0.5 / kSecondsPerDay;
// Degrees: the altitude samples' steps are searched finely a little beyond the skyline's band.
constexpr double kBandMarginDeg = 0.01;

// The azimuth of a point less a given one, degrees in (-180, 180].
double AzimuthFrom(const SkyPoint& p, double azimuthDeg) {
    return Wrap180(p.Azimuth * kDegPerRad - azimuthDeg);
}

// Whether the sun passes azimuthDeg between two samples: the difference changes sign through 0,
// not across the opposite azimuth. Samples half a turn apart pass nothing: the two differences
// add up to 180, whichever end of (-180, 180] they read.
bool PassesBetween(const Sample& a, const Sample& b, double azimuthDeg) {
    const double da = AzimuthFrom(a.point, azimuthDeg);
    const double db = AzimuthFrom(b.point, azimuthDeg);
    return (da < 0) != (db < 0) && std::abs(da) + std::abs(db) < 180;
}

// Calls visit for the points (sorted by azimuth in [0, 360)) whose azimuth lies on the short arc
// between the azimuths of two samples, ends included: a binary search, not a walk of them all.
// For samples half a turn apart that is the arc east, though no point there passes between them.
template <typename Point, typename Visit>
void ForPointsPassed(const std::vector<Point>& points, const Sample& a, const Sample& b,
                     Visit&& visit) {
    const double from = Wrap360(a.point.Azimuth * kDegPerRad);
    const double turn = AzimuthFrom(b.point, from);  // degrees east from a to b
    const double lo = turn >= 0 ? from : Wrap360(from + turn);
    const double span = std::abs(turn);
    auto it = std::lower_bound(points.begin(), points.end(), lo,
                               [](const Point& p, double az) { return p.azimuthDeg < az; });
    for (std::size_t k = 0; k < points.size(); ++k, ++it) {
        if (it == points.end()) {
            it = points.begin();
        }
        if (Wrap360(it->azimuthDeg - lo) > span) {
            break;
        }
        visit(*it);
    }
}

// Whether the sun may come into view or leave it between two samples a minute apart: false when
// its altitude over the step stays above the in-view altitude of the highest point of the
// skyline over the azimuths it passes, or below that of the lowest. A skyline of many points is
// then looked at point by point only where the sun grazes it.
bool MayChangeView(const HorizonProfile& profile, const Sample& a, const Sample& b) {
    const double azA = Wrap360(a.point.Azimuth * kDegPerRad);
    const double turn = AzimuthFrom(b.point, azA);  // degrees east from a to b
    const HorizonProfile::Range skyline =
        profile.elevationRange(turn >= 0 ? azA : azA + turn, std::abs(turn));
    // The steps run from one highest or lowest point of the day to the next, so the altitude
    // over a step lies between its ends, but for the bend of a minute's arc, far below the margin.
    const double low = std::min(a.point.Altitude, b.point.Altitude) * kDegPerRad;
    const double high = std::max(a.point.Altitude, b.point.Altitude) * kDegPerRad;
    return high >= profile.inViewAltitudeDeg(skyline.low) - kBandMarginDeg &&
           low <= profile.inViewAltitudeDeg(skyline.high) + kBandMarginDeg;
}

// A moment beside a turning point, and whether the sun is in view then as far as the step's
// ends tell: Yes or No where the sun stands clear above or below all that the point and its
// neighbours hide, Unknown where it has to be computed.
enum class Seen { No, Yes, Unknown };
struct Beside {
    double time;
    Seen seen;
};

// Where the sun stands at a moment within a step, from its ends. Over a minute the sun's altitude
// runs straight to well within kBandMarginDeg. Its azimuth does to within 2% of the step's turn
// and 0.0001 degrees while the sun stands lower than 60 degrees (above or below the horizon);
// nearer the zenith or the nadir it may swing back within a step, so there nothing is told.
constexpr double kMaxToldAltitudeDeg = 60;
constexpr double kMaxToldStepDays = 1.0 / 1440;
double AzimuthSlackDeg(double turnDeg) {
    return 0.05 * std::abs(turnDeg) + 5e-4;  // the bound above, with room to spare
}

Seen SeenBeside(const Sample& a, const Sample& b, double at, double turnDeg,
                const HorizonProfile::Turning& p) {
    const double step = b.time - a.time;
    const double altitudeA = a.point.Altitude * kDegPerRad;
    const double altitudeB = b.point.Altitude * kDegPerRad;
    if (step > kMaxToldStepDays * 1.001 ||
        std::max(std::abs(altitudeA), std::abs(altitudeB)) >= kMaxToldAltitudeDeg) {
        return Seen::Unknown;
    }
    // How far from the point's azimuth the sun stands then, at most: its turn over the half
    // second from the point's passing, and the slack of the straight line.
    const double fromPass = std::abs(turnDeg) * kBesideDays / step + AzimuthSlackDeg(turnDeg);
    if (!(fromPass < p.reachDeg)) {
        return Seen::Unknown;  // beyond the neighbours, or at a wall
    }
    const double f = (at - a.time) / step;
    const double altitude = altitudeA + f * (altitudeB - altitudeA);
    if (altitude - kBandMarginDeg > p.inViewHighDeg) {
        return Seen::Yes;
    }
    if (altitude + kBandMarginDeg < p.inViewLowDeg) {
        return Seen::No;
    }
    return Seen::Unknown;
}

// The samples of a step just before and after each moment the sun passes the azimuth of a
// turning point, found by interpolating the azimuth within the step. Only those that can bound a
// change of view are computed: the ones whose view the step's ends cannot tell, and those next
// to a moment of the other view. The rest lie between samples of their own view and would
// change no crossing found.
void AddBesideSamples(const SunAtMoment& sunAt, const HorizonProfile& profile, const Sample& a,
                      const Sample& b, std::vector<Beside>& beside, std::vector<Sample>& samples) {
    beside.clear();
    const double turnDeg = AzimuthFrom(b.point, AzimuthFrom(a.point, 0));
    ForPointsPassed(profile.turningPoints(), a, b, [&](const HorizonProfile::Turning& p) {
        if (!PassesBetween(a, b, p.azimuthDeg)) {
            return;
        }
        const double da = AzimuthFrom(a.point, p.azimuthDeg);
        const double db = AzimuthFrom(b.point, p.azimuthDeg);
        const double t = a.time + (b.time - a.time) * da / (da - db);
        for (const double at : {t - kBesideDays, t + kBesideDays}) {
            if (at > a.time && at < b.time) {
                beside.push_back({at, SeenBeside(a, b, at, turnDeg, p)});
            }
        }
    });
    std::sort(beside.begin(), beside.end(),
              [](const Beside& x, const Beside& y) { return x.time < y.time; });
    const Seen first = SunInView(profile, a.point) ? Seen::Yes : Seen::No;
    const Seen last = SunInView(profile, b.point) ? Seen::Yes : Seen::No;
    for (std::size_t k = 0; k < beside.size(); ++k) {
        const Seen before = k == 0 ? first : beside[k - 1].seen;
        const Seen after = k + 1 == beside.size() ? last : beside[k + 1].seen;
        const Seen here = beside[k].seen;
        if (here == Seen::Unknown || before != here || after != here) {
            samples.push_back({beside[k].time, sunAt(beside[k].time)});
        }
    }
}

// The samples for a skyline that is not level: each minute, and beside every moment the sun
// passes the azimuth of one of its turning points, found by interpolating the azimuth within
// the step, wherever the sun may come into view or leave it in that step.
std::vector<Sample> SkylineSamples(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                                   const HorizonProfile& profile) {
    // Only where the sun's altitude reaches the band in which the skyline can hide it: below
    // the lowest point's threshold it is hidden whatever the azimuth, above the highest's seen.
    const HorizonProfile::Range all = profile.elevationRange(0, 360);
    const double bandFrom = InViewAltitudeDeg(all.low) - kBandMarginDeg;
    const double bandTo = InViewAltitudeDeg(all.high) + kBandMarginDeg;
    const std::vector<Sample> minutes =
        detail::MinuteSamples(sunAt, dayStart, dayEnd, [&](const Sample& a, const Sample& b) {
            const double from = std::min(a.point.Altitude, b.point.Altitude) * kDegPerRad;
            const double to = std::max(a.point.Altitude, b.point.Altitude) * kDegPerRad;
            return to >= bandFrom && from <= bandTo;
        });
    std::vector<Sample> samples;
    samples.reserve(minutes.size());
    std::vector<Beside> beside;
    for (std::size_t i = 0; i + 1 < minutes.size(); ++i) {
        const Sample& a = minutes[i];
        const Sample& b = minutes[i + 1];
        samples.push_back(a);
        if (!MayChangeView(profile, a, b)) {
            continue;
        }
        AddBesideSamples(sunAt, profile, a, b, beside, samples);
    }
    samples.push_back(minutes.back());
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
