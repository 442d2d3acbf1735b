// The sun in view above a skyline, the hours of direct sun, and the events at any altitude or
// azimuth, against walks of the sun one second at a time and against the day's other events.

#include "sky/direct_sun.h"

#include <cmath>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sky/angles.h"
#include "sky/events.h"
#include "sky/sun.h"

namespace tavrino::sky {
namespace {

constexpr double kRadPerDeg = 3.14159265358979323846 / 180;
constexpr double kSecond = 1.0 / 86400;

SunAtMoment ProgramSun(double latitudeDeg, double longitudeDeg) {
    const double R = Rads;
    return
        [lat = latitudeDeg * R, lon = longitudeDeg * R](double d) { return SunAzAlt(d, lat, lon); };
}

// Every change of SunInView in a walk of one-second steps: the moment after each change. Where
// the sun stands 10 degrees below the horizon the walk takes a minute at a time: no skyline of
// ours reaches that low, and the sun climbs at most a quarter of a degree in a minute.
std::vector<ViewChange> WalkedChanges(const SunAtMoment& sun, double dayStart,
                                      const HorizonProfile& profile, bool& inViewAtStart) {
    std::vector<ViewChange> changes;
    inViewAtStart = SunInView(profile, sun(dayStart));
    bool before = inViewAtStart;
    for (int s = 1; s < 86400; ++s) {
        const double t = dayStart + s * kSecond;
        const SkyPoint point = sun(t);
        if (point.Altitude < -10 * kRadPerDeg && s + 60 < 86400) {
            s += 59;
        }
        const bool now = SunInView(profile, point);
        if (now != before) {
            changes.push_back({t, now});
            before = now;
        }
    }
    return changes;
}

// The changes found agree with the walk: the same number, the same way, each within 2 s.
void ExpectAsWalked(const SunAtMoment& sun, double dayStart, const HorizonProfile& profile,
                    const std::string& where) {
    bool walkedStart = false;
    const std::vector<ViewChange> walked = WalkedChanges(sun, dayStart, profile, walkedStart);
    const ViewChanges found = FindViewChanges(sun, dayStart, dayStart + 1, profile);
    EXPECT_EQ(found.inViewAtStart, walkedStart) << where;
    ASSERT_EQ(found.changes.size(), walked.size()) << where;
    for (std::size_t i = 0; i < walked.size(); ++i) {
        EXPECT_EQ(found.changes[i].appears, walked[i].appears) << where << " change " << i;
        EXPECT_NEAR(found.changes[i].time, walked[i].time, 2 * kSecond) << where << " change " << i;
    }
}

const HorizonProfile kWall({{100, 0}, {100, 30}, {140, 30}, {140, 0}});

// A skyline of hills and buildings: slopes, walls, a narrow gap between two blocks, a lone mast.
const HorizonProfile kTown({{0, 3},    {60, 8},   {75, 2},   {90, 2},   {90, 25},
                            {110, 25}, {110, 4},  {112, 4},  {112, 22}, {150, 18},
                            {180, 6},  {200, 12}, {201, 40}, {202, 12}, {230, 9},
                            {250, 9},  {250, 35}, {262, 35}, {262, 1},  {300, 5}});

TEST(DirectSun, AWallMovesSunriseToTheMomentTheSunLeavesIt) {
    // Vienna, 21 December: the sun rises at azimuth 127 degrees, behind the wall, and comes into
    // view as its azimuth passes the wall's end at 140 degrees (it stands below 30 there).
    const SunAtMoment sun = ProgramSun(48.25, 16.33);
    const double day = DayNumber(2024, 12, 21);
    const ViewChanges view = FindViewChanges(sun, day, day + 1, kWall);
    ASSERT_FALSE(view.inViewAtStart);
    ASSERT_EQ(view.changes.size(), 2u);
    const std::vector<double> passes = FindAzimuthPasses(sun, day, day + 1, 140);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_TRUE(view.changes[0].appears);
    EXPECT_NEAR(view.changes[0].time, passes[0], 2 * kEventPrecisionDays);
    const DirectSun direct = FindDirectSun(sun, day, day + 1, kWall);
    ASSERT_EQ(direct.intervals.size(), 1u);
    EXPECT_EQ(direct.intervals[0].from, view.changes[0].time);

    // 20 March: up at 90 degrees, behind the wall from azimuth 100 until it stands clear of
    // the wall's top: two spells of sun.
    const double march = DayNumber(2024, 3, 20);
    EXPECT_EQ(FindDirectSun(sun, march, march + 1, kWall).intervals.size(), 2u);
    for (const int month : {3, 6, 12}) {
        ExpectAsWalked(sun, DayNumber(2024, month, 21), kWall, "month " + std::to_string(month));
    }
}

TEST(DirectSun, ALevelSkylineAppearsWithinSecondsOfSunrise) {
    // The upper limb over a level skyline at 0 is 0.0080 degrees below the almanac's sunrise
    // altitude: 2 to 3 s at mid-latitudes, up to 6 s at 60 degrees in December.
    struct Case {
        double latitude, longitude;
        int month;
        double boundSeconds;
    };
    for (const Case c : {Case{48.25, 16.33, 6, 5}, Case{48.25, 16.33, 12, 5},
                         Case{-33.9, 18.4, 3, 5}, Case{60, 10, 12, 8}}) {
        const SunAtMoment sun = ProgramSun(c.latitude, c.longitude);
        const double day = DayNumber(2024, c.month, 21);
        EventSearch search;
        const HorizonProfile level(0);
        search.horizon = &level;
        std::vector<double> rises, appears, sets, disappears;
        for (const SunEvent& e : FindSunEvents(sun, day, day + 1, search)) {
            if (e.kind == SunEventKind::Sunrise) {
                rises.push_back(e.time);
            } else if (e.kind == SunEventKind::Sunset) {
                sets.push_back(e.time);
            } else if (e.kind == SunEventKind::SunAppears) {
                appears.push_back(e.time);
            } else if (e.kind == SunEventKind::SunDisappears) {
                disappears.push_back(e.time);
            }
        }
        ASSERT_EQ(rises.size(), 1u) << c.latitude;
        ASSERT_EQ(appears.size(), 1u) << c.latitude;
        ASSERT_EQ(sets.size(), 1u) << c.latitude;
        ASSERT_EQ(disappears.size(), 1u) << c.latitude;
        EXPECT_LT(appears[0], rises[0]);
        EXPECT_NEAR(appears[0], rises[0], c.boundSeconds * kSecond) << c.latitude;
        EXPECT_GT(disappears[0], sets[0]);
        EXPECT_NEAR(disappears[0], sets[0], c.boundSeconds * kSecond) << c.latitude;
    }
}

// A year of days at one place behind a skyline of walls, gaps and a mast, every day against a
// walk of one-second steps.
TEST(DirectSun, AYearAgainstAOneSecondWalk) {
    const SunAtMoment sun = ProgramSun(48.25, 16.33);
    const double first = DayNumber(2024, 1, 1);
    for (int d = 0; d < 366; d += 1) {
        ExpectAsWalked(sun, first + d, kTown, "day " + std::to_string(d));
        if (::testing::Test::HasFailure()) {
            break;
        }
    }
}

TEST(DirectSun, PolarDayAndNight) {
    // 78 N in June: the sun circles above a skyline of at most 5 degrees all day.
    const SunAtMoment sun = ProgramSun(78.2, 15.6);
    const HorizonProfile low({{0, 5}, {180, 2}});
    const double june = DayNumber(2024, 6, 21);
    const DirectSun day = FindDirectSun(sun, june, june + 1, low);
    ASSERT_EQ(day.intervals.size(), 1u);
    EXPECT_DOUBLE_EQ(day.minutes(), 1440.0);
    const double december = DayNumber(2024, 12, 21);
    const DirectSun night = FindDirectSun(sun, december, december + 1, low);
    EXPECT_TRUE(night.intervals.empty());
    EXPECT_EQ(night.minutes(), 0);
}

TEST(EventSearch, AltitudesAreCrossedWhereAsked) {
    for (const bool south : {false, true}) {
        const SunAtMoment sun = ProgramSun(south ? -33.9 : 48.25, south ? 18.4 : 16.33);
        const double day = DayNumber(2024, 6, 21);
        EventSearch search;
        search.altitudesDeg = {-6, -4, 6, 40};
        int rising = 0;
        int setting = 0;
        for (const SunEvent& e : FindSunEvents(sun, day, day + 1, search)) {
            if (e.kind != SunEventKind::AltitudeRising && e.kind != SunEventKind::AltitudeSetting) {
                continue;
            }
            (e.kind == SunEventKind::AltitudeRising ? rising : setting)++;
            const double altitude = e.point.Altitude / kRadPerDeg;
            double nearest = 1e9;
            for (const double a : search.altitudesDeg) {
                nearest = std::abs(altitude - a) < std::abs(nearest) ? altitude - a : nearest;
            }
            EXPECT_LT(std::abs(nearest), 0.0001) << altitude;
        }
        // Vienna reaches 65 degrees: every altitude up and down; Cape Town in winter only 32.
        EXPECT_EQ(rising, south ? 3 : 4);
        EXPECT_EQ(setting, south ? 3 : 4);
    }
}

TEST(EventSearch, TheObserversDipBringsSunriseForward) {
    const SunAtMoment sun = ProgramSun(48.25, 16.33);
    const double day = DayNumber(2024, 3, 20);
    EventSearch tower;
    tower.dipDeg = HorizonDipDeg(100);
    const std::vector<SunEvent> plain = FindSunEvents(sun, day, day + 1);
    const std::vector<SunEvent> high = FindSunEvents(sun, day, day + 1, tower);
    ASSERT_EQ(plain.size(), high.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        ASSERT_EQ(plain[i].kind, high[i].kind);
        if (plain[i].kind == SunEventKind::Sunrise) {
            EXPECT_NEAR(high[i].point.Altitude / kRadPerDeg, kSunriseAltitudeDeg - 0.293333, 1e-5);
            // At the equinox the sun climbs 15 cos(latitude) degrees an hour at the horizon.
            const double minutes = 0.293333 / (15 * std::cos(48.25 * kRadPerDeg)) * 60;
            EXPECT_NEAR((plain[i].time - high[i].time) * 1440, minutes, 0.05);
        }
    }
}

// The azimuth passes against a walk of one-second steps: due south once a day at Vienna; in the
// tropics, where the sun passes north of the zenith, an azimuth of the morning twice, and south
// never.
TEST(EventSearch, AzimuthPassesAsWalked) {
    struct Case {
        double latitude;
        double azimuth;
    };
    for (const Case c : {Case{48.25, 180}, Case{48.25, 100}, Case{10, 180}, Case{10, 67},
                         Case{10, 0}, Case{-33.9, 300}}) {
        const SunAtMoment sun = ProgramSun(c.latitude, 16.33);
        const double day = DayNumber(2024, 6, 21);
        std::vector<double> walked;
        double before = std::remainder(sun(day).Azimuth / kRadPerDeg - c.azimuth, 360);
        for (int s = 1; s < 86400; ++s) {
            const double now =
                std::remainder(sun(day + s * kSecond).Azimuth / kRadPerDeg - c.azimuth, 360);
            if ((now < 0) != (before < 0) && std::abs(now) + std::abs(before) < 180) {
                walked.push_back(day + s * kSecond);
            }
            before = now;
        }
        const std::vector<double> found = FindAzimuthPasses(sun, day, day + 1, c.azimuth);
        ASSERT_EQ(found.size(), walked.size()) << c.latitude << " " << c.azimuth;
        for (std::size_t i = 0; i < found.size(); ++i) {
            EXPECT_NEAR(found[i], walked[i], 1.5 * kSecond) << c.latitude << " " << c.azimuth;
            EXPECT_NEAR(std::remainder(sun(found[i]).Azimuth / kRadPerDeg - c.azimuth, 360), 0,
                        1e-3);
        }
    }
}

// A sun that turns to the opposite azimuth between two samples, as it does through the zenith:
// the two azimuths lie exactly 180 degrees apart, and whichever end of (-180, 180] that difference
// reads, the sun passes no azimuth in between and sweeps no skyline. Here it stands due north all
// morning and due south all afternoon, highest at noon.
TEST(EventSearch, AHalfTurnBetweenSamplesPassesNothing) {
    const SunAtMoment flip = [](double t) {
        return SkyPoint{t < 0.5 ? 0 : Pi, (20 - 60 * std::abs(t - 0.5)) * kRadPerDeg};
    };
    for (const double azimuth : {0.0, 45.0, 90.0, 180.0, 270.0}) {
        EXPECT_TRUE(FindAzimuthPasses(flip, 0, 1, azimuth).empty()) << azimuth;
    }
    // A wall in the east, which the sun never stands in front of, hides nothing: the sun comes
    // into view and leaves it where it would over the skyline at north and south alone.
    const HorizonProfile east({{0, 2}, {60, 2}, {60, 30}, {120, 30}, {120, 2}});
    const HorizonProfile open({{0, 2}, {180, 2}});
    const ViewChanges walled = FindViewChanges(flip, 0, 1, east);
    const ViewChanges plain = FindViewChanges(flip, 0, 1, open);
    ASSERT_EQ(walled.changes.size(), 2u);
    ASSERT_EQ(plain.changes.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        EXPECT_EQ(walled.changes[i].appears, plain.changes[i].appears);
        EXPECT_NEAR(walled.changes[i].time, plain.changes[i].time, kEventPrecisionDays);
    }
}

}  // namespace
}  // namespace tavrino::sky
