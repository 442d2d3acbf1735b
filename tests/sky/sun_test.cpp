/*
 * Checks the day number made from a calendar date and the sun's azimuth and altitude computed from
 * it. Day numbers must match exactly, while positions may differ by half a unit in the last
 * decimal given. One worked case also opens up the intermediate values, so that a wrong position
 * can be traced to the step that spoils it. A closing sweep over three centuries checks ranges
 * only.
 */
#include "sky/sun.h"

#include <cmath>

#include <gtest/gtest.h>

#include "sky/angles.h"

namespace tavrino::sky {
namespace {

// Results go back to degrees with pi in full, not with Rads, which is slightly small: 90 * Rads
// misses a right angle by about 1.2e-8. Over an azimuth of 150.7 degrees that would shift the
// result by about 1.2e-6 degrees, more than the 5e-7 allowed below.
constexpr double kDegPerRad = 180 / 3.14159265358979323846;

struct DayCase {
    const char* name;
    double y, m, d;
    double expected;
};

class DayNumberTest : public ::testing::TestWithParam<DayCase> {};

// Equality is exact on purpose, so even regrouping the sum in DayNumber can fail this. Near 732558
// neighbouring doubles lie about 1.2e-10 apart, which is why TenUT ends in ...6279 and not in a
// run of sixes.
TEST_P(DayNumberTest, CountsDaysFromJ2000ToTheLastBit) {
    const DayCase& c = GetParam();
    EXPECT_EQ(DayNumber(c.y, c.m, c.d), c.expected) << c.name;
}

const DayCase kDays[] = {
    {"Epoch", 2000, 1, 1.5, 0},
    {"Midnight", 2005, 7, 20, 2026.5},
    // 732538 + 20.416666666666668 is formed before 730531.5 is taken off.
    {"TenUT", 2005, 7, 20 + 10.0 / 24, 2026.9166666666279},
    {"LeapDay", 2004, 2, 29, 1519.5},
    {"DayAfterLeapDay", 2004, 3, 1, 1520.5},
    {"DayZeroIsLastOfPreviousMonth", 2005, 3, 0, 1884.5},
    {"February28", 2005, 2, 28, 1884.5},
    // 1900 and 2100 count as leap years: one day off the Gregorian count outside 1900..2100.
    {"Before1900", 1899, 12, 31, -36526.5},
    {"After2100", 2100, 3, 1, 36584.5},
    {"CaseFour", 2010, 12, 21 + 15.5 / 24, 4007.145833333372},
};
// GoogleTest builds the test names from these, so each must be unique within its table and free of
// blanks and punctuation.
INSTANTIATE_TEST_SUITE_P(Table, DayNumberTest, ::testing::ValuesIn(kDays),
                         [](const auto& info) { return std::string(info.param.name); });

struct PositionCase {
    const char* name;
    double longitudeDeg, latitudeDeg;
    double y, m, d;
    double azimuthDeg, altitudeDeg;  // to 6 decimals
};

class SunAzAltTest : public ::testing::TestWithParam<PositionCase> {};

// The table gives longitude before latitude, but SunAzAlt takes latitude first.
TEST_P(SunAzAltTest, MatchesTheWorkedPositions) {
    const PositionCase& c = GetParam();
    const double R = Rads;
    const SkyPoint p = SunAzAlt(DayNumber(c.y, c.m, c.d), c.latitudeDeg * R, c.longitudeDeg * R);
    EXPECT_NEAR(p.Azimuth * kDegPerRad, c.azimuthDeg, 5e-7) << c.name;
    EXPECT_NEAR(p.Altitude * kDegPerRad, c.altitudeDeg, 5e-7) << c.name;
}

const PositionCase kPositions[] = {
    {"ViennaMorning", 16.33, 48.25, 2005, 7, 20 + 10.0 / 24, 150.711462, 59.748454},
    {"ViennaMidnight", 16.33, 48.25, 2005, 7, 20, 14.656323, -19.816001},
    {"EpochAtOrigin", 0, 0, 2000, 1, 1.5, 178.057307, 66.952639},
    {"SantiagoSolstice", -70.5, -33.25, 2010, 12, 21 + 15.5 / 24, 61.996298, 71.749257},
    // cos(90 * Rads) is about 1.2e-8, not 0: a direction still comes out at the poles.
    {"NorthPole", 16.33, 90, 2005, 7, 20 + 10.0 / 24, 164.734005, 20.602062},
    {"SouthPole", 16.33, -90, 2005, 7, 20 + 10.0 / 24, 15.265995, -20.602061},
};
INSTANTIATE_TEST_SUITE_P(Table, SunAzAltTest, ::testing::ValuesIn(kPositions),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SunAzAlt, WorkedCaseInRadiansAndItsIntermediateValues) {
    const double R = Rads;
    const double phi = 48.25 * R;
    const double ell = 16.33 * R;
    // Exact equality pins Rads itself: with pi / 180 in full, phi would come out about 6.5e-9
    // larger.
    EXPECT_EQ(phi, 0.8421213575638831);
    EXPECT_EQ(ell, 0.28501226464286444);

    // The day number is TenUT's, rounding included, and the place is Vienna, so the point is
    // ViennaMorning's in radians.
    const SunSteps s = SunAzAltSteps(2026.9166666666279, phi, ell);
    EXPECT_NEAR(s.point.Azimuth, 2.630411239, 5e-10);
    EXPECT_NEAR(s.point.Altitude, 1.042807245, 5e-10);

    const struct {
        const char* name;
        double radians;
        double degrees;
    } steps[] = {
        {"L", s.L, 118.286125},           {"g", s.g, 195.257656},
        {"lambda", s.lambda, 117.792329}, {"epsilon", s.epsilon, 23.438189},
        {"alpha", s.alpha, 119.876018},   {"delta", s.delta, 20.602062},
        {"theta", s.theta, 104.610022},   {"H", s.H, 344.734005},
    };
    for (const auto& step : steps) {
        EXPECT_NEAR(step.radians * kDegPerRad, step.degrees, 5e-7) << step.name;
    }
    // Compared as it stands, without the conversion to degrees that the table's loop applies.
    EXPECT_NEAR(s.s, 0.863821911, 5e-10);
}

TEST(SunAzAlt, StaysInRangeOverTheWholeAdmittedSpan) {
    // From 1800 to 2100 at the extreme latitudes and longitudes, in steps that are not a divisor
    // of a day: every position is a number within its range.
    const double R = Rads;
    for (double lat : {-90.0, -45.0, 0.0, 45.0, 90.0}) {
        for (double lon : {-180.0, 0.0, 180.0}) {
            // The 0.13 moves the time of day on by about three hours at each step, so day and
            // night both get sampled, at about 1,130 moments for each place.
            for (double d = DayNumber(1800, 1, 1); d < DayNumber(2100, 12, 31); d += 97.13) {
                const SkyPoint p = SunAzAlt(d, lat * R, lon * R);
                // A NaN fails these too, since every comparison with it is false. ASSERT ends the
                // test at the first bad position instead of reporting thousands.
                ASSERT_GE(p.Azimuth, 0);
                ASSERT_LE(p.Azimuth, Pi2);
                ASSERT_GE(p.Altitude, -Pi / 2);
                ASSERT_LE(p.Altitude, Pi / 2);
            }
        }
    }
}

}  // namespace
}  // namespace tavrino::sky
