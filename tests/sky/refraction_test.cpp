// Standard refraction against Bennett's formula, which goes the other way (from the apparent
// altitude) and was fitted to the same tables independently; and the program's own Bennett's
// formula, the skyline's, against standard refraction.

#include "sky/refraction.h"

#include <gtest/gtest.h>

#include <cmath>

namespace tavrino::sky {
namespace {

constexpr double kRadPerDeg = 3.14159265358979323846 / 180;

// Bennett (1982): refraction in arcminutes at apparent altitude hDeg.
double BennettArcmin(double hDeg) {
    return 1 / std::tan((hDeg + 7.31 / (hDeg + 4.4)) * kRadPerDeg);
}

TEST(StandardRefractionTest, AgreesWithBennettFromTheHorizonToTheZenith) {
    for (double trueDeg : {-0.5, 0.0, 0.5, 1.0, 2.0, 5.0, 10.0, 20.0, 45.0, 70.0, 85.0}) {
        SCOPED_TRACE(trueDeg);
        const double refractionArcmin = StandardRefraction(trueDeg * kRadPerDeg) / kRadPerDeg * 60;
        const double apparentDeg = trueDeg + refractionArcmin / 60;
        // The two formulas agree to about 0.1' down to the horizon.
        EXPECT_NEAR(refractionArcmin, BennettArcmin(apparentDeg), 0.1);
    }
}

TEST(StandardRefractionTest, LiftsTheSunsUpperLimbOnTheHorizonByAboutThirtyFourArcminutes) {
    // The almanac's sunrise: the centre 50' below the horizon seen 16' below, at the limb: the
    // refraction of an apparent 0 degrees is 34'.
    EXPECT_NEAR(BennettArcmin(0), 34.5, 0.1);
    const double limbTrueDeg = -34.5 / 60;
    EXPECT_NEAR(RefractedAltitude(limbTrueDeg * kRadPerDeg) / kRadPerDeg, 0, 0.02);
}

TEST(StandardRefractionTest, FadesBelowTheHorizonAndVanishesAtNadirAndZenith) {
    const double atMinusOne = StandardRefraction(-1 * kRadPerDeg);
    EXPECT_NEAR(StandardRefraction(-1.000001 * kRadPerDeg), atMinusOne, 1e-9);
    EXPECT_NEAR(StandardRefraction(-45.5 * kRadPerDeg), atMinusOne / 2, 1e-12);
    EXPECT_EQ(StandardRefraction(-90 * kRadPerDeg), 0);
    EXPECT_GE(StandardRefraction(90 * kRadPerDeg), 0);
    EXPECT_EQ(RefractedAltitude(90 * kRadPerDeg), 90 * kRadPerDeg);
    EXPECT_EQ(RefractedAltitude(-90 * kRadPerDeg), -90 * kRadPerDeg);
    // Never carries the sun lower or past a later altitude: the table stays in order.
    double previous = RefractedAltitude(-90 * kRadPerDeg);
    for (double h = -89.9; h <= 90; h += 0.1) {
        const double refracted = RefractedAltitude(h * kRadPerDeg);
        EXPECT_GE(refracted, h * kRadPerDeg - 1e-15) << h;
        EXPECT_GT(refracted, previous) << h;
        previous = refracted;
    }
}

// BennettRefractionDeg, the in-view rule's refraction, goes from the apparent altitude: the two
// formulas describe one atmosphere, so refracting the true altitude under an apparent one gives
// it back to a tenth of an arcminute.
TEST(BennettRefractionDeg, AgreesWithTheRefractionOfTheTrueAltitude) {
    // From the horizon up; lower, the refraction of the true altitude is held at its value of
    // -1 degree, true.
    for (double apparent = 0; apparent <= 90; apparent += 0.25) {
        const double bennett = BennettRefractionDeg(apparent);
        const double trueDeg = apparent - bennett;
        const double other = StandardRefraction(trueDeg * kRadPerDeg) / kRadPerDeg;
        EXPECT_NEAR(other, bennett, 0.1 / 60) << apparent;
    }
    // Below -1 degree it keeps the value of -1 degree.
    EXPECT_EQ(BennettRefractionDeg(-3), BennettRefractionDeg(-1));
}

}  // namespace
}  // namespace tavrino::sky
