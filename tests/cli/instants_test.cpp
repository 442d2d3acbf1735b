// Every time written for a step or an event names the instant the sun was computed for, in every
// column and in the window's readout alike, also where the program's count of days leaves the
// Gregorian calendar (before 1900-03-01, after 2100-02-28).

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include <QDate>
#include <QString>

#include <gtest/gtest.h>

#include "cli/path_run.h"
#include "drawing/drawn_path.h"
#include "drawing/sun_path.h"
#include "sky/sun.h"
#include "support/command_line.h"
#include "window/panorama_readout.h"

namespace tavrino::cli {
namespace {

using testing::CsvRowsOf;
using testing::RunInProcess;

// Seconds since 1970-01-01 00:00 UTC of "yyyy-mm-ddThh:mm:ss" followed by "Z" or an offset
// "+hh:mm" / "-hh:mm:ss", read on Qt's Gregorian calendar.
long long InstantOf(const std::string& text) {
    const QDate date(std::stoi(text.substr(0, 4)), std::stoi(text.substr(5, 2)),
                     std::stoi(text.substr(8, 2)));
    long long seconds = (date.toJulianDay() - 2440588) * 86400LL +
                        std::stoi(text.substr(11, 2)) * 3600 + std::stoi(text.substr(14, 2)) * 60 +
                        std::stoi(text.substr(17, 2));
    if (text.size() > 20) {
        long long offset =
            std::stoi(text.substr(20, 2)) * 3600 + std::stoi(text.substr(23, 2)) * 60;
        if (text.size() > 26) {
            offset += std::stoi(text.substr(26, 2));
        }
        seconds -= text[19] == '-' ? -offset : offset;
    }
    return seconds;
}

// The instant a day number counts to (days since 2000-01-01 12:00 UT), to the second.
long long ElapsedInstantOf(double dayNumber) {
    return std::llround((dayNumber + 0.5) * 86400) + 946684800;
}

// 00:00 UT of a date on the Gregorian calendar.
long long MidnightOf(const char* yyyymmdd) {
    const int v = std::atoi(yyyymmdd);
    return (QDate(v / 10000, v / 100 % 100, v % 100).toJulianDay() - 2440588) * 86400LL;
}

const char* const kDates[] = {"18000621", "18990621", "19000228", "19000301",
                              "21000228", "21000301", "21001231"};

// time_ut is the instant of the day number (the program's own sun) or of the date typed (the
// precise sun), and time_local is that instant in the zone.
TEST(Instants, TheTableNamesTheInstantOfTheSunInBothColumns) {
    for (const char* date : kDates) {
        for (const bool precise : {false, true}) {
            const std::string line = std::string("--tz Europe/Vienna --duration 3 --date ") + date +
                                     (precise ? " --precise" : "");
            SCOPED_TRACE(line);
            const testing::Outcome o = RunInProcess(line.c_str());
            ASSERT_EQ(o.status, kExitDone) << o.err;
            const auto rows = CsvRowsOf(o.out);
            ASSERT_GE(rows.size(), 3u);  // a running sum: 3 hours at 1 hour take 3 or 4 steps
            for (std::size_t i = 0; i < rows.size(); ++i) {
                const long long ut = InstantOf(rows[i][2]);
                EXPECT_EQ(InstantOf(rows[i][3]), ut) << rows[i][3];
                const long long expected =
                    precise ? MidnightOf(date) + 3600 * i : ElapsedInstantOf(std::stod(rows[i][4]));
                EXPECT_EQ(ut, expected) << rows[i][2];
            }
        }
    }
}

// The events' date is the Gregorian date of the local day searched, and each event's time_ut
// and time_local name one instant within it.
TEST(Instants, EventsLieInTheDayTheirDateNames) {
    for (const char* date : kDates) {
        for (const bool precise : {false, true}) {
            const std::string line = std::string("--events --tz Europe/Vienna --date ") + date +
                                     (precise ? " --precise" : "");
            SCOPED_TRACE(line);
            const testing::Outcome o = RunInProcess(line.c_str());
            ASSERT_EQ(o.status, kExitDone) << o.err;
            const auto rows = CsvRowsOf(o.out);
            ASSERT_GE(rows.size(), 5u);
            for (const auto& row : rows) {
                EXPECT_EQ(row[4].substr(0, 10), row[1]) << row[2];
                EXPECT_EQ(InstantOf(row[3]), InstantOf(row[4])) << row[2];
            }
            // The day searched: the date typed on the precise sun, on the program's own the
            // date its day number counts to.
            const int v = std::atoi(date);
            const double typedDayNumber = sky::DayNumber(v / 10000, v / 100 % 100, v % 100);
            EXPECT_EQ(InstantOf(rows[0][1] + "T00:00:00Z"),
                      precise ? MidnightOf(date) : ElapsedInstantOf(typedDayNumber));
        }
    }
}

// The window's readout names the same instant as the table for every step, steps of 46 minutes
// 12 seconds included.
TEST(Instants, TheWindowsReadoutIsTheTablesTime) {
    for (const char* date : kDates) {
        SCOPED_TRACE(date);
        const testing::Outcome o =
            RunInProcess((std::string("--duration 3 --interval 0.77 --date ") + date).c_str());
        ASSERT_EQ(o.status, kExitDone) << o.err;
        const auto rows = CsvRowsOf(o.out);
        ASSERT_EQ(rows.size(), 4u);
        drawing::DrawnPath path;
        for (const auto& row : rows) {
            path.steps.push_back({std::stod(row[3]), {}});
        }
        for (std::size_t i = 0; i < rows.size(); ++i) {
            std::string expected = rows[i][2].substr(0, 10) + " " + rows[i][2].substr(11, 8);
            if (expected.substr(expected.size() - 3) == ":00") {
                expected.resize(expected.size() - 3);  // seconds only where they are not 0
            }
            EXPECT_EQ(window::DiscTimeText({&path, &path.steps[i]}).toStdString(),
                      expected + " UT");
            EXPECT_EQ(path.timeOf(path.steps[i]).toSecsSinceEpoch(), InstantOf(rows[i][2]));
        }
    }
}

// New York left local mean time (-4:56:02) for Eastern Standard Time at 1883-11-18 17:00 UT.
// The change lands on that day in both columns, on either sun.
TEST(Instants, NewYorkChangesToStandardTimeOnItsDay) {
    for (const char* line : {"--tz America/New_York --time 1500 --duration 3 --date 18831119",
                             "--tz America/New_York --time 1500 --duration 3 --date 18831118 "
                             "--precise"}) {
        SCOPED_TRACE(line);
        const auto rows = CsvRowsOf(RunInProcess(line).out);
        ASSERT_EQ(rows.size(), 4u);
        EXPECT_EQ(rows[1][2], "1883-11-18T16:00:00Z");
        EXPECT_EQ(rows[1][3], "1883-11-18T11:03:58-04:56:02");
        EXPECT_EQ(rows[2][2], "1883-11-18T17:00:00Z");
        EXPECT_EQ(rows[2][3], "1883-11-18T12:00:00-05:00");
    }
}

}  // namespace
}  // namespace tavrino::cli
