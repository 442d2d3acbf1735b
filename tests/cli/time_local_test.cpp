// The time_local column: the instant of time_ut in a zone, with the offset in force then.

#include <string>

#include <gtest/gtest.h>

#include "cli/time_local.h"
#include "sky/sun.h"

namespace tavrino::cli {
namespace {

struct LocalCase {
    const char* name;
    const char* zone;
    int year, month, day, hour, minute;  // UT
    const char* expected;
};

class LocalTimeTest : public ::testing::TestWithParam<LocalCase> {};

TEST_P(LocalTimeTest, WritesTheOffsetInForce) {
    const LocalCase& c = GetParam();
    LocalTimeWriter writer{QTimeZone(c.zone), sky::DayCount::Elapsed};
    // Hour and minute become a fraction of the day: 18:15 gives 18.25 / 24, and Kathmandu's 5
    // hours 45 minutes more land exactly on the next year's midnight.
    const double dayNumber =
        sky::DayNumber(c.year, c.month, c.day + (c.hour + c.minute / 60.0) / 24);
    char out[64];
    // The result of write bounds the string, so the text in out needs no terminating zero.
    EXPECT_EQ(std::string(out, writer.write(dayNumber, out)), c.expected);
}

// The Vienna rows stand on both sides of a change: 00:59 UT is 01:59 at +01:00, and a minute later
// it is 03:00 at +02:00. In October 01:00 UT is the second 02:00 of that night, which only the
// offset tells from the first.
const LocalCase kLocal[] = {
    {"ViennaSummer", "Europe/Vienna", 2024, 6, 21, 12, 0, "2024-06-21T14:00:00+02:00"},
    {"ViennaLastHourOfWinterTime", "Europe/Vienna", 2024, 3, 31, 0, 59,
     "2024-03-31T01:59:00+01:00"},
    {"ViennaSummerTimeBegins", "Europe/Vienna", 2024, 3, 31, 1, 0, "2024-03-31T03:00:00+02:00"},
    {"ViennaSummerTimeEnds", "Europe/Vienna", 2024, 10, 27, 1, 0, "2024-10-27T02:00:00+01:00"},
    {"SantiagoBehindAcrossMidnight", "America/Santiago", 2024, 6, 21, 2, 0,
     "2024-06-20T22:00:00-04:00"},
    {"KathmanduQuarterHour", "Asia/Kathmandu", 2024, 12, 31, 18, 15, "2025-01-01T00:00:00+05:45"},
    {"Utc", "UTC", 2005, 7, 20, 10, 0, "2005-07-20T10:00:00+00:00"},
};
INSTANTIATE_TEST_SUITE_P(Table, LocalTimeTest, ::testing::ValuesIn(kLocal),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::cli
