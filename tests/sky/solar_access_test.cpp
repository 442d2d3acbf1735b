// The tally of a surface's energy: one minute worked by hand, and whole clear days at Vienna in
// the open, behind a level skyline, behind a skyline above the sun and behind the garden's.

#include "sky/solar_access.h"

#include <gtest/gtest.h>

#include <cmath>
#include <tuple>
#include <vector>

#include "sky/angles.h"
#include "sky/refraction.h"
#include "sky/sky_view.h"
#include "support/garden_skyline.h"

namespace tavrino::sky {
namespace {

constexpr double kLatitudeRad = 48.25 * kRadPerDeg;
constexpr double kLongitudeRad = 16.33 * kRadPerDeg;
constexpr SurfaceOrientation kRoof{30, 180};
constexpr double kAlbedo = 0.2;

// A clear day (Linke turbidity 3, sea level) at Vienna in 2024 added minute by minute, from
// 0 h UT or the minute given until the end of the day or the minute given (not included).
SolarAccessTally ClearDay(double month, double day, double dayOfYear, const HorizonProfile* skyline,
                          int fromMinute = 0, int toMinute = 24 * 60) {
    SolarAccessTally tally(kRoof, kAlbedo, skyline);
    for (int minute = fromMinute; minute < toMinute; ++minute) {
        const double d = DayNumber(2024, month, day + minute / 1440.0);
        const SkyPoint sun = SunAzAlt(d, kLatitudeRad, kLongitudeRad);
        const double zenithDeg = 90 - RefractedAltitude(sun.Altitude) * kDegPerRad;
        tally.addMinute(sun, ClearSky(zenithDeg, dayOfYear, 0, 3));
    }
    return tally;
}

void ExpectSame(const SurfaceEnergy& a, const SurfaceEnergy& b, double tolerance) {
    EXPECT_NEAR(a.beamWh, b.beamWh, tolerance);
    EXPECT_NEAR(a.skyDiffuseWh, b.skyDiffuseWh, tolerance);
    EXPECT_NEAR(a.groundReflectedWh, b.groundReflectedWh, tolerance);
}

TEST(SolarAccessTally, AddsOneMinuteByItsParts) {
    // The sun 30 degrees high in the south, lifted 1.75' by refraction, on a roof of 30 degrees
    // facing south: the beam comes in at 30 degrees less those 1.75'.
    SolarAccessTally tally(kRoof, kAlbedo, nullptr);
    tally.addMinute({Pi, 30 * kRadPerDeg}, {800, 700, 150});
    const SurfaceEnergy& open = tally.open();
    EXPECT_NEAR(open.beamWh, 700 * std::cos((30 - 1.75 / 60) * kRadPerDeg) / 60, 2e-5);
    EXPECT_NEAR(open.skyDiffuseWh, 150 * 0.9330127018922193 / 60, 1e-12);
    EXPECT_NEAR(open.groundReflectedWh, 800 * 0.2 * (1 - std::cos(30 * kRadPerDeg)) / 2 / 60,
                1e-12);
    EXPECT_DOUBLE_EQ(open.totalWh(), open.beamWh + open.skyDiffuseWh + open.groundReflectedWh);
    ExpectSame(tally.shaded(), open, 0);
    // Behind the surface, no beam: the sun in the north.
    tally.addMinute({0, 30 * kRadPerDeg}, {800, 700, 150});
    EXPECT_EQ(tally.open().beamWh, open.beamWh);
}

TEST(SolarAccessTally, LevelSkylineGivesTheOpenFigures) {
    const HorizonProfile level(0);
    for (const auto& [month, day, dayOfYear] : std::vector<std::tuple<double, double, double>>{
             {3, 20, 80}, {6, 21, 173}, {12, 21, 356}}) {
        SCOPED_TRACE(dayOfYear);
        const SolarAccessTally tally = ClearDay(month, day, dayOfYear, &level);
        EXPECT_GT(tally.open().beamWh, 100);
        ExpectSame(tally.shaded(), tally.open(), 1e-9);
        // And no skyline at all, the same.
        ExpectSame(ClearDay(month, day, dayOfYear, nullptr).shaded(), tally.open(), 1e-9);
    }
}

TEST(SolarAccessTally, SkylineAboveTheSunLeavesDiffuseAndReflectedLight) {
    // The December sun at Vienna climbs to 18 degrees; a skyline at 25 degrees all around.
    const HorizonProfile high(25);
    const SolarAccessTally tally = ClearDay(12, 21, 356, &high);
    const SurfaceEnergy& shaded = tally.shaded();
    const SurfaceEnergy& open = tally.open();
    EXPECT_GT(open.beamWh, 100);
    EXPECT_EQ(shaded.beamWh, 0);
    EXPECT_EQ(shaded.groundReflectedWh, open.groundReflectedWh);
    EXPECT_GT(shaded.skyDiffuseWh, 0);
    EXPECT_NEAR(shaded.skyDiffuseWh / open.skyDiffuseWh,
                SkyViewFactor(kRoof, &high) / OpenSkyViewFactor(kRoof.tiltDeg), 1e-12);
    EXPECT_NEAR(tally.skyViewFactor(), SkyViewFactor(kRoof, &high), 0);
}

TEST(SolarAccessTally, GardenSkylineLetsTheBeamThroughOnlyWhileTheSunIsInView) {
    // The neighbours' house stands in the south-east, poplars in the west: on 21 December 2024
    // the sun comes out past the house at 09:29:00 UT and sinks behind the poplars at 14:04:30
    // UT (README, as the day's events find them).
    const HorizonProfile garden = testing::GardenSkyline();
    const SolarAccessTally tally = ClearDay(12, 21, 356, &garden);
    const SurfaceEnergy& shaded = tally.shaded();
    const SurfaceEnergy& open = tally.open();
    // The open beam of the minutes from 09:29 to 14:04, within the minute at 09:29 itself, whose
    // sun stands on the wall's edge (less than 10 Wh/m^2 of beam).
    const double inView = ClearDay(12, 21, 356, nullptr, 9 * 60 + 29, 14 * 60 + 5).open().beamWh;
    EXPECT_NEAR(shaded.beamWh, inView, 10);
    EXPECT_LT(shaded.beamWh, 0.8 * open.beamWh);
    EXPECT_LT(shaded.skyDiffuseWh, open.skyDiffuseWh);
    EXPECT_LT(shaded.totalWh(), open.totalWh());
    // A copy keeps counting on its own.
    SolarAccessTally copy = tally;
    copy.addMinute({Pi, 15 * kRadPerDeg}, {400, 500, 80});
    EXPECT_GT(copy.shaded().beamWh, shaded.beamWh);
    EXPECT_EQ(tally.shaded().beamWh, shaded.beamWh);
}

}  // namespace
}  // namespace tavrino::sky
