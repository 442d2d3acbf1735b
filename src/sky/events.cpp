/*
 * Turns a day of sun positions into a list of events in time order. The altitude samples taken
 * once at the start serve both the threshold crossings and noon: two neighbouring samples that
 * disagree bracket a crossing, and bisection narrows it. Azimuth and skyline events come from the
 * finders of direct_sun.h, which take their own samples. Timed events pass through one filter for
 * the day's half-open span, are sorted, and a day without a sunrise or sunset then gets its extra
 * row in front.
 */
#include "sky/events.h"

#include <algorithm>
#include <cmath>

#include "sky/angles.h"
#include "sky/direct_sun.h"
#include "sky/event_samples.h"

namespace tavrino::sky {
namespace {

// The altitude is in radians so that it compares directly with SkyPoint's; rising names the upward
// crossing and setting the downward one.
struct Threshold {
    double altitudeRad;
    SunEventKind rising;
    SunEventKind setting;
};

// The day's altitude crossings: the twilights, sunrise and sunset (lowered by the observer's
// dip), then the altitudes asked for.
std::vector<Threshold> ThresholdsOf(const EventSearch& search) {
    // The order matters: FindSunEvents reads the sunrise entry as thresholds[3], so a new entry
    // must go after it or that index must change too.
    std::vector<Threshold> thresholds = {
        {kAstronomicalTwilightDeg * kRadPerDeg, SunEventKind::AstronomicalDawn,
         SunEventKind::AstronomicalDusk},
        {kNauticalTwilightDeg * kRadPerDeg, SunEventKind::NauticalDawn, SunEventKind::NauticalDusk},
        {kCivilTwilightDeg * kRadPerDeg, SunEventKind::CivilDawn, SunEventKind::CivilDusk},
        {(kSunriseAltitudeDeg - search.dipDeg) * kRadPerDeg, SunEventKind::Sunrise,
         SunEventKind::Sunset},
    };
    for (const double altitudeDeg : search.altitudesDeg) {
        thresholds.push_back({altitudeDeg * kRadPerDeg, SunEventKind::AltitudeRising,
                              SunEventKind::AltitudeSetting});
    }
    return thresholds;
}

// Its sign tells east from west without the jump of the azimuth at 360 degrees: at 170 degrees the
// sine is +0.17, at 190 degrees -0.17.
double EastComponent(const SkyPoint& p) {
    return std::cos(p.Altitude) * std::sin(p.Azimuth);
}

using detail::Bisect;
using detail::Sample;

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
        case SunEventKind::AltitudeRising:
            return "altitude_rising";
        case SunEventKind::AltitudeSetting:
            return "altitude_setting";
        case SunEventKind::Azimuth:
            return "azimuth";
        case SunEventKind::SunAppears:
            return "sun_appears";
        case SunEventKind::SunDisappears:
            return "sun_disappears";
    }
    // Reached only by a value outside the enumerators, since each of them returns above.
    return "";
}

std::vector<SunEvent> FindSunEvents(const SunAtMoment& sunAt, double dayStart, double dayEnd) {
    return FindSunEvents(sunAt, dayStart, dayEnd, EventSearch{});
}

std::vector<SunEvent> FindSunEvents(const SunAtMoment& sunAt, double dayStart, double dayEnd,
                                    const EventSearch& search) {
    std::vector<SunEvent> events;
    // Written as a negation so that a NaN bound also ends here. Past this point there are at least
    // two samples, the day's two ends, which samples.front() below relies on.
    if (!(dayEnd > dayStart)) {
        return events;
    }
    const std::vector<Sample> samples = detail::AltitudeSamples(sunAt, dayStart, dayEnd);
    // The sun is asked again at the narrowed moment, so an event carries its own position, not
    // that of a sample. A moment at dayEnd is dropped, as it belongs to the next day.
    auto found = [&](SunEventKind kind, double t) {
        if (t >= dayStart && t < dayEnd) {
            events.push_back({kind, t, sunAt(t)});
        }
    };

    bool risesOrSets = false;
    const std::vector<Threshold> thresholds = ThresholdsOf(search);
    for (const Threshold& threshold : thresholds) {
        // The same strict comparison as on the samples below; Bisect needs the two to agree on
        // which side lo lies. A sun exactly on the threshold counts as not above.
        const auto above = [&](double t) { return sunAt(t).Altitude > threshold.altitudeRad; };
        for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
            const bool loAbove = samples[i].point.Altitude > threshold.altitudeRad;
            const bool hiAbove = samples[i + 1].point.Altitude > threshold.altitudeRad;
            if (loAbove == hiAbove) {
                continue;
            }
            // Ten minutes are 600,000 ms, so a full step comes down to a millisecond in about 20
            // halvings.
            const double t = Bisect(samples[i].time, samples[i + 1].time, loAbove, above);
            found(hiAbove ? threshold.rising : threshold.setting, t);
            // Only the sunrise threshold counts here: a day with twilights or requested altitudes
            // but no sunrise or sunset still gets its UpAllDay or DownAllDay.
            if (threshold.rising == SunEventKind::Sunrise) {
                risesOrSets = true;
            }
        }
    }

    const auto east = [&](double t) { return EastComponent(sunAt(t)) > 0; };
    for (std::size_t i = 0; i + 1 < samples.size(); ++i) {
        // Only the change from east to west is taken; the way back to the east, the lower transit,
        // gives no event.
        if (EastComponent(samples[i].point) > 0 && !(EastComponent(samples[i + 1].point) > 0)) {
            found(SunEventKind::Noon, Bisect(samples[i].time, samples[i + 1].time, true, east));
        }
    }
    for (const double azimuthDeg : search.azimuthsDeg) {
        for (const double t : FindAzimuthPasses(sunAt, dayStart, dayEnd, azimuthDeg)) {
            found(SunEventKind::Azimuth, t);
        }
    }
    if (search.horizon != nullptr) {
        // The loop holds a member of the returned struct, which keeps the whole struct alive until
        // the loop ends. A getter returning a reference in its place would not do so before C++23.
        for (const ViewChange& c :
             FindViewChanges(sunAt, dayStart, dayEnd, *search.horizon).changes) {
            found(c.appears ? SunEventKind::SunAppears : SunEventKind::SunDisappears, c.time);
        }
    }

    // Events were added kind by kind, so they come into time order only here; those at equal times
    // keep the order in which they were added.
    std::stable_sort(events.begin(), events.end(),
                     [](const SunEvent& a, const SunEvent& b) { return a.time < b.time; });
    // Done after the sort, so that this row stays first even when a timed event falls exactly on
    // dayStart.
    if (!risesOrSets) {
        const SkyPoint start = samples.front().point;
        // No pair of samples changed sides of this threshold, so the side at the start stands for
        // the whole day. The dip is already in it.
        const bool up = start.Altitude > thresholds[3].altitudeRad;
        events.insert(events.begin(),
                      {up ? SunEventKind::UpAllDay : SunEventKind::DownAllDay, dayStart, start});
    }
    return events;
}

}  // namespace tavrino::sky
