#include "sky/angles.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include <gtest/gtest.h>

namespace tavrino::sky {
namespace {

TEST(AngleConstants, AreTheRoundedValuesTheProgramHasAlwaysUsed) {
    EXPECT_EQ(Pi, std::atan(1.0) * 4);
    EXPECT_EQ(Pi2, 6.283185307179586);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(Rads), 0x3C8EFA35u);
    EXPECT_EQ(static_cast<double>(Rads), 0.0174532923847436905);
    EXPECT_LT(static_cast<double>(Rads), Pi / 180);
}

struct Case {
    const char* name;
    double a, b;  // arguments (b unused by one-argument functions)
    double expected;
};

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
    return info.param.name;
}

class NormAngleTest : public ::testing::TestWithParam<Case> {};

TEST_P(NormAngleTest, ReducesByWholeTurnsTheProgramsWay) {
    const Case& c = GetParam();
    EXPECT_EQ(NormAngle(c.a), c.expected) << c.name;
}

const Case kNormAngle[] = {
    {"Zero", 0, 0, 0},
    {"ThreeTurns", 3 * Pi2, 0, 0},
    {"MinusOneTurn", -Pi2, 0, 0},
    {"SmallNegative", -0.1, 0, 6.183185307179587},
    {"Seven", 7, 0, 0.7168146928204144},
    // A floating-point remainder would give 0.9735361584457891.
    {"Thousand", 1000, 0, 0.9735361584458245},
    // Pi2 + b rounds to Pi2: the one value outside [0, 2 pi).
    {"TinyNegative", -1e-20, 0, Pi2},
};
INSTANTIATE_TEST_SUITE_P(Table, NormAngleTest, ::testing::ValuesIn(kNormAngle), CaseName);

class ArcTan2Test : public ::testing::TestWithParam<Case> {};

TEST_P(ArcTan2Test, GivesTheDirectionOfXY) {
    const Case& c = GetParam();
    EXPECT_DOUBLE_EQ(ArcTan2(c.a, c.b), c.expected) << c.name;
}

const Case kArcTan2[] = {
    {"FirstQuadrant", 1, 1, Pi / 4},
    {"SecondQuadrant", 1, -1, 3 * Pi / 4},
    {"ThirdQuadrant", -1, -1, 5 * Pi / 4},
    {"FourthQuadrant", -1, 1, 7 * Pi / 4},
    {"East", 0, 1, 0},
    {"West", 0, -1, Pi},
    // x = 0: the limits of the formula from either side; the zero vector gives 0.
    {"XZeroYPositive", 1, 0, Pi / 2},
    {"XZeroYNegative", -1, 0, 3 * Pi / 2},
    {"ZeroVector", 0, 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, ArcTan2Test, ::testing::ValuesIn(kArcTan2), CaseName);

TEST(ArcTan2, TinyNegativeYAgainstPositiveXGivesExactlyPi2) {
    EXPECT_EQ(ArcTan2(-1e-20, 1), Pi2);
}

class ArcSinTest : public ::testing::TestWithParam<Case> {};

TEST_P(ArcSinTest, GivesTheArcsineAndItsLimitsBeyondTheDomain) {
    const Case& c = GetParam();
    const double got = ArcSin(c.a);
    EXPECT_FALSE(std::isnan(got)) << c.name;
    EXPECT_EQ(got, c.expected) << c.name;
}

const Case kArcSin[] = {
    {"Half", 0.5, 0, 0.5235987755982989},
    {"MinusHalf", -0.5, 0, -0.5235987755982989},
    {"Zero", 0, 0, 0},
    {"One", 1, 0, Pi / 2},
    {"MinusOne", -1, 0, -Pi / 2},
    {"RoundedBeyondOne", 1 + 2.2e-16, 0, Pi / 2},
    {"RoundedBeyondMinusOne", -1 - 2.2e-16, 0, -Pi / 2},
    {"FarBeyond", 5, 0, Pi / 2},
};
INSTANTIATE_TEST_SUITE_P(Table, ArcSinTest, ::testing::ValuesIn(kArcSin), CaseName);

// The two wraps of degrees: into one turn, [0, 360), and into half a turn either way,
// (-180, 180]. The signed one is exact: a difference a hair either side of 0 keeps its sign and
// every bit, where a trip through [0, 360) rounds it to the last digit of 360, or to 0.
struct WrapCase {
    const char* name;
    double degrees;
    double wrap360;
    double wrap180;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, BringsDegreesIntoATurnOrHalfATurnEitherWay) {
    const WrapCase& c = GetParam();
    EXPECT_EQ(Wrap360(c.degrees), c.wrap360) << c.name;
    EXPECT_EQ(Wrap180(c.degrees), c.wrap180) << c.name;
}

const WrapCase kWraps[] = {
    {"Inside", 123.25, 123.25, 123.25},
    {"Negative", -90, 270, -90},
    {"HalfATurnEast", 180, 180, 180},
    {"HalfATurnWestIsEast", -180, 180, 180},
    {"HalfATurnBeyond", 540, 180, 180},
    {"JustPastHalfATurn", 180.5, 180.5, -179.5},
    {"JustShortOfMinusHalf", -180.5, 179.5, 179.5},
    {"AlmostAWholeTurn", 359.75, 359.75, -0.25},
    {"WholeTurnIsNorth", 360, 0, 0},
    {"TurnsBeyond", -720 - 45.5, 314.5, -45.5},
    {"TinyNegative", -1e-20, 0, -1e-20},
    {"SmallNegative", -0.1234567890123, 360 - 0.1234567890123, -0.1234567890123},
};
INSTANTIATE_TEST_SUITE_P(Table, WrapTest, ::testing::ValuesIn(kWraps),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::sky
