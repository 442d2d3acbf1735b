// The day's events on the program's own sun against libnova's rise, set and transit (Debian's
// libnova-dev): an implementation of another kind (Meeus' interpolation over three days'
// positions) that is not ours.
//
// libnova's own sun (ln_get_solar_rst_horizon) leaves out the precession since 2000 (see
// bench/reference_sun.h), which shifts its events by about 3.7 seconds of time a year away from
// 2000; it is compared within 1995-2005 only. Over 1900-2100 libnova's rise and set run on the
// VSOP87 sun that the accuracy table uses, through ln_get_body_rst_horizon.
//
// libnova 0.16 also puts the horizon's angle, in radians, where its formula for the hour angle
// wants the angle's sine: right for the horizon near 0, but 0.3 degrees off at -18 (1.3 minutes
// of time at the equator). It is handed the angle whose radians are that sine, so that what it
// computes is the crossing of the horizon asked for.

#include <libnova/rise_set.h>
#include <libnova/solar.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "sky/angles.h"
#include "sky/events.h"
#include "sky/sun.h"
#include "support/reference_sun.h"

namespace tavrino::sky {
namespace {

using Kind = SunEventKind;

constexpr double kSecondsPerDay = 86400;

struct Place {
    double latitudeDeg, longitudeDeg;
};

// Latitudes up to 60 degrees, longitudes all round: at far longitudes the UT day holds the
// evening of one local day and the morning of the next.
const Place kPlaces[] = {{48.25, 16.33}, {-33.9, 18.4}, {0, -78.5},    {60, 10.75},
                         {-60, -64},     {35.7, 139.7}, {40.7, -74.0}, {-45, 170}};

struct Horizon {
    double degrees;
    Kind rising, setting;
};
const Horizon kHorizons[] = {
    {kSunriseAltitudeDeg, Kind::Sunrise, Kind::Sunset},
    {kCivilTwilightDeg, Kind::CivilDawn, Kind::CivilDusk},
    {kNauticalTwilightDeg, Kind::NauticalDawn, Kind::NauticalDusk},
    {kAstronomicalTwilightDeg, Kind::AstronomicalDawn, Kind::AstronomicalDusk},
};

void ReferenceSun(double jd, ln_equ_posn* position) {
    const testing::EquatorialPlace sun = testing::ApparentSun(ln_get_jde(jd));
    position->ra = sun.rightAscension / testing::kRadPerDeg;
    position->dec = sun.declination / testing::kRadPerDeg;
}

// The seconds from libnova's moment (a Julian day in UT) to ours of the same kind nearest to it;
// a huge number when we have none.
double SecondsApart(const std::vector<SunEvent>& ours, Kind kind, double theirJd) {
    double nearest = 1e9;
    for (const SunEvent& e : ours) {
        if (e.kind == kind) {
            const double apart = (e.time + testing::kJ2000 - theirJd) * kSecondsPerDay;
            if (std::abs(apart) < std::abs(nearest)) {
                nearest = apart;
            }
        }
    }
    return nearest;
}

// Horizons the sun's lowest or highest point comes closer to than this are left out.
constexpr double kGrazingDeg = 0.25;

struct Comparison {
    int events = 0;
    int grazing = 0;  // days and horizons left out
    double largestSeconds = 0;
};

// Compares every event libnova finds within the UT day of d0 (a whole day number at 00:00).
// Returns the largest difference; each one beyond toleranceSeconds fails.
void CompareDay(double d0, const Place& place, bool libnovasOwnSun, double toleranceSeconds,
                Comparison& result) {
    const double R = Rads;
    const std::vector<SunEvent> ours = FindSunEvents(
        [&](double d) { return SunAzAlt(d, place.latitudeDeg * R, place.longitudeDeg * R); }, d0,
        d0 + 1);
    const double jd0 = d0 + testing::kJ2000;
    ln_lnlat_posn observer{place.longitudeDeg, place.latitudeDeg};
    // The day's lowest and highest altitude, in degrees, to within a few thousandths.
    double lowest = 90;
    double highest = -90;
    for (double d = d0 - 0.25; d <= d0 + 1.25; d += 1.0 / 720) {
        const double altitude =
            SunAzAlt(d, place.latitudeDeg * R, place.longitudeDeg * R).Altitude /
            testing::kRadPerDeg;
        lowest = std::min(lowest, altitude);
        highest = std::max(highest, altitude);
    }
    for (const Horizon& horizon : kHorizons) {
        // Where the sun only grazes a horizon, a hundredth of a degree moves its crossings by
        // minutes, or makes them vanish: no two suns can be compared in time there.
        if (std::abs(lowest - horizon.degrees) < kGrazingDeg ||
            std::abs(highest - horizon.degrees) < kGrazingDeg) {
            ++result.grazing;
            continue;
        }
        const double libnovasHorizon =
            std::sin(horizon.degrees * testing::kRadPerDeg) / testing::kRadPerDeg;
        ln_rst_time rst;
        const int status =
            libnovasOwnSun
                ? ln_get_solar_rst_horizon(jd0, &observer, libnovasHorizon, &rst)
                : ln_get_body_rst_horizon(jd0, &observer, ReferenceSun, libnovasHorizon, &rst);
        if (status != 0) {
            continue;  // always above or below that horizon: nothing to compare
        }
        const std::pair<Kind, double> theirs[] = {
            {horizon.rising, rst.rise}, {horizon.setting, rst.set}, {Kind::Noon, rst.transit}};
        for (const auto& [kind, jd] : theirs) {
            // libnova gives the events nearest to its day, which may lie in the next one;
            // keep off the day's edges, where a second either side decides the day.
            if (jd < jd0 + 60 / kSecondsPerDay || jd > jd0 + 1 - 60 / kSecondsPerDay) {
                continue;
            }
            const double apart = SecondsApart(ours, kind, jd);
            ++result.events;
            result.largestSeconds = std::max(result.largestSeconds, std::abs(apart));
            EXPECT_LE(std::abs(apart), toleranceSeconds)
                << SunEventName(kind) << " at " << place.latitudeDeg << ", " << place.longitudeDeg
                << ", d " << d0 << ", libnova's own sun " << libnovasOwnSun;
        }
    }
}

// Against libnova's rise and set on the VSOP87 sun, every third year from 1900 to 2100, five
// dates a year. Tolerance: one minute, the target for the program's own sun.
TEST(SunEventsAgainstLibnova, RiseSetAndTwilightsOnTheVsop87SunWithinAMinute) {
    Comparison result;
    for (int year = 1900; year <= 2100; year += 3) {
        for (int month : {1, 3, 6, 9, 12}) {
            const double d0 = DayNumber(year, month, 1 + (year * 7 + month * 5) % 28);
            for (const Place& place : kPlaces) {
                CompareDay(d0, place, false, 60, result);
            }
        }
    }
    EXPECT_GT(result.events, 10000);
    std::printf("%d events, largest difference %.1f s; %d grazing horizons left out\n",
                result.events, result.largestSeconds, result.grazing);
}

// Against libnova's own sun near 2000, where the precession it leaves out stays below 20 seconds
// of time at the horizon. Tolerance: a minute and a half, since that sun is also up to 0.02
// degrees off in declination, which costs over a minute where the sun sinks slowly towards its
// lowest point (nautical dusk at 60 degrees in May: 77 seconds).
TEST(SunEventsAgainstLibnova, RiseSetAndTwilightsOnLibnovasOwnSunNear2000) {
    Comparison result;
    for (int year = 1995; year <= 2005; ++year) {
        for (int month = 1; month <= 12; month += 2) {
            const double d0 = DayNumber(year, month, 1 + (year * 7 + month * 5) % 28);
            for (const Place& place : kPlaces) {
                CompareDay(d0, place, true, 90, result);
            }
        }
    }
    EXPECT_GT(result.events, 2000);
    std::printf("%d events, largest difference %.1f s; %d grazing horizons left out\n",
                result.events, result.largestSeconds, result.grazing);
}

// Both agree on which days have no sunrise: Tromso at both solstices.
TEST(SunEventsAgainstLibnova, AgreeOnPolarDayAndNight) {
    const double R = Rads;
    ln_lnlat_posn observer{18.96, 69.65};
    for (int month : {6, 12}) {
        const double d0 = DayNumber(2024, month, 21);
        ln_rst_time rst;
        const int theirs = ln_get_solar_rst(d0 + testing::kJ2000, &observer, &rst);
        const std::vector<SunEvent> ours =
            FindSunEvents([&](double d) { return SunAzAlt(d, 69.65 * R, 18.96 * R); }, d0, d0 + 1);
        ASSERT_FALSE(ours.empty());
        EXPECT_EQ(theirs, month == 6 ? 1 : -1);  // 1: above all day, -1: below
        EXPECT_EQ(ours.front().kind, month == 6 ? Kind::UpAllDay : Kind::DownAllDay);
    }
}

}  // namespace
}  // namespace tavrino::sky
