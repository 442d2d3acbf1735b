// The local calendar day on made-up zones whose changes of offset fall where the cases need them.

#include "sky/local_day.h"

#include <gtest/gtest.h>

namespace tavrino::sky {
namespace {

constexpr double kHour = 1.0 / 24;
constexpr double kMidnight = 100.5;  // a date's 00:00 UT, in days

// A zone at `before` seconds east until the moment `change` (days), at `after` from then on.
OffsetAt ZoneChanging(int before, double change, int after) {
    return [=](double days) { return days < change ? before : after; };
}

struct LocalDayCase {
    const char* name;
    OffsetAt offsets;
    double start;   // the local day's first moment, days
    double length;  // hours, to the next date's start
};

TEST(LocalDayStart, BeginsAtLocalMidnightOrWhereTheClocksJumpPastIt) {
    const LocalDayCase cases[] = {
        {"East", ZoneChanging(7200, 1e9, 7200), kMidnight - 2 * kHour, 24},
        {"West", ZoneChanging(-18000, 1e9, -18000), kMidnight + 5 * kHour, 24},
        // Summer time begins at 01:00 UT: the day has 23 hours.
        {"SpringForward", ZoneChanging(3600, kMidnight + kHour, 7200), kMidnight - kHour, 23},
        // Summer time ends at 01:00 UT: 25 hours.
        {"FallBack", ZoneChanging(7200, kMidnight + kHour, 3600), kMidnight - 2 * kHour, 25},
        // The clocks jump from 24:00 to 01:00 (as in Chile): no midnight; the day begins at the
        // jump and has 23 hours.
        {"NoMidnight", ZoneChanging(-14400, kMidnight + 4 * kHour, -10800), kMidnight + 4 * kHour,
         23},
    };
    for (const LocalDayCase& c : cases) {
        const double start = LocalDayStart(kMidnight, c.offsets);
        const double end = LocalDayStart(kMidnight + 1, c.offsets);
        EXPECT_NEAR(start, c.start, 1e-9) << c.name;
        EXPECT_NEAR((end - start) * 24, c.length, 1e-6) << c.name;
    }
}

}  // namespace
}  // namespace tavrino::sky
