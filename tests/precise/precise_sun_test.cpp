// The precise sun against ERFA's full reduction of every moment, and Delta T against the observed
// values.

#include "precise/precise_sun.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include <erfam.h>
#include "full_reduction.h"
#include "precise/delta_t.h"
#include "support/separation.h"

namespace tavrino::precise {
namespace {

using namespace testing;

constexpr double kRadPerDeg = ERFA_DD2R;

double SeparationDeg(const sky::SkyPoint& a, const sky::SkyPoint& b) {
    return testing::Separation(a, b) / kRadPerDeg;
}

struct Place {
    double latitudeDeg, longitudeDeg;
};
const Place kPlaces[] = {{48.25, 16.33}, {-33.9, 18.4}, {0, -78.5},     {69.65, 18.96},
                         {-60, 170},     {89.999, -45}, {-89.999, 100}, {35, 139.7}};

// Along a path, as tavrino-path walks one: every 41 minutes for 8 days, at five epochs from
// 1800 to 2100, against the full reduction of each moment. The target is 0.001 degrees.
TEST(PreciseSunTest, FollowsTheFullReductionWithinAThousandthOfADegree) {
    double largest = 0;
    for (double startYear : {1800.1, 1890.5, 2000.0, 2024.47, 2099.8}) {
        for (const Place& place : kPlaces) {
            PreciseSun sun(place.latitudeDeg, place.longitudeDeg);
            const double start = (startYear - 2000) * 365.25;
            for (double d = start; d < start + 8; d += 41.0 / 1440) {
                const sky::SkyPoint fast = sun.At(d);
                const sky::SkyPoint full =
                    FullReductionAzAlt(d, place.latitudeDeg, place.longitudeDeg);
                // Azimuth has no meaning at the poles' zenith and nadir: compare directions.
                largest = std::max(largest, SeparationDeg(fast, full));
            }
        }
    }
    EXPECT_LT(largest, 0.001);
    RecordProperty("largest_separation_deg", std::to_string(largest));
    std::printf("largest separation from the full reduction: %.7f deg\n", largest);
}

TEST(PreciseSunTest, InterpolatingBetweenDailyNodesAddsNextToNothing) {
    double largest = 0;
    PreciseSun sun(48.25, 16.33);
    double xyz[3];
    eraGd2gc(ERFA_WGS84, 0, 48.25 * kRadPerDeg, 0, xyz);
    for (double d = 8900; d < 9300; d += 0.1234) {
        const sky::SkyPoint direct = TopocentricAzAlt(
            ApparentSunCirs(d), d, 16.33 * kRadPerDeg, std::sin(48.25 * kRadPerDeg),
            std::cos(48.25 * kRadPerDeg), xyz[0] / ERFA_DAU, xyz[2] / ERFA_DAU);
        largest = std::max(largest, SeparationDeg(sun.At(d), direct));
    }
    EXPECT_LT(largest, 1e-5);
    std::printf("largest separation from the uninterpolated place: %.9f deg\n", largest);
}

TEST(PreciseSunTest, GivesNumbersAtThePolesAndAzimuthsInRange) {
    for (double lat : {90.0, -90.0}) {
        PreciseSun sun(lat, 0);
        for (double d = 0; d < 2; d += 0.1) {
            const sky::SkyPoint p = sun.At(d);
            EXPECT_TRUE(std::isfinite(p.Altitude) && std::isfinite(p.Azimuth));
            EXPECT_GE(p.Azimuth, 0);
            EXPECT_LT(p.Azimuth, 2 * ERFA_DPI);
        }
    }
}

// Observed Delta T (Astronomical Almanac, IERS), seconds, at the start of the year: the
// polynomials follow it to about a second until they turn into a prediction.
struct ObservedDeltaT {
    double year;
    double seconds;
};
const ObservedDeltaT kObserved[] = {{1900, -2.72}, {1910, 10.46}, {1920, 21.16}, {1930, 24.02},
                                    {1940, 24.33}, {1950, 29.15}, {1960, 33.15}, {1970, 40.18},
                                    {1980, 50.54}, {1990, 56.86}, {2000, 63.83}, {2010, 66.07}};

TEST(DeltaTTest, FollowsTheObservedValuesToASecond) {
    for (const ObservedDeltaT& o : kObserved) {
        EXPECT_NEAR(DeltaTSeconds((o.year - 2000) * 365.25), o.seconds, 1.0) << o.year;
    }
}

TEST(DeltaTTest, HasNoJumpsBetweenItsPieces) {
    for (double year :
         {1800.0, 1860.0, 1900.0, 1920.0, 1941.0, 1961.0, 1986.0, 2005.0, 2050.0, 2150.0}) {
        const double d = (year - 2000) * 365.25;
        EXPECT_NEAR(DeltaTSeconds(d - 1e-3), DeltaTSeconds(d + 1e-3), 0.6) << year;
    }
}

}  // namespace
}  // namespace tavrino::precise
