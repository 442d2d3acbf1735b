#include "cli/time_ut.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "drawing/sun_path.h"
#include "sky/sun.h"

namespace tavrino::cli {
namespace {

std::string timeUtOf(double dayNumber) {
    char text[32];
    return std::string(text, WriteTimeUt(dayNumber, text));
}

struct TimeCase {
    const char* name;
    double dayNumber;
    const char* expected;
};

class TimeUtTest : public ::testing::TestWithParam<TimeCase> {};

TEST_P(TimeUtTest, NamesTheMomentToTheSecond) {
    EXPECT_EQ(timeUtOf(GetParam().dayNumber), GetParam().expected);
}

const TimeCase kTimes[] = {
    {"Epoch", 0, "2000-01-01T12:00:00Z"},
    {"ViennaMorning", 2026.9166666666279, "2005-07-20T10:00:00Z"},  // a hair before 10:00
    {"JustBeforeMidnightRoundsIntoTheNextDay", 2026.5 - 0.4 / 86400, "2005-07-20T00:00:00Z"},
    {"HalfASecondGoesToTheLater", 0.5 / 86400, "2000-01-01T12:00:01Z"},
    {"JustUnderHalfASecond", 0.49 / 86400, "2000-01-01T12:00:00Z"},
    {"BeforeTheEpochHalfASecondAlsoGoesLater", -0.5 / 86400, "2000-01-01T12:00:00Z"},
    {"NewYearsEveBeforeTheEpoch", -0.5 - 1.0 / 86400, "1999-12-31T23:59:59Z"},
    // The program's count has these days; the Gregorian calendar has not.
    {"LeapDay1900", sky::DayNumber(1900, 2, 29), "1900-02-29T00:00:00Z"},
    {"LeapDay2100", sky::DayNumber(2100, 2, 29.75), "2100-02-29T18:00:00Z"},
    {"FirstDayAccepted", sky::DayNumber(1800, 1, 1), "1800-01-01T00:00:00Z"},
    // The latest start (2100-12-31 at 99:99) plus the longest duration.
    {"LatestPoint", sky::DayNumber(2100, 12, 31 + (99 + 99 / 60.0) / 24) + 9999 / 24.0,
     "2102-02-24T19:39:00Z"},
};
INSTANTIATE_TEST_SUITE_P(Table, TimeUtTest, ::testing::ValuesIn(kTimes),
                         [](const auto& info) { return std::string(info.param.name); });

// Every day and every quarter hour from 1800 to 2102 comes back as the date and time it was
// made from: the column names the moment as the Draw command read it.
TEST(UtMomentOf, InvertsDayNumberOverTheWholeRange) {
    for (int year = 1800; year <= 2102; ++year) {
        for (int month = 1; month <= 12; ++month) {
            static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
            const int days = kDays[month - 1] + (month == 2 && year % 4 == 0 ? 1 : 0);
            for (int day = 1; day <= days; ++day) {
                for (int minutes = 0; minutes < 24 * 60; minutes += 15) {
                    const UtMoment m =
                        UtMomentOf(sky::DayNumber(year, month, day + minutes / 1440.0));
                    ASSERT_EQ(m.year, year) << month << "-" << day << " " << minutes;
                    ASSERT_EQ(m.month, month) << year << "-" << day << " " << minutes;
                    ASSERT_EQ(m.day, day) << year << "-" << month << " " << minutes;
                    ASSERT_EQ(m.hour * 60 + m.minute, minutes)
                        << year << "-" << month << "-" << day;
                    ASSERT_EQ(m.second, 0) << year << "-" << month << "-" << day << " " << minutes;
                }
            }
        }
    }
}

// Seconds since 2000-01-01 00:00 in the program's count.
long long secondsOf(const UtMoment& m) {
    const double midnight = sky::DayNumber(m.year, m.month, m.day) + 0.5;  // whole days
    return static_cast<long long>(midnight) * 86400 + m.hour * 3600 + m.minute * 60 + m.second;
}

// The largest path takes 99,990 steps of six minutes each; the running sum drifts from the
// exact moments, most where the day numbers are largest, but never by half a second.
TEST(UtMomentOf, TheRunningSumStillNamesEverySixthMinute) {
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
        const long long first = secondsOf(UtMomentOf(path.start));
        long long n = 0;
        const int points = drawing::WalkSunPath(path, [&](double counter, const sky::SkyPoint&) {
            const long long expected = first + 360 * n++;
            EXPECT_EQ(secondsOf(UtMomentOf(counter)), expected) << year << " step " << n - 1;
            return !::testing::Test::HasFailure();
        });
        EXPECT_EQ(points, 99991) << year;
    }
}

}  // namespace
}  // namespace tavrino::cli
