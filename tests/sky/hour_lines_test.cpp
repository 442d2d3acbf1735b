// Hour lines on the program's own sun: the hour angle read back from a position, the solar noon
// line on the meridian and at the day's transit, and which hours get a line.

#include "sky/hour_lines.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sky/angles.h"
#include "sky/events.h"
#include "sky/sun.h"

namespace tavrino::sky {
namespace {

// The program's sun at a place typed in degrees, as the Draw command converts them.
SunAtMoment ProgramSun(double latitudeDeg, double longitudeDeg) {
    const double R = Rads;
    return
        [lat = latitudeDeg * R, lon = longitudeDeg * R](double d) { return SunAzAlt(d, lat, lon); };
}

// Degrees from a to b the short way round, [0, 180].
double SeparationDeg(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return d > 180 ? 360 - d : d;
}

// 2024-01-01 00:00 UT in days since 2000-01-01 12:00 UT.
constexpr double kYear2024 = 8765.5;

struct Place {
    const char* name;
    double latitudeDeg;
    double longitudeDeg;
};

const Place kPlaces[] = {
    {"Vienna", 48.25, 16.33},
    {"Quito", -0.18, -78.47},      // the sun passes north and south of the zenith
    {"Singapore", 1.35, 103.82},   // the same, far east
    {"Sydney", -33.87, 151.21},    // noon in the north
    {"Tromso", 69.65, 18.96},      // midnight sun and polar night
    {"Honolulu", 21.31, -157.86},  // the sun in the north at noon in June
};

// The lower transit reads 180, never -180: due north below the pole the westward component is
// -0, on which atan2 gives -180. Above the pole, due north is the upper transit.
TEST(HourAngleDeg, TheLowerTransitReads180) {
    const double lat = 48.25 * kRadPerDeg;
    EXPECT_EQ(HourAngleDeg({0, -20 * kRadPerDeg}, lat), 180);
    EXPECT_EQ(HourAngleDeg({0, 60 * kRadPerDeg}, lat), 0);
    EXPECT_NEAR(HourAngleDeg({Pi, 30 * kRadPerDeg}, lat), 0, 1e-12);
}

class HourLinesPlaceTest : public ::testing::TestWithParam<Place> {};

// The hour angle read from the position alone agrees with the one the sun's own arithmetic
// goes through (SunAzAltSteps' H), all day and all year.
TEST_P(HourLinesPlaceTest, HourAngleFromThePositionIsTheSuns) {
    const Place& p = GetParam();
    const double lat = p.latitudeDeg * kRadPerDeg;
    const double lon = p.longitudeDeg * kRadPerDeg;
    for (double d = kYear2024; d < kYear2024 + 366; d += 0.37) {
        const SunSteps steps = SunAzAltSteps(d, lat, lon);
        const double expected = steps.H * kDegPerRad;
        EXPECT_LT(SeparationDeg(HourAngleDeg(steps.point, lat), expected), 1e-6) << "day " << d;
    }
}

// In apparent solar time 12:00 is the sun on the meridian: every day of the year within 0.01
// degrees of north or south, and within two seconds of the transit the day's events find by
// their own search (the east component of the sun's direction changing sign).
TEST_P(HourLinesPlaceTest, SolarNoonLineLiesOnTheMeridian) {
    const Place& p = GetParam();
    const SunAtMoment sun = ProgramSun(p.latitudeDeg, p.longitudeDeg);
    const std::vector<HourLine> lines =
        HourLines(sun, kYear2024, 366, p.latitudeDeg, p.longitudeDeg, {HourClock::Solar, 0});
    const HourLine* noon = nullptr;
    for (const HourLine& line : lines) {
        noon = line.hour == 12 ? &line : noon;
    }
    ASSERT_NE(noon, nullptr);
    ASSERT_EQ(noon->steps.size(), 367u) << "every day and the next year's first";
    for (std::size_t day = 0; day < noon->steps.size(); ++day) {
        const HourLineStep& step = noon->steps[day];
        const double azimuth = step.point.Azimuth * kDegPerRad;
        EXPECT_LT(std::min(SeparationDeg(azimuth, 0), SeparationDeg(azimuth, 180)), 0.01)
            << "day " << day;
        if (day % 29 == 0) {
            // The day around local mean noon.
            const double dayStart = kYear2024 + static_cast<double>(day) - p.longitudeDeg / 360;
            double transit = -1;
            for (const SunEvent& e : FindSunEvents(sun, dayStart, dayStart + 1)) {
                transit = e.kind == SunEventKind::Noon ? e.time : transit;
            }
            ASSERT_GE(transit, 0) << "day " << day;
            EXPECT_NEAR(step.days, transit, 2.0 / 86400) << "day " << day;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Table, HourLinesPlaceTest, ::testing::ValuesIn(kPlaces),
                         [](const auto& info) { return std::string(info.param.name); });

struct HoursCase {
    const char* name;
    double latitudeDeg;
    HourLineClock clock;
    std::vector<int> hours;
};

std::vector<int> Range(int from, int to) {
    std::vector<int> hours;
    for (int h = from; h <= to; ++h) {
        hours.push_back(h);
    }
    return hours;
}

class HourLinesHoursTest : public ::testing::TestWithParam<HoursCase> {};

// A line for every hour the sun is up on some day: in solar time symmetric about noon; the
// midnight sun has all 24; an offset moves the hours by its own.
TEST_P(HourLinesHoursTest, EveryHourTheSunIsUp) {
    const HoursCase& c = GetParam();
    const std::vector<HourLine> lines =
        HourLines(ProgramSun(c.latitudeDeg, 16.33), kYear2024, 366, c.latitudeDeg, 16.33, c.clock);
    std::vector<int> hours;
    for (const HourLine& line : lines) {
        hours.push_back(line.hour);
        EXPECT_EQ(line.steps.size(), 367u);
    }
    EXPECT_EQ(hours, c.hours);
}

// At 48.25 degrees north the sun's centre rises at 4:20 solar time in June at the earliest
// (-0.5 degrees at 4:00) and sets at 19:40. On a clock of UTC+01:30, half an hour ahead of
// Vienna's standard time, it rises at 4:23 at the earliest and sets at 20:28 at the latest.
const HoursCase kHoursCases[] = {
    {"ViennaSolar", 48.25, {HourClock::Solar, 0}, Range(5, 19)},
    {"ViennaOffset", 48.25, {HourClock::Offset, 5400}, Range(5, 20)},
    {"MidnightSun", 80, {HourClock::Solar, 0}, Range(0, 23)},
};
INSTANTIATE_TEST_SUITE_P(Table, HourLinesHoursTest, ::testing::ValuesIn(kHoursCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::sky
