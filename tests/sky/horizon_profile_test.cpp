// The skyline's interpolation, its vertical edges, and the rule for the sun in view above it.

#include "sky/horizon_profile.h"

#include <cmath>
#include <vector>

#include <gtest/gtest.h>

namespace tavrino::sky {
namespace {

constexpr double kRadPerDeg = 3.14159265358979323846 / 180;

struct ElevationCase {
    const char* name;
    double azimuthDeg;
    double elevationDeg;
};

void ExpectElevations(const HorizonProfile& profile, const std::vector<ElevationCase>& cases) {
    for (const ElevationCase& c : cases) {
        EXPECT_NEAR(profile.elevationAt(c.azimuthDeg), c.elevationDeg, 1e-12)
            << c.name << " at " << c.azimuthDeg;
    }
}

TEST(HorizonProfile, IsLinearInAzimuthAcrossNorthToo) {
    // In no particular order, one azimuth given as 450 and one as -90.
    const HorizonProfile profile({{180, 20}, {450, 10}, {-90, 0}, {0, 5}});
    ExpectElevations(profile, {
                                  {"AtAPoint", 90, 10},
                                  {"Between", 135, 15},
                                  {"BeforeNorth", 315, 2.5},
                                  {"AfterNorth", 45, 7.5},
                                  {"NegativeAzimuth", -45, 2.5},
                                  {"BeyondATurn", 720 + 45, 7.5},
                                  {"AtNorth", 360, 5},
                              });
}

TEST(HorizonProfile, TwoPointsAtOneAzimuthAreAWallInFileOrder) {
    // A wall 30 degrees high from 100 to 140, level at 0 elsewhere, walking east.
    const HorizonProfile wall({{100, 0}, {100, 30}, {140, 30}, {140, 0}});
    ExpectElevations(wall, {
                               {"WestOfIt", 99.999, 0},
                               {"OnIt", 100.001, 30},
                               {"OnItsEastEnd", 139.999, 30},
                               {"EastOfIt", 140.001, 0},
                               {"ItsSideIsBehindIt", 100, 30},
                               {"FarAway", 300, 0},
                           });
    // The other order at 100: the skyline climbs towards the wall's top from the west and drops
    // to 0 past it.
    const HorizonProfile slope({{100, 30}, {100, 0}, {280, 0}});
    ExpectElevations(slope, {{"Climbing", 10, 30 * (90.0 / 180)}, {"PastTheDrop", 100.5, 0}});
}

TEST(HorizonProfile, OnePointOrNoneIsLevel) {
    for (const HorizonProfile& p : {HorizonProfile(2.5), HorizonProfile({{123, 2.5}})}) {
        EXPECT_TRUE(p.isLevel());
        ExpectElevations(p, {{"North", 0, 2.5}, {"South", 180, 2.5}, {"Any", -1234.5, 2.5}});
    }
    EXPECT_EQ(HorizonProfile(std::vector<HorizonPoint>{}).elevationAt(77), 0);
}

TEST(InView, TheUpperLimbOverTheSkylineWithItsRefraction) {
    // A level skyline at 0: 16' of semi-diameter and 34.5' of refraction below it.
    EXPECT_NEAR(InViewAltitudeDeg(0), -0.841292, 1e-6);
    EXPECT_NEAR(InViewAltitudeDeg(30), 29.704711, 1e-6);  // 1.717' of refraction at 30 degrees
    const HorizonProfile wall({{100, 0}, {100, 30}, {140, 30}, {140, 0}});
    const auto sunAt = [](double azimuthDeg, double altitudeDeg) {
        return SkyPoint{azimuthDeg * kRadPerDeg, altitudeDeg * kRadPerDeg};
    };
    EXPECT_TRUE(SunInView(wall, sunAt(90, -0.8)));
    EXPECT_FALSE(SunInView(wall, sunAt(90, -0.85)));
    EXPECT_FALSE(SunInView(wall, sunAt(120, 29.7)));
    EXPECT_TRUE(SunInView(wall, sunAt(120, 29.8)));
}

TEST(InView, TheDipGrowsWithTheSquareRootOfTheHeight) {
    EXPECT_EQ(HorizonDipDeg(0), 0);
    EXPECT_EQ(HorizonDipDeg(-5), 0);
    EXPECT_NEAR(HorizonDipDeg(100), 1.76 * 10 / 60, 1e-12);
    EXPECT_NEAR(HorizonDipDeg(10000), 1.76 * 100 / 60, 1e-12);
}

}  // namespace
}  // namespace tavrino::sky
