// The program's sun against the VSOP87 sun, on a coarser grid than the table in docs/accuracy.md:
// a sign error or a wrong constant moves the sun by degrees, far beyond these limits.

#include <gtest/gtest.h>

#include <cmath>

#include "sky/angles.h"
#include "sky/sun.h"
#include "support/reference_sun.h"
#include "support/sun_accuracy.h"

namespace tavrino::testing {
namespace {

// Every fifth year, twelve moments a year, 25 places from pole to pole: 18,300 positions.
Grid CoarseGrid() {
    Grid grid;
    grid.yearStep = 5;
    grid.momentsPerYear = 12;
    grid.latitudes = {-90, -45, 0, 45, 90};
    grid.longitudes = {-180, -90, 0, 90, 180};
    return grid;
}

// The tolerance: twice the largest separation the table shows for the half-century.
constexpr double kMargin = 2;

struct PeriodLimit {
    int firstYear;
    double tableLargestDeg;  // docs/accuracy.md, "Largest"
};
const PeriodLimit kTable[kPeriods] = {
    {1800, 0.2120}, {1850, 0.1581}, {1900, 0.1086}, {1950, 0.0533}, {2000, 0.0588}, {2050, 0.1101},
};

TEST(SunAccuracyTest, StaysWithinTwiceTheTablesLargestSeparationInEveryHalfCentury) {
    const std::vector<PeriodStats> stats = Survey(CoarseGrid());
    ASSERT_EQ(stats.size(), std::size(kTable));
    for (std::size_t p = 0; p < stats.size(); ++p) {
        SCOPED_TRACE(stats[p].firstYear);
        EXPECT_EQ(stats[p].firstYear, kTable[p].firstYear);
        // Both sides give a number at every place of the grid, the poles included: nothing may
        // drop out of the comparison unnoticed.
        EXPECT_GT(stats[p].positions, 2500u);
        EXPECT_EQ(stats[p].skipped, 0u);
        EXPECT_LE(stats[p].largestDeg, kMargin * kTable[p].tableLargestDeg);
    }
}

// The check has teeth: positions with one plain fault each exceed the limit in every half-century.
struct Fault {
    const char* name;
    PositionFunction position;
};

class BrokenSunTest : public ::testing::TestWithParam<Fault> {};

TEST_P(BrokenSunTest, FailsTheLimitInEveryHalfCentury) {
    const std::vector<PeriodStats> stats = Survey(CoarseGrid(), GetParam().position);
    for (std::size_t p = 0; p < stats.size(); ++p) {
        EXPECT_GT(stats[p].largestDeg, kMargin * kTable[p].tableLargestDeg)
            << GetParam().name << ", " << stats[p].firstYear;
    }
}

INSTANTIATE_TEST_SUITE_P(Faults, BrokenSunTest,
                         ::testing::Values(Fault{"AzimuthFromSouth",
                                                 [](double d, double lat, double lon) {
                                                     sky::SkyPoint p = sky::SunAzAlt(d, lat, lon);
                                                     p.Azimuth =
                                                         sky::NormAngle(p.Azimuth + sky::Pi);
                                                     return p;
                                                 }},
                                           Fault{"AzimuthMirrored",
                                                 [](double d, double lat, double lon) {
                                                     sky::SkyPoint p = sky::SunAzAlt(d, lat, lon);
                                                     p.Azimuth = sky::NormAngle(-p.Azimuth);
                                                     return p;
                                                 }},
                                           Fault{"LongitudeCountedWest",
                                                 [](double d, double lat, double lon) {
                                                     return sky::SunAzAlt(d, lat, -lon);
                                                 }},
                                           Fault{"FourMinutesLate",
                                                 [](double d, double lat, double lon) {
                                                     return sky::SunAzAlt(d + 4.0 / 1440, lat, lon);
                                                 }}),
                         [](const ::testing::TestParamInfo<Fault>& info) {
                             return std::string(info.param.name);
                         });

// The yardstick itself, against the full-VSOP87 worked example of Meeus' Astronomical Algorithms
// (25.b), 1992-10-13 0h TT: 13h13m30.749s, -7 deg 47' 01.74". A libnova whose series referred to
// the equinox of the date would be precessed twice here and miss by 6 arcminutes.
TEST(ReferenceSunTest, GivesTheApparentPlaceOfTheWorkedExample) {
    const EquatorialPlace sun = ApparentSun(2448908.5);
    const double arcsec = kRadPerDeg / 3600;
    const double ra = (13 + 13 / 60.0 + 30.749 / 3600) * 15 * kRadPerDeg;
    const double dec = -(7 + 47 / 60.0 + 1.74 / 3600) * kRadPerDeg;
    EXPECT_NEAR(sun.rightAscension, ra, 0.1 * arcsec);
    EXPECT_NEAR(sun.declination, dec, 0.1 * arcsec);
}

}  // namespace
}  // namespace tavrino::testing
