#include "cli/time_ut.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "drawing/sun_path.h"
#include "sky/sun.h"

namespace tavrino::cli {
namespace {

using sky::DayCount;

std::string TimeUtOf(double dayNumber, DayCount count) {
    char text[32];
    return std::string(text, WriteTimeUt(dayNumber, count, text));
}

struct TimeCase {
    const char* name;
    double dayNumber;
    DayCount count;
    const char* expected;
};

class TimeUtTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeUtTest, NamesTheInstantToTheSecond) {
    EXPECT_EQ(TimeUtOf(GetParam().dayNumber, GetParam().count), GetParam().expected);
}

constexpr DayCount kElapsed = DayCount::Elapsed;
constexpr DayCount kTyped = DayCount::Typed;

const TimeCase kTimes[] = {
    {"Epoch", 0, kElapsed, "2000-01-01T12:00:00Z"},
    {"ViennaMorning", 2026.9166666666279, kElapsed, "2005-07-20T10:00:00Z"},  // a hair before
    {"JustBeforeMidnightRoundsIntoTheNextDay", 2026.5 - 0.4 / 86400, kElapsed,
     "2005-07-20T00:00:00Z"},
    {"HalfASecondGoesToTheLater", 0.5 / 86400, kElapsed, "2000-01-01T12:00:01Z"},
    {"JustUnderHalfASecond", 0.49 / 86400, kElapsed, "2000-01-01T12:00:00Z"},
    {"BeforeTheEpochHalfASecondAlsoGoesLater", -0.5 / 86400, kElapsed, "2000-01-01T12:00:00Z"},
    {"NewYearsEveBeforeTheEpoch", -0.5 - 1.0 / 86400, kElapsed, "1999-12-31T23:59:59Z"},
    {"BothCountsAgreeIn2100February", sky::DayNumber(2100, 2, 28.5), kTyped,
     "2100-02-28T12:00:00Z"},
    // The program's own sun is computed for the days elapsed: a day or two from the date typed.
    {"TypedAfter2100IsTheNextDay", sky::DayNumber(2100, 3, 28), kElapsed, "2100-03-29T00:00:00Z"},
    {"LeapDay1900IsTheDayBefore1March", sky::DayNumber(1900, 2, 29), kElapsed,
     "1900-02-28T00:00:00Z"},
    {"LeapDay2100Is1March", sky::DayNumber(2100, 2, 29.75), kElapsed, "2100-03-01T18:00:00Z"},
    {"FirstDayAcceptedIsTwoDaysEarlier", sky::DayNumber(1800, 1, 1), kElapsed,
     "1799-12-30T00:00:00Z"},
    // The precise sun is computed for the date typed; the leap days that are none are 1 March.
    {"TypedAfter2100AsTyped", sky::DayNumber(2100, 3, 28), kTyped, "2100-03-28T00:00:00Z"},
    {"LeapDay1900Typed", sky::DayNumber(1900, 2, 29), kTyped, "1900-03-01T00:00:00Z"},
    {"LeapDay2100Typed", sky::DayNumber(2100, 2, 29.75), kTyped, "2100-03-01T18:00:00Z"},
    {"FirstDayAcceptedTyped", sky::DayNumber(1800, 1, 1), kTyped, "1800-01-01T00:00:00Z"},
    // The latest start (2100-12-31 at 99:99) plus the longest duration.
    {"LatestPoint", sky::DayNumber(2100, 12, 31 + (99 + 99 / 60.0) / 24) + 9999 / 24.0, kElapsed,
     "2102-02-25T19:39:00Z"},
    {"LatestPointTyped", sky::DayNumber(2100, 12, 31 + (99 + 99 / 60.0) / 24) + 9999 / 24.0, kTyped,
     "2102-02-24T19:39:00Z"},
};
INSTANTIATE_TEST_SUITE_P(Table, TimeUtTest, ::testing::ValuesIn(kTimes),
                         [](const auto& info) { return std::string(info.param.name); });

// Every day and every quarter hour from 1800 to 2102 comes back as the date and time it was made
// from, on the precise sun's count; on the program's own sun from 1900-03-01 to 2100-02-28,
// where the two counts are one. Only the typed 29 Februaries of 1800, 1900 and 2100, which the
// Gregorian calendar lacks, come back as 1 March.
TEST(StepMoment, ReadsBackTheDateTyped) {
    for (int year = 1800; year <= 2102; ++year) {
        for (int month = 1; month <= 12; ++month) {
            static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const int days = kDays[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
            for (int day = 1; day <= days; ++day) {
                const bool noSuchDay =
                    month == 2 && day == 29 && year % 400 != 0 && year % 100 == 0;
                const bool sameCount = (year > 1900 || (year == 1900 && month >= 3)) &&
                                       (year < 2100 || (year == 2100 && month <= 2));
                for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
                    const double d = sky::DayNumber(year, month, day + minutes / 1440.0);
                    for (const DayCount count : {kTyped, kElapsed}) {
                        if (count == kElapsed && !sameCount) {
                            continue;
                        }
                        const sky::CalendarMoment m = sky::StepMoment(d, count);
                        const auto where = [&] {
                            return ::testing::Message() << year << "-" << month << "-" << day << " "
                                                        << minutes << " " << int(count);
                        };
                        ASSERT_EQ(m.year, year) << where();
                        ASSERT_EQ(m.month, noSuchDay ? 3 : month) << where();
                        ASSERT_EQ(m.day, noSuchDay ? 1 : day) << where();
                        ASSERT_EQ(m.hour * 60 + m.minute, minutes) << where();
                        ASSERT_EQ(m.second, 0) << where();
                    }
                }
            }
        }
    }
}

// The largest path takes 99,990 steps of six minutes each; the running sum drifts from the
// exact moments, most where the day numbers are largest, but never by half a second.
TEST(StepMoment, TheRunningSumStillNamesEverySixthMinute) {
    for (double year : {1800.0, 2000.0, 2100.0}) {
        drawing::DrawValues v;
        v.latitude = 48.25;
        v.longitude = 16.33;
        v.year = year;
        v.month = year == 2000 ? 1 : 12;
        v.day = 1 + 10.0 / 24;
        v.interval = 0.1;
        v.duration = 9999;
        const drawing::SunPath path = drawing::SunPathOf(v);
        const long long first = sky::InstantSeconds(path.start, kElapsed);
        EXPECT_EQ(sky::CalendarMomentOf(first).hour, 10) << year;
        long long n = 0;
        const int points = drawing::WalkSunPath(path, [&](double counter, const sky::SkyPoint&) {
            const long long expected = first + 360 * n++;
            EXPECT_EQ(sky::InstantSeconds(counter, kElapsed), expected)
                << year << " step " << n - 1;
            return !::testing::Test::HasFailure();
        });
        EXPECT_EQ(points, 99991) << year;
    }
}

}  // namespace
}  // namespace tavrino::cli
