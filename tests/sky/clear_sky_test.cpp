// The clear sky against the published worked values of Ineichen and Perez's model (pvlib's test
// cases), the air mass and the pressure against their published tables, and the sun's distance
// through the year against the earth's orbit.

#include "sky/clear_sky.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <utility>
#include <vector>

#include "sky/angles.h"

namespace tavrino::sky {
namespace {

struct IneichenCase {
    const char* name;
    double apparentZenithDeg;
    double absoluteAirMass;
    double global, direct, diffuse;  // W/m^2
    double relative;                 // the tolerance, relative
};

// pvlib's ineichen test values: Linke turbidity 3, sea level, 1364 W/m^2 above the atmosphere,
// the air mass given directly. The rows after the first are one day at Phoenix every three
// hours (2014-06-24), from inputs rounded to ten digits, which moves the last digit or two.
TEST(IneichenPerez, ReproducesThePublishedValues) {
    const std::vector<IneichenCase> cases = {
        {"ZenithTenAirMassOne", 10, 1, 1038.159219, 942.2081860378344, 110.26529293612793, 1e-9},
        {"Morning", 82.85457044, 6.97935524, 65.49426624, 321.16092181, 25.54562017, 1e-8},
        {"Forenoon", 46.0467599, 1.32355476, 704.6968125, 888.90147035, 87.73601277, 1e-8},
        {"Noon", 10.56413562, 0.93527685, 1044.1230677, 953.24925854, 107.03109696, 1e-8},
        {"Afternoon", 34.86074109, 1.12008114, 853.02065704, 922.06124712, 96.42909484, 1e-8},
        {"Evening", 72.41687122, 3.01614096, 251.99427693, 655.44925241, 53.9901349, 1e-8},
    };
    for (const IneichenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const Irradiance sky = IneichenPerez(c.apparentZenithDeg, c.absoluteAirMass, 3, 0, 1364);
        EXPECT_NEAR(sky.globalHorizontal, c.global, c.relative * c.global);
        EXPECT_NEAR(sky.directNormal, c.direct, c.relative * c.direct);
        EXPECT_NEAR(sky.diffuseHorizontal, c.diffuse, c.relative * c.diffuse);
    }
}

TEST(IneichenPerez, GivesNoLightWithTheSunOnOrBelowTheHorizon) {
    const double nan = std::numeric_limits<double>::quiet_NaN();
    for (const auto& [zenith, airMass] : std::vector<std::pair<double, double>>{
             {90, 37.92}, {124.0390863, nan}, {95, 40}, {45, nan}}) {
        const Irradiance sky = IneichenPerez(zenith, airMass, 3, 0, 1364);
        EXPECT_EQ(sky.globalHorizontal, 0) << zenith;
        EXPECT_EQ(sky.directNormal, 0) << zenith;
        EXPECT_EQ(sky.diffuseHorizontal, 0) << zenith;
    }
}

// Whichever beam wins, the parts add up and none is negative, from the zenith down to the
// horizon, in clean air and in haze, at sea level and on a mountain.
TEST(IneichenPerez, PartsAddUpAndStayPositive) {
    for (double height : {0.0, 3000.0}) {
        for (double turbidity : {1.5, 3.0, 7.0}) {
            for (double zenith = 0; zenith < 90; zenith += 0.5) {
                const double airMass =
                    AbsoluteAirMass(RelativeAirMass(zenith), PressureAtHeight(height));
                const Irradiance sky = IneichenPerez(zenith, airMass, turbidity, height, 1364);
                const double cosZenith = std::cos(zenith * kRadPerDeg);
                SCOPED_TRACE(testing::Message()
                             << height << " m, TL " << turbidity << ", Z " << zenith);
                EXPECT_GT(sky.directNormal, 0);
                EXPECT_GE(sky.diffuseHorizontal, 0);
                EXPECT_NEAR(sky.globalHorizontal,
                            sky.directNormal * cosZenith + sky.diffuseHorizontal, 1e-9);
                EXPECT_LT(sky.directNormal, 1364);
            }
        }
    }
}

TEST(IneichenPerez, PerezEnhancementRaisesTheGlobalLightOnly) {
    const Irradiance plain = IneichenPerez(10, 1, 3, 0, 1364);
    const Irradiance raised = IneichenPerez(10, 1, 3, 0, 1364, PerezEnhancement::On);
    EXPECT_NEAR(raised.globalHorizontal / plain.globalHorizontal, std::exp(0.01), 1e-12);
    // The beam is held by the turbidity, not by the global light, here.
    EXPECT_EQ(raised.directNormal, plain.directNormal);
}

TEST(RelativeAirMass, FollowsKastenAndYoungsTable) {
    // 37.92 on the horizon, as Kasten and Young give it; near the zenith, the plane atmosphere's
    // sec Z.
    EXPECT_NEAR(RelativeAirMass(90), 37.92, 1e-3);
    EXPECT_NEAR(RelativeAirMass(0), 1, 3e-4);
    EXPECT_NEAR(RelativeAirMass(60), 2, 0.006);
    EXPECT_TRUE(std::isnan(RelativeAirMass(90.001)));
    EXPECT_TRUE(std::isnan(RelativeAirMass(std::numeric_limits<double>::quiet_NaN())));
}

TEST(PressureAtHeight, FollowsTheStandardAtmosphere) {
    // The ICAO standard atmosphere, Pa.
    struct Case {
        double heightMetres, pressurePa, tolerancePa;
    };
    for (const Case& c : {Case{0, 101325, 0.01}, Case{1000, 89874.6, 1}, Case{2000, 79495.2, 1},
                          Case{5000, 54019.9, 1}}) {
        EXPECT_NEAR(PressureAtHeight(c.heightMetres), c.pressurePa, c.tolerancePa)
            << c.heightMetres;
    }
    EXPECT_NEAR(AbsoluteAirMass(2, PressureAtHeight(0)), 2, 1e-7);
    EXPECT_NEAR(AbsoluteAirMass(2, 101325.0 / 2), 1, 1e-15);
}

TEST(ExtraterrestrialIrradiance, FollowsTheEarthsDistance) {
    // pvlib's test value for 26 October (day 300).
    EXPECT_NEAR(ExtraterrestrialIrradiance(300), 1383.636203, 1e-6);
    // Nearest the sun in the first days of January, farthest in the first days of July; the
    // ratio the square of the orbit's (1 + e) / (1 - e), e = 0.0167, to Spencer's fit's 0.2 %.
    double highest = 0, lowest = 1e9;
    int highestDay = 0, lowestDay = 0;
    for (int day = 1; day <= 365; ++day) {
        const double e0 = ExtraterrestrialIrradiance(day);
        if (e0 > highest) {
            highest = e0;
            highestDay = day;
        }
        if (e0 < lowest) {
            lowest = e0;
            lowestDay = day;
        }
    }
    EXPECT_LE(highestDay, 5);
    EXPECT_GE(lowestDay, 181);
    EXPECT_LE(lowestDay, 189);
    const double orbit = (1 + 0.0167) / (1 - 0.0167);
    EXPECT_NEAR(highest / lowest, orbit * orbit, 0.002);
}

TEST(ClearSky, JoinsTheAirMassAndTheDayAndStopsAtTheHorizon) {
    // Over the sea at day 300, Z 10: the same as the parts given by hand.
    const Irradiance sky = ClearSky(10, 300, 0, 3);
    const Irradiance parts = IneichenPerez(10, RelativeAirMass(10) * PressureAtHeight(0) / 101325,
                                           3, 0, ExtraterrestrialIrradiance(300));
    EXPECT_DOUBLE_EQ(sky.globalHorizontal, parts.globalHorizontal);
    EXPECT_DOUBLE_EQ(sky.directNormal, parts.directNormal);
    // Thinner air on a mountain lets more of the beam through.
    EXPECT_GT(ClearSky(30, 172, 2500, 3).directNormal, ClearSky(30, 172, 0, 3).directNormal);
    // Just above the horizon a little light; on and below it none, never NaN.
    const Irradiance low = ClearSky(89.9, 172, 0, 3);
    EXPECT_GT(low.globalHorizontal, 0);
    EXPECT_GT(low.directNormal, 0);
    for (double zenith : {90.0, 90.5, 180.0}) {
        const Irradiance none = ClearSky(zenith, 172, 0, 3);
        EXPECT_EQ(none.globalHorizontal, 0) << zenith;
        EXPECT_EQ(none.directNormal, 0) << zenith;
        EXPECT_EQ(none.diffuseHorizontal, 0) << zenith;
    }
}

}  // namespace
}  // namespace tavrino::sky
