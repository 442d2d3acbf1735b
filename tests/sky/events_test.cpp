// The day's events on the program's own sun, at places whose almanac times are known, at the poles
// and on made-up suns that show the finder's corner cases.

#include "sky/events.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "sky/angles.h"
#include "sky/sun.h"

namespace tavrino::sky {
namespace {

constexpr double kRadPerDeg = 3.14159265358979323846 / 180;

using Kind = SunEventKind;

// The program's sun at a place typed in degrees, as the Draw command converts them.
SunAtMoment ProgramSun(double latitudeDeg, double longitudeDeg) {
    const double R = Rads;
    return
        [lat = latitudeDeg * R, lon = longitudeDeg * R](double d) { return SunAzAlt(d, lat, lon); };
}

std::vector<Kind> KindsOf(const std::vector<SunEvent>& events) {
    std::vector<Kind> kinds;
    for (const SunEvent& e : events) {
        kinds.push_back(e.kind);
    }
    return kinds;
}

std::string NamesOf(const std::vector<SunEvent>& events) {
    std::string names;
    for (const SunEvent& e : events) {
        names += std::string(SunEventName(e.kind)) + " ";
    }
    return names;
}

double ThresholdDeg(Kind kind) {
    switch (kind) {
        case Kind::AstronomicalDawn:
        case Kind::AstronomicalDusk:
            return kAstronomicalTwilightDeg;
        case Kind::NauticalDawn:
        case Kind::NauticalDusk:
            return kNauticalTwilightDeg;
        case Kind::CivilDawn:
        case Kind::CivilDusk:
            return kCivilTwilightDeg;
        default:
            return kSunriseAltitudeDeg;
    }
}

// Every timed event lies within the day, in time order, where the sun is at its threshold
// (noon: on the meridian, going west), and its point is the sun's at that moment.
void ExpectConsistent(const SunAtMoment& sun, const std::vector<SunEvent>& events, double start,
                      double end) {
    double previous = start;
    for (const SunEvent& e : events) {
        SCOPED_TRACE(SunEventName(e.kind));
        if (!e.timed()) {
            EXPECT_EQ(e.time, start);
            continue;
        }
        EXPECT_GE(e.time, previous);
        EXPECT_LT(e.time, end);
        previous = e.time;
        const SkyPoint at = sun(e.time);
        EXPECT_EQ(at.Altitude, e.point.Altitude);
        EXPECT_EQ(at.Azimuth, e.point.Azimuth);
        // A millisecond moves the sun by less than 5e-6 degrees.
        if (e.kind == Kind::Noon) {
            const auto east = [](const SkyPoint& p) {
                return std::cos(p.Altitude) * std::sin(p.Azimuth);
            };
            EXPECT_NEAR(east(at), 0, 1e-7);
            EXPECT_GT(east(sun(e.time - 1.0 / 1440)), 0) << "east a minute before";
            EXPECT_LT(east(sun(e.time + 1.0 / 1440)), 0) << "west a minute after";
        } else {
            EXPECT_NEAR(at.Altitude / kRadPerDeg, ThresholdDeg(e.kind), 5e-6);
        }
    }
}

double UtHours(const SunEvent& e, double dayStart) {
    return (e.time - dayStart) * 24;
}

const SunEvent* Find(const std::vector<SunEvent>& events, Kind kind) {
    for (const SunEvent& e : events) {
        if (e.kind == kind) {
            return &e;
        }
    }
    return nullptr;
}

TEST(SunEventsTest, ViennaAtTheJuneSolsticeHasTheWholeDayInOrder) {
    const double start = DayNumber(2024, 6, 21);
    const SunAtMoment sun = ProgramSun(48.25, 16.33);
    const std::vector<SunEvent> events = FindSunEvents(sun, start, start + 1);
    // The sun sinks to -18.3 degrees at local midnight, 22:56 UT: the night's astronomical dawn
    // falls in the same UT day, after its dusk.
    EXPECT_EQ(KindsOf(events),
              (std::vector<Kind>{Kind::NauticalDawn, Kind::CivilDawn, Kind::Sunrise, Kind::Noon,
                                 Kind::Sunset, Kind::CivilDusk, Kind::NauticalDusk,
                                 Kind::AstronomicalDusk, Kind::AstronomicalDawn}))
        << NamesOf(events);
    ExpectConsistent(sun, events, start, start + 1);
    // The almanac's times for the place (libnova's rise and set on the VSOP87 sun, UT): sunrise
    // 02:54:00, noon 10:56:36, sunset 18:59:11; the program's sun is within a minute of them.
    ASSERT_NE(Find(events, Kind::Sunrise), nullptr);
    EXPECT_NEAR(UtHours(*Find(events, Kind::Sunrise), start), 2 + 54 / 60.0, 1 / 60.0);
    EXPECT_NEAR(UtHours(*Find(events, Kind::Noon), start), 10 + 56.6 / 60.0, 1 / 60.0);
    EXPECT_NEAR(UtHours(*Find(events, Kind::Sunset), start), 18 + 59.2 / 60.0, 1 / 60.0);
}

struct PolarCase {
    const char* name;
    double latitudeDeg, longitudeDeg;
    int year, month, day;
    std::vector<Kind> expected;
};

class PolarDayTest : public ::testing::TestWithParam<PolarCase> {};

TEST_P(PolarDayTest, GivesTheAllDayRowAndOnlyTheCrossingsThatHappen) {
    const PolarCase& c = GetParam();
    const double start = DayNumber(c.year, c.month, c.day);
    const SunAtMoment sun = ProgramSun(c.latitudeDeg, c.longitudeDeg);
    const std::vector<SunEvent> events = FindSunEvents(sun, start, start + 1);
    EXPECT_EQ(KindsOf(events), c.expected) << NamesOf(events);
    ExpectConsistent(sun, events, start, start + 1);
}

const PolarCase kPolarDays[] = {
    {"TromsoMidsummer", 69.65, 18.96, 2024, 6, 21, {Kind::UpAllDay, Kind::Noon}},
    // The sun stays below the horizon at noon (-3 degrees) but rises through every twilight.
    {"TromsoMidwinter",
     69.65,
     18.96,
     2024,
     12,
     21,
     {Kind::DownAllDay, Kind::AstronomicalDawn, Kind::NauticalDawn, Kind::CivilDawn, Kind::Noon,
      Kind::CivilDusk, Kind::NauticalDusk, Kind::AstronomicalDusk}},
    // At the poles the meridian is the one of the longitude typed; the altitude barely moves.
    {"NorthPoleSummer", 90, 0, 2024, 6, 21, {Kind::UpAllDay, Kind::Noon}},
    {"NorthPoleWinter", 90, 0, 2024, 12, 21, {Kind::DownAllDay, Kind::Noon}},
    {"SouthPoleSummer", -90, 100, 2024, 12, 21, {Kind::UpAllDay, Kind::Noon}},
    {"SouthPoleWinter", -90, -100, 2024, 6, 21, {Kind::DownAllDay, Kind::Noon}},
    // Around the equinox the sun's centre runs along the horizon at the pole: between -50'
    // and the horizon it is neither risen nor set, and the day may be either, but never a crash.
};
INSTANTIATE_TEST_SUITE_P(Table, PolarDayTest, ::testing::ValuesIn(kPolarDays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SunEventsTest, PolesAroundTheEquinoxGiveConsistentDays) {
    for (double lat : {90.0, -90.0}) {
        for (int day = 15; day <= 25; ++day) {
            SCOPED_TRACE(lat);
            SCOPED_TRACE(day);
            const double start = DayNumber(2024, 3, day);
            const SunAtMoment sun = ProgramSun(lat, 16.33);
            const std::vector<SunEvent> events = FindSunEvents(sun, start, start + 1);
            ASSERT_FALSE(events.empty());
            ExpectConsistent(sun, events, start, start + 1);
        }
    }
}

// A sun whose altitude follows a made-up curve, due east (so it never reaches noon).
SunAtMoment MadeUpSun(std::function<double(double)> altitudeDeg) {
    return [altitudeDeg](double t) {
        SkyPoint p;
        p.Azimuth = Pi / 2;
        p.Altitude = altitudeDeg(t) * kRadPerDeg;
        return p;
    };
}

TEST(SunEventsTest, FindsASunriseAndSunsetOnlyMinutesApartBetweenTwoSamples) {
    // The centre is above -50' for three minutes around 10:05 only: both crossings lie between
    // the samples of 10:00 and 10:10, which are both below.
    const double peak = 10 + 5 / 60.0;
    const SunAtMoment sun = MadeUpSun([peak](double t) {
        const double u = (t * 24 - peak) / (1.5 / 60);
        return kSunriseAltitudeDeg - 0.005 + 0.01 * std::exp2(-u * u);
    });
    const std::vector<SunEvent> events = FindSunEvents(sun, 0, 1);
    ASSERT_EQ(KindsOf(events), (std::vector<Kind>{Kind::Sunrise, Kind::Sunset})) << NamesOf(events);
    EXPECT_NEAR(events[0].time * 24, peak - 1.5 / 60, 1e-6);
    EXPECT_NEAR(events[1].time * 24, peak + 1.5 / 60, 1e-6);
}

TEST(SunEventsTest, NarrowsACrossingToAMillisecond) {
    const double crossing = 0.3141592653;  // days
    const SunAtMoment sun =
        MadeUpSun([crossing](double t) { return kCivilTwilightDeg + (t - crossing) * 360; });
    const std::vector<SunEvent> events = FindSunEvents(sun, 0, 1);
    const SunEvent* dawn = Find(events, Kind::CivilDawn);
    ASSERT_NE(dawn, nullptr) << NamesOf(events);
    EXPECT_NEAR(dawn->time, crossing, 1e-3 / 86400);
}

TEST(SunEventsTest, ARisingAtTheFirstMomentBelongsToTheDay) {
    const SunAtMoment sun =
        MadeUpSun([](double t) { return kSunriseAltitudeDeg + 0.5 * std::sin(2 * Pi * t); });
    const std::vector<SunEvent> events = FindSunEvents(sun, 0, 1);
    ASSERT_EQ(KindsOf(events), (std::vector<Kind>{Kind::Sunrise, Kind::Sunset})) << NamesOf(events);
    EXPECT_LT(events[0].time, 1e-3 / 86400);
}

TEST(SunEventsTest, TwentyThreeAndTwentyFiveHourDaysAreSearchedWhole) {
    const SunAtMoment sun = MadeUpSun([](double t) { return 10 * std::sin(2 * Pi * (t - 0.35)); });
    // A sunset at 20:24 lies inside a 25-hour day starting at 00:00 but outside a 20-hour one.
    EXPECT_NE(Find(FindSunEvents(sun, 0, 25.0 / 24), Kind::Sunset), nullptr);
    EXPECT_EQ(Find(FindSunEvents(sun, 0, 20.0 / 24), Kind::Sunset), nullptr);
    EXPECT_TRUE(FindSunEvents(sun, 1, 1).empty());
}

}  // namespace
}  // namespace tavrino::sky
