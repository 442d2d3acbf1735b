#include "sky/calendar.h"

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

}  // namespace
}  // namespace tavrino::sky
