// How far the day's events on the program's own sun lie from those on the precise sun (ERFA,
// --precise): every sunrise, sunset, noon and twilight at latitudes up to 60 degrees, places all
// round the world, four days in every year from 1900 to 2100. Both suns get the same instants
// (the program's day numbers as they stand; the calendar is a separate matter, see
// docs/accuracy.md) and the places as tavrino-path gives them: degrees times the program's
// single-precision factor for its own sun, exact radians for the precise one.
//
// Usage: events_accuracy   (no arguments; the table goes to standard output)

#include <erfa.h>
#include <erfam.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <vector>

#include "precise/apparent_sun.h"
#include "precise/precise_sun.h"
#include "sky/angles.h"
#include "sky/events.h"
#include "sky/sun.h"

namespace {

using namespace tavrino;
using Kind = sky::SunEventKind;

struct Spread {
    std::vector<double> seconds;
    int unmatched = 0;  // on one sun and not within 10 minutes on the other
    int atTheEdge = 0;  // the same, within two minutes of midnight: the other day has it
};

double ThresholdDeg(Kind kind) {
    switch (kind) {
        case Kind::AstronomicalDawn:
        case Kind::AstronomicalDusk:
            return sky::kAstronomicalTwilightDeg;
        case Kind::NauticalDawn:
        case Kind::NauticalDusk:
            return sky::kNauticalTwilightDeg;
        case Kind::CivilDawn:
        case Kind::CivilDusk:
            return sky::kCivilTwilightDeg;
        default:
            return sky::kSunriseAltitudeDeg;
    }
}

}  // namespace

int main() {
    const auto start = std::chrono::steady_clock::now();
    const double R = sky::Rads;
    precise::ApparentSunTable table;
    std::map<Kind, Spread> spreads;
    int days = 0;
    int grazing = 0;
    for (int year = 1900; year <= 2100; ++year) {
        for (int k = 0; k < 4; ++k) {
            const int month = 1 + 3 * k + year % 3;
            const double d0 = sky::DayNumber(year, month, 1 + (year * 7 + k * 11) % 28);
            for (int lat = -60; lat <= 60; lat += 15) {
                for (int lon = -180; lon < 180; lon += 45) {
                    ++days;
                    const double latRad = lat * ERFA_DD2R;
                    double xyz[3];
                    eraGd2gc(ERFA_WGS84, 0, latRad, 0, xyz);
                    const sky::SunAtMoment preciseSun = [&](double d) {
                        return precise::TopocentricAzAlt(table.At(d), d, lon * ERFA_DD2R,
                                                         std::sin(latRad), std::cos(latRad),
                                                         xyz[0] / ERFA_DAU, xyz[2] / ERFA_DAU);
                    };
                    const sky::SunAtMoment ownSun = [&](double d) {
                        return sky::SunAzAlt(d, lat * R, lon * R);
                    };
                    const auto ours = sky::FindSunEvents(ownSun, d0, d0 + 1);
                    const auto theirs = sky::FindSunEvents(preciseSun, d0, d0 + 1);
                    double lowest = 90;
                    double highest = -90;
                    for (double d = d0 - 0.25; d <= d0 + 1.25; d += 1.0 / 720) {
                        const double h = preciseSun(d).Altitude / ERFA_DD2R;
                        lowest = std::min(lowest, h);
                        highest = std::max(highest, h);
                    }
                    for (const sky::SunEvent& e : theirs) {
                        if (!e.timed()) {
                            continue;
                        }
                        const double h = ThresholdDeg(e.kind);
                        if (e.kind != Kind::Noon &&
                            (std::abs(lowest - h) < 0.25 || std::abs(highest - h) < 0.25)) {
                            ++grazing;
                            continue;
                        }
                        double nearest = 1e9;
                        for (const sky::SunEvent& o : ours) {
                            if (o.kind == e.kind && std::abs(o.time - e.time) * 86400 < nearest) {
                                nearest = std::abs(o.time - e.time) * 86400;
                            }
                        }
                        const double fromEdge = std::min(e.time - d0, d0 + 1 - e.time) * 86400;
                        if (nearest > 600 && fromEdge < 120) {
                            ++spreads[e.kind].atTheEdge;
                        } else if (nearest > 600) {
                            ++spreads[e.kind].unmatched;
                        } else {
                            spreads[e.kind].seconds.push_back(nearest);
                        }
                    }
                }
            }
        }
    }
    std::puts(
        "| Event | Compared | Median | 99th percentile | Largest |\n|---|---:|---:|---:|---:|");
    for (auto& [kind, spread] : spreads) {
        std::vector<double>& s = spread.seconds;
        std::sort(s.begin(), s.end());
        if (s.empty()) {
            continue;
        }
        std::printf("| %s | %zu | %.1f s | %.1f s | %.1f s |", sky::SunEventName(kind), s.size(),
                    s[s.size() / 2], s[s.size() * 99 / 100], s.back());
        if (spread.unmatched > 0) {
            std::printf(" %d on one sun only;", spread.unmatched);
        }
        if (spread.atTheEdge > 0) {
            std::printf(" %d on either side of midnight;", spread.atTheEdge);
        }
        std::puts("");
    }
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    std::fprintf(stderr,
                 "%d place-days, latitudes -60..60, 1900..2100; %d grazing twilights left out; "
                 "%.1f s\n",
                 days, grazing, took.count());
    return 0;
}
