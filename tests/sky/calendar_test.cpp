#include "sky/calendar.h"

#include <cmath>

#include <gtest/gtest.h>

#include "sky/sun.h"

namespace tavrino::sky {
namespace {

// Gregorian Julian days of 00:00 UT (from the standard Julian day algorithm), minus 2451545.
struct CalendarCase {
    const char* name;
    int year, month, day;
    double hours;
    double gregorianJulianDay;
};

class GregorianDayNumberTest : public ::testing::TestWithParam<CalendarCase> {};

TEST_P(GregorianDayNumberTest, GivesTheTrueInstantOfTheDateTyped) {
    const CalendarCase& c = GetParam();
    const double d = DayNumber(c.year, c.month, c.day + c.hours / 24);
    EXPECT_NEAR(GregorianDayNumber(d) + 2451545, c.gregorianJulianDay + c.hours / 24, 1e-9)
        << c.name;
}

const CalendarCase kDates[] = {
    {"Before1800March", 1800, 1, 1, 0, 2378496.5},
    {"Late1800February", 1800, 2, 28, 23.5, 2378554.5},
    {"Early1800March", 1800, 3, 1, 0, 2378555.5},
    {"Mid1800s", 1850, 6, 15, 12, 2396923.5},
    {"Last1900February", 1900, 2, 28, 0, 2415078.5},
    {"First1900March", 1900, 3, 1, 0, 2415079.5},
    {"J2000", 2000, 1, 1, 12, 2451544.5},
    {"Last2100February", 2100, 2, 28, 0, 2488127.5},
    {"First2100March", 2100, 3, 1, 0, 2488128.5},
    {"Last2100", 2100, 12, 31, 18, 2488433.5},
};
INSTANTIATE_TEST_SUITE_P(Table, GregorianDayNumberTest, ::testing::ValuesIn(kDates),
                         [](const auto& info) { return std::string(info.param.name); });

// Every day from 1583 to 2400 against a walk of the Gregorian calendar one day at a time, its
// month lengths and leap years written out here, with the seconds of each day around it.
TEST(CalendarMomentOf, FollowsTheGregorianCalendarDayByDay) {
    const auto isLeap = [](int y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; };
    constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // 1583-01-01 is 152,306 days before 2000-01-01 (Julian days 2299238.5 and 2451544.5).
    long long day = -152306;
    for (int y = 1583; y <= 2400; ++y) {
        for (int m = 1; m <= 12; ++m) {
            const int length = kDays[m - 1] + (m == 2 && isLeap(y) ? 1 : 0);
            for (int d = 1; d <= length; ++d, ++day) {
                for (const long long second : {0LL, 43261LL, 86399LL}) {
                    const CalendarMoment c = CalendarMomentOf(day * 86400 + second);
                    ASSERT_TRUE(c.year == y && c.month == m && c.day == d)
                        << y << "-" << m << "-" << d << " read as " << c.year << "-" << c.month
                        << "-" << c.day;
                    ASSERT_EQ(c.hour * 3600 + c.minute * 60 + c.second, second);
                }
            }
        }
    }
    EXPECT_EQ(day, 146463);  // 2401-01-01: 401 years after 2000-01-01, 98 of them leap
}

// The instant of a day number: the days elapsed on the program's own sun, the date typed on the
// precise sun; one and the same from 1900-03-01 to 2100-02-28.
TEST(InstantSeconds, IsTheInstantTheSunWasComputedFor) {
    const double typed2100 = DayNumber(2100, 3, 28);  // 36611.5, 2100-03-29 00:00 UT
    EXPECT_EQ(typed2100, 36611.5);
    EXPECT_EQ(InstantSeconds(typed2100, DayCount::Elapsed), 36612LL * 86400);
    EXPECT_EQ(InstantSeconds(typed2100, DayCount::Typed), 36611LL * 86400);
    for (const CalendarCase& c : kDates) {
        const double d = DayNumber(c.year, c.month, c.day + c.hours / 24);
        const double seconds = (d + 0.5) * 86400;
        const double typed = (c.gregorianJulianDay - 2451544.5) * 86400 + c.hours * 3600;
        EXPECT_EQ(InstantSeconds(d, DayCount::Elapsed), std::llround(seconds)) << c.name;
        EXPECT_EQ(InstantSeconds(d, DayCount::Typed), std::llround(typed)) << c.name;
        const CalendarMoment m = StepMoment(d, DayCount::Typed);
        EXPECT_TRUE(m.year == c.year && m.month == c.month && m.day == c.day) << c.name;
    }
}

// The system's clock, from known instants: 2000-01-01 12:00 UTC is 946,728,000 s after 1970
// began, 2024-06-21 00:00 UTC 1,718,928,000 s.
TEST(UnixSeconds, PutsTheDayNumbersOnTheSystemsClock) {
    EXPECT_EQ(kUnixSecondsAtDayZero, 946728000);
    EXPECT_EQ(UnixSeconds(0, DayCount::Elapsed), 946728000);
    EXPECT_EQ(UnixSeconds(DayNumber(2024, 6, 21), DayCount::Typed), 1718928000);
    // Before 2000, and before 1970: the count runs on below 0.
    EXPECT_EQ(UnixSeconds(DayNumber(1969, 12, 31) + 0.75, DayCount::Typed), -21600);
}

struct FloorCase {
    const char* name;
    long long a, b;
    long long quotient, remainder;
};

// Rounded down, never towards 0: the hour or minute of an instant before 1970 or 2000.
TEST(FloorDivAndFloorMod, RoundTowardsMinusInfinity) {
    const FloorCase cases[] = {
        {"Positive", 3725, 60, 62, 5},
        {"ExactlyDivided", -120, 60, -2, 0},
        {"ASecondBeforeTheEpoch", -1, 60, -1, 59},
        {"AnHourAndASecondBefore", -3601, 3600, -2, 3599},
        {"NegativeDivisor", 7, -2, -4, -1},
    };
    for (const FloorCase& c : cases) {
        EXPECT_EQ(FloorDiv(c.a, c.b), c.quotient) << c.name;
        EXPECT_EQ(FloorMod(c.a, c.b), c.remainder) << c.name;
    }
}

}  // namespace
}  // namespace tavrino::sky
