// tavrino-path's --events, --precise and --refraction, run in the test's own process. That the
// table and image without them stay as they were is proven by the tests of the plain runs.

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "cli/events_table.h"
#include "cli/path_run.h"
#include "cli/time_ut.h"
#include "platform/time_zone.h"
#include "sky/sun.h"
#include "support/command_line.h"

namespace tavrino::cli {
namespace {

using testing::ArgumentsOf;
using testing::ContentsOf;
using testing::kToday;
using testing::Outcome;
using testing::RunInProcess;

// The table's rows (header left out), each split into its fields.
std::vector<std::vector<std::string>> RowsOf(const std::string& table) {
    // A last row cut off before its line break fails here, yet the rows are still returned. An
    // empty table passes.
    EXPECT_TRUE(table.empty() || table.back() == '\n') << "the table ends with a line break";
    return testing::CsvRowsOf(table);
}

// Takes columns 0 and 2, path and event. A blank follows each pair, the last one too, so the
// expected strings must end in a blank.
std::string EventsOf(const std::vector<std::vector<std::string>>& rows) {
    std::string names;
    for (const auto& row : rows) {
        names += row.at(0) + ":" + row.at(2) + " ";
    }
    return names;
}

// Minutes after the day's 00:00 of a time_ut field "yyyy-mm-ddThh:mm:ssZ".
double MinutesOf(const std::string& timeUt) {
    // For "2024-06-21T02:54:00Z" the fields at 11, 14 and 17 give 2 * 60 + 54 + 0 = 174. The empty
    // time of an all-day row makes substr throw, so pass only rows that have a moment.
    return std::stoi(timeUt.substr(11, 2)) * 60 + std::stoi(timeUt.substr(14, 2)) +
           std::stoi(timeUt.substr(17, 2)) / 60.0;
}

struct EventsCase {
    const char* name;
    const char* arguments;
    const char* events;  // path:event of every row, in order
};

class EventsTest : public ::testing::TestWithParam<EventsCase> {};

TEST_P(EventsTest, PrintsTheDaysEventsInOrder) {
    const EventsCase& c = GetParam();
    const Outcome o = RunInProcess(c.arguments);
    ASSERT_EQ(o.status, kExitDone) << o.err;
    EXPECT_EQ(o.err, "");
    // Without a line break in the output, find gives npos, npos + 1 wraps to 0 and the empty
    // string fails the comparison.
    EXPECT_EQ(o.out.substr(0, o.out.find('\n') + 1),
              "path,date,event,time_ut,azimuth_deg,altitude_deg\n");
    const auto rows = RowsOf(o.out);
    EXPECT_EQ(EventsOf(rows), c.events);
    for (const auto& row : rows) {
        // This must stop the test, as the checks below index the row without a bounds check.
        ASSERT_EQ(row.size(), 6u);
        const bool allDay = row[2] == "up_all_day" || row[2] == "down_all_day";
        // Holds in both directions: an all-day row has no moment and so no time, and every other
        // event must have one.
        EXPECT_EQ(row[3].empty(), allDay) << row[2];
        if (!allDay) {
            // The moment lies in the path's date.
            EXPECT_EQ(row[3].substr(0, 10), row[1]) << row[2];
        }
    }
}

// The order is that of the UT date, not of a night. Vienna's midsummer sun sinks to 90 - 48.25 -
// 23.44 = 18.3 degrees below the horizon, just past astronomical twilight's 18, about an hour
// before 24:00 UT, so that dusk and the following dawn end the same date. At Tromso in December
// noon is at about -3 degrees: the sun stays down, but all three twilights occur.
const EventsCase kEvents[] = {
    {"Vienna", "--events --date 20240621",
     "1:nautical_dawn 1:civil_dawn 1:sunrise 1:noon 1:sunset 1:civil_dusk 1:nautical_dusk "
     "1:astronomical_dusk 1:astronomical_dawn "},
    {"TromsoBothSolstices", "--events --lat 69.65 --lon 18.96 --date 20240621 --date 20241221",
     "1:up_all_day 1:noon 2:down_all_day 2:astronomical_dawn 2:nautical_dawn 2:civil_dawn 2:noon "
     "2:civil_dusk 2:nautical_dusk 2:astronomical_dusk "},
    {"TromsoPrecise", "--events --precise --lat 69.65 --lon 18.96 --date 20241221",
     "1:down_all_day 1:astronomical_dawn 1:nautical_dawn 1:civil_dawn 1:noon 1:civil_dusk "
     "1:nautical_dusk 1:astronomical_dusk "},
    {"Poles", "--events --lat 90 --date 20240621 --lat -90 --date 20240621",
     "1:up_all_day 1:noon 2:down_all_day 2:noon "},
    {"PolesPrecise", "--events --precise --lat 90 --date 20241221 --lat -90 --date 20241221",
     "1:down_all_day 1:noon 2:up_all_day 2:noon "},
    // Cape Town's evening twilight reaches past midnight UT: the day's rows start with it.
    {"SydneyWholeUtDay", "--events --lat -33.87 --lon 151.21 --date 20240621",
     "1:noon 1:sunset 1:civil_dusk 1:nautical_dusk 1:astronomical_dusk 1:astronomical_dawn "
     "1:nautical_dawn 1:civil_dawn 1:sunrise "},
};
// The name becomes part of the test's name, so it must be unique in the table and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, EventsTest, ::testing::ValuesIn(kEvents),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventsTest, ViennaRisesAndSetsAtTheAlmanacsTimesOnBothSuns) {
    // The almanac's times for 48.25 N 16.33 E on 2024-06-21 (libnova's rise and set on the
    // VSOP87 sun): sunrise 02:54:00, sunset 18:59:11 UT.
    for (const char* arguments :
         {"--events --date 20240621", "--events --precise --date 20240621"}) {
        SCOPED_TRACE(arguments);
        const auto rows = RowsOf(RunInProcess(arguments).out);
        // Nine rows, as in the Vienna case above, which puts sunrise at index 2 and sunset at 4.
        ASSERT_EQ(rows.size(), 9u);
        EXPECT_EQ(rows[2][2], "sunrise");
        EXPECT_NEAR(MinutesOf(rows[2][3]), 2 * 60 + 54, 0.5);
        // Minus 50 arc minutes, the usual altitude of the sun's centre at rise and set: 34 for
        // refraction at the horizon and 16 for the sun's radius.
        EXPECT_EQ(rows[2][5], "-0.833333");
        EXPECT_EQ(rows[4][2], "sunset");
        // 18:59:11 is 59.18 minutes past the hour, rounded to 59.2; the tolerance is half a
        // minute.
        EXPECT_NEAR(MinutesOf(rows[4][3]), 18 * 60 + 59.2, 0.5);
    }
}

TEST(EventsTest, IgnoreRefractionAndTheTimeOfThePath) {
    const Outcome plain = RunInProcess("--events --date 20240621");
    EXPECT_EQ(RunInProcess(
                  "--events --refraction --time 1230 --interval 0.5 --duration 3 --date 20240621")
                  .out,
              plain.out);
}

TEST(EventsTest, WithAZoneTheLocalTimeFollowsAndTheDayIsTheLocalOne) {
    // Vienna, 2024-03-31: the local day runs from 2024-03-30T23:00Z to 2024-03-31T22:00Z.
    const Outcome o = RunInProcess("--events --tz Europe/Vienna --date 20240331");
    ASSERT_EQ(o.status, kExitDone) << o.err;
    EXPECT_EQ(o.out.substr(0, o.out.find('\n') + 1),
              "path,date,event,time_ut,time_local,azimuth_deg,altitude_deg\n");
    const auto rows = RowsOf(o.out);
    ASSERT_FALSE(rows.empty());
    for (const auto& row : rows) {
        ASSERT_EQ(row.size(), 7u);
        EXPECT_EQ(row[1], "2024-03-31");
        // The local date must match, not the UT one: an event at 23:30Z on 30 March would be
        // 00:30+01:00 on the 31st and belong to this day.
        EXPECT_EQ(row[4].substr(0, 10), "2024-03-31") << row[2];
    }
    EXPECT_EQ(rows[3][2], "sunrise");
    // 04:34:21 UT, after the change at 01:00 UT, hence +02:00. The three dawns take the rows
    // before it.
    EXPECT_EQ(rows[3][4].substr(10), "T06:34:21+02:00");

    const auto polar =
        RowsOf(RunInProcess("--events --tz Europe/Oslo --lat 69.65 --date 20240621").out);
    ASSERT_FALSE(polar.empty());
    // With a zone an all-day row leaves both time columns empty as well as azimuth and altitude,
    // and it still has seven fields.
    EXPECT_EQ(polar[0],
              (std::vector<std::string>{"1", "2024-06-21", "up_all_day", "", "", "", ""}));
}

struct LocalDayCase {
    const char* name;
    const char* zone;
    int year, month, day;
    const char* startUt;  // the local day's first moment, UT
    double hours;         // its length
};

class LocalDayTest : public ::testing::TestWithParam<LocalDayCase> {};

TEST_P(LocalDayTest, BeginsAtLocalMidnightOrWhereTheClocksJumpPastIt) {
    const LocalDayCase& c = GetParam();
    // The zone must be one the lookup finds, as its result is dereferenced directly.
    LocalTimeWriter local(*platform::TimeZoneNamed(QString::fromUtf8(c.zone)),
                          sky::DayCount::Elapsed);
    const double start = LocalDayStart(sky::DayNumber(c.year, c.month, c.day), local);
    // The day after may run past the month's end: the case of 31 March asks for 32 March, which
    // has to count on to 1 April.
    const double end = LocalDayStart(sky::DayNumber(c.year, c.month, c.day + 1), local);
    char text[32];
    EXPECT_EQ(std::string(text, WriteTimeUt(start, sky::DayCount::Elapsed, text)), c.startUt)
        << c.name;
    // Day numbers are in days, hence the 24. The tolerance of 1e-6 hours is 3.6 milliseconds.
    EXPECT_NEAR((end - start) * 24, c.hours, 1e-6) << c.name;
}

// A day is as long as the gap between two local midnights: Vienna's 31 March runs from 23:00Z to
// 22:00Z, 23 hours. Kiritimati, 14 hours ahead of UT, starts its day at 10:00Z on the date before.
const LocalDayCase kLocalDays[] = {
    {"ViennaSpringForward", "Europe/Vienna", 2024, 3, 31, "2024-03-30T23:00:00Z", 23},
    {"ViennaFallBack", "Europe/Vienna", 2024, 10, 27, "2024-10-26T22:00:00Z", 25},
    {"ViennaSummer", "Europe/Vienna", 2024, 6, 21, "2024-06-20T22:00:00Z", 24},
    // Chile's clocks jump from 24:00 to 01:00: 2024-09-08 has no midnight and 23 hours.
    {"SantiagoMidnightSkipped", "America/Santiago", 2024, 9, 8, "2024-09-08T04:00:00Z", 23},
    {"SantiagoMidnightTwice", "America/Santiago", 2024, 4, 6, "2024-04-06T03:00:00Z", 25},
    {"Kiritimati", "Pacific/Kiritimati", 2024, 6, 21, "2024-06-20T10:00:00Z", 24},
};
INSTANTIATE_TEST_SUITE_P(Table, LocalDayTest, ::testing::ValuesIn(kLocalDays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(EventsTest, QuietPrintsNothing) {
    const Outcome o = RunInProcess("--events --quiet --date 20240621");
    EXPECT_EQ(o.status, kExitDone);
    EXPECT_EQ(o.out, "");
}

// Positions: column 5 is the altitude in degrees, 4 the azimuth.
TEST(SunOptionsTest, RefractionLiftsOnlyTheAltitude) {
    const auto plain = RowsOf(RunInProcess("--interval 0.5 --date 20240621").out);
    const auto refracted = RowsOf(RunInProcess("--refraction --interval 0.5 --date 20240621").out);
    // The loop indexes both tables by the same i, so unequal lengths must end the test here.
    ASSERT_EQ(plain.size(), refracted.size());
    for (std::size_t i = 0; i < plain.size(); ++i) {
        // Time and azimuth are compared as printed text, so a change in the last digit fails too.
        EXPECT_EQ(refracted[i][2], plain[i][2]);
        EXPECT_EQ(refracted[i][4], plain[i][4]);
        const double lift = std::stod(refracted[i][5]) - std::stod(plain[i][5]);
        EXPECT_GE(lift, 0) << refracted[i][2];
        EXPECT_LE(lift, 0.65) << refracted[i][2];  // 39' at -1 degree
    }
}

TEST(SunOptionsTest, PreciseStaysWithinTheProgramsOwnErrorOfItsSun) {
    const auto plain = RowsOf(RunInProcess("--interval 0.5 --date 20240621").out);
    const auto precise = RowsOf(RunInProcess("--precise --interval 0.5 --date 20240621").out);
    ASSERT_EQ(plain.size(), precise.size());
    double largest = 0;
    for (std::size_t i = 0; i < plain.size(); ++i) {
        EXPECT_EQ(precise[i][2], plain[i][2]);
        largest = std::max(largest, std::abs(std::stod(precise[i][5]) - std::stod(plain[i][5])));
    }
    // The program's sun is within 0.06 degrees of the true one in 2000-2049 (README).
    EXPECT_GT(largest, 0);
    EXPECT_LT(largest, 0.06);
}

TEST(SunOptionsTest, PreciseUsesTheGregorianInstantOfTheDateTyped) {
    // Around the equinox the sun climbs 0.4 degrees a day. For 1850-03-21 the program's own count
    // gives the sun of the day before; --precise that of the day typed, 0.4 degrees higher at
    // noon. From 1900 to 2100 both are the same day.
    auto noonAltitude = [](const char* arguments) {
        for (const auto& row : RowsOf(RunInProcess(arguments).out)) {
            // The first noon row counts, which is enough as each call below gives a single date.
            if (row.at(2) == "noon") {
                return std::stod(row.at(5));
            }
        }
        // ADD_FAILURE records the failure without leaving the function, so a value still has to be
        // returned.
        ADD_FAILURE() << "no noon: " << arguments;
        return 0.0;
    };
    // The difference is signed: in March the later day's noon is the higher one, so precise minus
    // plain must be between 0.3 and 0.5.
    EXPECT_NEAR(noonAltitude("--events --precise --date 18500321") -
                    noonAltitude("--events --date 18500321"),
                0.4, 0.1);
    EXPECT_NEAR(noonAltitude("--events --precise --date 20240320") -
                    noonAltitude("--events --date 20240320"),
                0, 0.06);
}

TEST(SunOptionsTest, ImagesDifferWithEitherOption) {
    QTemporaryDir dir;
    auto image = [&](const char* options) {
        // The options without their blanks name the file, as in "--precise--width6000.bmp", so no
        // call overwrites another's image.
        const QString path = dir.filePath(QString::fromUtf8(options).remove(u' ') + ".bmp");
        const std::string line =
            std::string(options) + " --quiet --date 20241221 --image " + path.toStdString();
        EXPECT_EQ(RunInProcess(line.c_str()).status, kExitDone);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray plain = image("");
    EXPECT_NE(image("--refraction"), plain);
    // Both images have the same width, so only --precise can make them differ. The two suns are
    // less than 0.06 degrees apart on the day tested above, and a wide image gives so small a
    // shift more pixels to show in.
    EXPECT_NE(image("--precise --width 6000"), image("--width 6000"));
}

}  // namespace
}  // namespace tavrino::cli
