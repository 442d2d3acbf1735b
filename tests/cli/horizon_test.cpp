// tavrino-path's skyline (--horizon), hours of direct sun (--sun-hours, --daily), events at any
// altitude or azimuth and the observer's height, run in the test's own process. The engine's
// own tests (tests/sky) walk the sun a second at a time; these prove what the command line
// makes of it: the rows, their order and columns, the day it searches, the files it refuses.

#include <cmath>
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "cli/path_run.h"
#include "sky/angles.h"
#include "sky/calendar.h"
#include "sky/horizon_profile.h"
#include "sky/sun.h"
#include "support/command_line.h"

namespace tavrino::cli {
namespace {

using testing::Outcome;
using testing::RunInProcess;
using testing::SecondsOf;
using Rows = std::vector<std::vector<std::string>>;

// Skyline files written for a test, removed with it.
class HorizonTest : public ::testing::Test {
protected:
    // Writes text as a file of the folder and returns its path.
    std::string skyline(const char* name, const char* text) {
        const QString path = dir_.filePath(QString::fromUtf8(name));
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
        return path.toStdString();
    }

    // Runs "arguments" with "--horizon file" after them.
    Outcome run(const std::string& arguments, const std::string& file = {}) {
        const std::string line = file.empty() ? arguments : arguments + " --horizon " + file;
        return RunInProcess(line.c_str());
    }

    Rows rows(const std::string& arguments, const std::string& file = {}) {
        const Outcome o = run(arguments, file);
        EXPECT_EQ(o.status, kExitDone) << o.err;
        EXPECT_EQ(o.err, "");
        return testing::CsvRowsOf(o.out);
    }

    QTemporaryDir dir_;
};

// The rows of one event, in order.
Rows RowsNamed(const Rows& rows, const std::string& event) {
    Rows named;
    for (const auto& row : rows) {
        if (row.at(2) == event) {
            named.push_back(row);
        }
    }
    return named;
}

// A level skyline at 0 puts the upper limb on it at -0.841 degrees, a few seconds before the
// almanac's sunrise (-0.833) and after its sunset, on either sun. At 60 N in December the sun
// climbs slowly: up to 8 s there.
TEST_F(HorizonTest, ALevelSkylineAppearsWithinSecondsOfSunriseAndSunset) {
    const std::string level = skyline("level.txt", "0 0\n");
    struct Case {
        const char* arguments;
        double boundSeconds;
    };
    for (const Case& c :
         {Case{"--events --date 20240621", 5}, Case{"--events --precise --date 20241221", 5},
          Case{"--events --lat -33.9 --lon 18.4 --date 20240320", 5},
          Case{"--events --lat 60 --lon 10 --date 20241221", 8},
          Case{"--events --precise --lat 60 --lon 10 --date 20241221", 8}}) {
        SCOPED_TRACE(c.arguments);
        const Rows all = rows(c.arguments, level);
        const Rows appears = RowsNamed(all, "sun_appears");
        const Rows disappears = RowsNamed(all, "sun_disappears");
        const Rows rises = RowsNamed(all, "sunrise");
        const Rows sets = RowsNamed(all, "sunset");
        ASSERT_EQ(appears.size(), 1u);
        ASSERT_EQ(disappears.size(), 1u);
        ASSERT_EQ(rises.size(), 1u);
        ASSERT_EQ(sets.size(), 1u);
        const double early = SecondsOf(rises[0][3]) - SecondsOf(appears[0][3]);
        const double late = SecondsOf(disappears[0][3]) - SecondsOf(sets[0][3]);
        EXPECT_GE(early, 0);
        EXPECT_LE(early, c.boundSeconds);
        EXPECT_GE(late, 0);
        EXPECT_LE(late, c.boundSeconds);
        // The true altitude at the moment: the upper limb on the skyline, refraction included.
        EXPECT_NEAR(std::stod(appears[0][5]), sky::InViewAltitudeDeg(0), 1e-5);
        EXPECT_NEAR(std::stod(disappears[0][5]), sky::InViewAltitudeDeg(0), 1e-5);
    }
}

// Without --horizon nothing is added: the rows stay those of the plain events.
TEST_F(HorizonTest, EventsWithoutTheNewOptionsStayAsTheyWere) {
    const Outcome plain = run("--events --date 20240621");
    for (const auto& row : testing::CsvRowsOf(plain.out)) {
        EXPECT_EQ(row.at(2).find("sun_"), std::string::npos);
        EXPECT_EQ(row.at(2).find("altitude_"), std::string::npos);
        EXPECT_NE(row.at(2), "azimuth");
    }
    EXPECT_EQ(run("--events --observer-height 0 --date 20240621").out, plain.out);
}

// A wall 30 degrees high from azimuth 100 to 140, else a level skyline. In December the sun
// rises behind it and comes into view the moment its azimuth passes the wall's end (below 30
// degrees there); at the equinox it rises beside the wall, goes behind it at azimuth 100 and
// comes out over its top: two spells of sun.
TEST_F(HorizonTest, AWallMovesSunriseAndSplitsTheDay) {
    const std::string wall = skyline("wall.txt", "100 0\n100 30\n140 30\n140 0\n");
    const Rows december = rows("--events --azimuth 140 --date 20241221", wall);
    const Rows appears = RowsNamed(december, "sun_appears");
    const Rows passes = RowsNamed(december, "azimuth");
    ASSERT_EQ(appears.size(), 1u);
    ASSERT_EQ(passes.size(), 1u);
    EXPECT_EQ(appears[0][3], passes[0][3]);
    EXPECT_LT(SecondsOf(RowsNamed(december, "sunrise").at(0)[3]), SecondsOf(appears[0][3]));
    EXPECT_LT(std::stod(appears[0][5]), 30);

    const Rows march = rows("--events --date 20240320", wall);
    ASSERT_EQ(RowsNamed(march, "sun_appears").size(), 2u);
    const Rows hidden = RowsNamed(march, "sun_disappears");
    ASSERT_EQ(hidden.size(), 2u);
    EXPECT_NEAR(std::stod(hidden[0][4]), 100, 1e-4);  // behind the wall's side
    // Out over the top: the upper limb clears 30 degrees with its refraction.
    EXPECT_NEAR(std::stod(RowsNamed(march, "sun_appears")[1][5]), sky::InViewAltitudeDeg(30), 1e-5);

    const Rows hours = rows("--sun-hours --date 20240320 --date 20240621 --date 20241221", wall);
    ASSERT_EQ(hours.size(), 3u);
    EXPECT_EQ(hours[0][3], "2");
    EXPECT_EQ(hours[1][3], "1");
    EXPECT_EQ(hours[2][3], "1");
    EXPECT_EQ(hours[2][4], appears[0][3]);  // first sun: out from behind the wall
}

// The table of hours of direct sun and the events' appearances and disappearances come from one
// skyline and one day: for a year behind a skyline of walls, gaps and a mast, each day's minutes,
// spells, first and last sun agree with the events to a second.
TEST_F(HorizonTest, SunHoursAgreeWithTheEventsEveryDayOfAYear) {
    const std::string town = skyline("town.txt",
                                     "0 3\n60 8\n75 2\n90 2\n90 25\n110 25\n110 4\n112 4\n"
                                     "112 22\n150 18\n180 6\n200 12\n201 40\n202 12\n230 9\n"
                                     "250 9\n250 35\n262 35\n262 1\n300 5\n");
    const Rows hours = rows("--sun-hours --daily 2024", town);
    ASSERT_EQ(hours.size(), 366u);
    const Rows events = rows("--events --daily 2024", town);
    std::map<std::string, Rows> eventsByPath;
    for (const auto& row : events) {
        eventsByPath[row[0]].push_back(row);
    }
    for (const auto& day : hours) {
        SCOPED_TRACE(day[1]);
        ASSERT_EQ(day.size(), 6u);
        double minutes = 0;
        int spells = 0;
        std::string first, last;
        double from = 0;
        for (const auto& row : eventsByPath[day[0]]) {
            if (row[2] == "sun_appears") {
                from = SecondsOf(row[3]);
                ++spells;
                first = first.empty() ? row[3] : first;
            } else if (row[2] == "sun_disappears") {
                minutes += (SecondsOf(row[3]) - from) / 60;
                last = row[3];
            }
        }
        // At this place the sun is behind the skyline at every midnight.
        EXPECT_EQ(day[3], std::to_string(spells));
        EXPECT_NEAR(std::stod(day[2]), minutes, 0.05 + spells * 2.0 / 60);
        EXPECT_EQ(day[4], first);
        EXPECT_EQ(day[5], last);
    }
}

// The same skyline as PVGIS writes it, as a table and as JSON: the same events and hours.
TEST_F(HorizonTest, PvgisFilesGiveTheSameRowsAsOurs) {
    const std::string folder = TAVRINO_SKYLINES;
    for (const char* arguments : {"--events --date 20240320 --date 20240621 --date 20241221",
                                  "--sun-hours --tz Europe/Vienna --monthly 2024"}) {
        SCOPED_TRACE(arguments);
        const Outcome ours = run(arguments, folder + "/town.txt");
        ASSERT_EQ(ours.status, kExitDone) << ours.err;
        EXPECT_NE(ours.out.find(arguments[2] == 'e' ? "sun_appears" : ",1,"), std::string::npos);
        EXPECT_EQ(run(arguments, folder + "/town_pvgis.csv").out, ours.out);
        EXPECT_EQ(run(arguments, folder + "/town_pvgis.json").out, ours.out);
    }
}

// A file that is no skyline ends the run with its FILE:LINE message before anything is written.
TEST_F(HorizonTest, BrokenFilesAreRefusedByNameAndLine) {
    struct Case {
        const char* name;
        const char* text;  // nullptr: no such file
        const char* error;
    };
    const Case cases[] = {
        {"missing.txt", nullptr, ": cannot be read: No such file or directory"},
        {"empty.txt", "", ":1: the file holds no point"},
        {"word.txt", "0 2\n# a comment\nnorth 5\n",
         ":3: the azimuth 'north' is not a number of degrees"},
        {"high.txt", "0 2\n180 91\n", ":2: the elevation 91 lies outside -5 to 90 degrees"},
        {"deep.txt", "0 -6\n", ":1: the elevation -6 lies outside -5 to 90 degrees"},
        {"cut.json", "{\"outputs\": {\"horizon_profile\": [",
         ":1: not JSON as PVGIS writes it: unterminated array"},
    };
    const QString image = dir_.filePath(QStringLiteral("out.bmp"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = c.text ? skyline(c.name, c.text)
                                        : dir_.filePath(QString::fromUtf8(c.name)).toStdString();
        for (const char* output : {"--sun-hours", "--events", ""}) {
            const Outcome o = run(std::string(output) + " --image " + image.toStdString(), path);
            EXPECT_EQ(o.status, kExitRefused);
            EXPECT_EQ(o.out, "");
            EXPECT_EQ(o.err, path + c.error + "\n");
            EXPECT_FALSE(QFile::exists(image));
        }
    }
    const Outcome folder = run("--sun-hours", dir_.path().toStdString());
    EXPECT_EQ(folder.status, kExitRefused);
    EXPECT_EQ(folder.err, dir_.path().toStdString() + ": is a folder, not a skyline file\n");
}

// 100 m up, the level horizon lies 17.6' lower: sunrise at -0.833 - 0.293 degrees, earlier by
// the time the sun takes to climb the dip; sunset as much later. A skyline file already holds
// what the observer sees: no dip added.
TEST_F(HorizonTest, ObserverHeightSinksTheLevelHorizonByTheDip) {
    const double dipDeg = 1.76 / 60 * 10;
    const Rows plain = rows("--events --date 20240320");
    const Rows high = rows("--events --observer-height 100 --date 20240320");
    const auto sunriseOf = [](const Rows& r) { return RowsNamed(r, "sunrise").at(0); };
    const auto sunsetOf = [](const Rows& r) { return RowsNamed(r, "sunset").at(0); };
    EXPECT_NEAR(std::stod(sunriseOf(high)[5]), -50.0 / 60 - dipDeg, 1e-5);
    // The sun's climb at sunrise, from the program's own sun a minute either side.
    const double rise = SecondsOf(sunriseOf(plain)[3]) / 86400;
    const double lat = 48.25 * sky::kRadPerDeg;
    const double lon = 16.33 * sky::kRadPerDeg;
    const double perMinuteDeg = (sky::SunAzAlt(rise + 1.0 / 1440, lat, lon).Altitude -
                                 sky::SunAzAlt(rise - 1.0 / 1440, lat, lon).Altitude) /
                                sky::kRadPerDeg / 2;
    const double expectedSeconds = dipDeg / perMinuteDeg * 60;
    EXPECT_NEAR(SecondsOf(sunriseOf(plain)[3]) - SecondsOf(sunriseOf(high)[3]), expectedSeconds, 2);
    EXPECT_NEAR(SecondsOf(sunsetOf(high)[3]) - SecondsOf(sunsetOf(plain)[3]), expectedSeconds, 2);

    // A skyline file already holds what the observer sees: no dip is added to it.
    const std::string level = skyline("level.txt", "0 0\n");
    EXPECT_EQ(rows("--sun-hours --observer-height 100 --date 20240320", level),
              rows("--sun-hours --date 20240320", level));
}

// Without a skyline file the hours of sun begin and end at the sunrise and sunset of the events,
// the dip of --observer-height included, on either sun: one answer for one sunrise. A file holding
// the level skyline at -dip keeps the upper limb's rule, with the refraction at -dip a little
// stronger than the almanac's: its day is a little longer.
TEST_F(HorizonTest, WithoutAFileDirectSunRunsFromSunriseToSunset) {
    struct Case {
        const char* name;
        const char* place;
        double metres;
    };
    const Case cases[] = {
        {"HighNorthPrecise", "--lat 65 --precise", 1000},
        {"ViennaTower", "", 100},
        {"ViennaGround", "", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string place = std::string(c.place) + " --observer-height " +
                                  std::to_string(c.metres) + " --date 20240321";
        const Rows events = rows("--events " + place);
        const Rows hours = rows("--sun-hours " + place);
        ASSERT_EQ(hours.size(), 1u);
        const double rise = SecondsOf(RowsNamed(events, "sunrise").at(0)[3]);
        const double set = SecondsOf(RowsNamed(events, "sunset").at(0)[3]);
        EXPECT_LE(std::abs(SecondsOf(hours[0][4]) - rise), 1);
        EXPECT_LE(std::abs(SecondsOf(hours[0][5]) - set), 1);
        EXPECT_NEAR(std::stod(hours[0][2]), (set - rise) / 60, 0.05 + 1.0 / 60);

        const double dipDeg = sky::HorizonDipDeg(c.metres);
        const std::string sunk =
            skyline("sunk.txt", ("0 " + std::to_string(-dipDeg) + "\n").c_str());
        const Rows overFile =
            rows("--sun-hours " + std::string(c.place) + " --date 20240321", sunk);
        EXPECT_GT(std::stod(overFile.at(0)[2]), std::stod(hours[0][2]));
    }
}

// The columns, UT and local; one decimal; empty times on a day without direct sun; a polar day
// above a low skyline is one spell of the whole day, 23 or 25 hours when it is a local day of a
// change of clocks.
TEST_F(HorizonTest, SunHoursRowsForEveryKindOfDay) {
    const std::string low = skyline("low.txt", "0 5\n180 2\n");
    struct Case {
        const char* name;
        const char* arguments;
        const char* table;
    };
    const Case cases[] = {
        {"PolarDayAndNight", "--sun-hours --lat 78.2 --lon 15.6 --date 20240621 --date 20241221",
         "path,date,direct_sun_minutes,intervals,first_sun_ut,last_sun_ut\n"
         "1,2024-06-21,1440.0,1,2024-06-21T00:00:00Z,2024-06-22T00:00:00Z\n"
         "2,2024-12-21,0.0,0,,\n"},
        {"PolarDayAndNightLocal",
         "--sun-hours --tz Europe/Oslo --lat 78.2 --lon 15.6 --date 20240621 --date 20241221",
         "path,date,direct_sun_minutes,intervals,first_sun_ut,first_sun_local,last_sun_ut,"
         "last_sun_local\n"
         "1,2024-06-21,1440.0,1,2024-06-20T22:00:00Z,2024-06-21T00:00:00+02:00,"
         "2024-06-21T22:00:00Z,2024-06-22T00:00:00+02:00\n"
         "2,2024-12-21,0.0,0,,,,\n"},
        // Near the pole the sun circles above the skyline on both days of a change of clocks.
        {"ShortAndLongLocalDays",
         "--sun-hours --tz Europe/Oslo --lat 89 --date 20240331 --lat -89 --date 20241027",
         "path,date,direct_sun_minutes,intervals,first_sun_ut,first_sun_local,last_sun_ut,"
         "last_sun_local\n"
         "1,2024-03-31,1380.0,1,2024-03-30T23:00:00Z,2024-03-31T00:00:00+01:00,"
         "2024-03-31T22:00:00Z,2024-04-01T00:00:00+02:00\n"
         "2,2024-10-27,1500.0,1,2024-10-26T22:00:00Z,2024-10-27T00:00:00+02:00,"
         "2024-10-27T23:00:00Z,2024-10-28T00:00:00+01:00\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Two places in one run: each without a skyline file, the level horizon.
        const bool onePlace = std::string(c.name).starts_with("Polar");
        const Outcome o = run(c.arguments, onePlace ? low : std::string());
        EXPECT_EQ(o.status, kExitDone) << o.err;
        EXPECT_EQ(o.out, c.table);
    }
}

// Without a skyline the hours of sun are the day's length over the level horizon: from sunrise
// to sunset as the events find them, on every kind of day.
TEST_F(HorizonTest, WithoutASkylineTheHoursAreTheDaysLength) {
    const Rows hours = rows("--sun-hours --date 20240621 --date 20241221");
    const Rows events = rows("--events --date 20240621 --date 20241221");
    ASSERT_EQ(hours.size(), 2u);
    for (std::size_t i = 0; i < 2; ++i) {
        const std::string path = std::to_string(i + 1);
        std::string rise, set;
        for (const auto& row : events) {
            if (row[0] == path && row[2] == "sunrise") {
                rise = row[3];
            } else if (row[0] == path && row[2] == "sunset") {
                set = row[3];
            }
        }
        EXPECT_EQ(hours[i][4], rise);
        EXPECT_EQ(hours[i][5], set);
        EXPECT_NEAR(std::stod(hours[i][2]), (SecondsOf(set) - SecondsOf(rise)) / 60,
                    0.05 + 1.0 / 60);
        EXPECT_EQ(hours[i][3], "1");
    }
}

// A local date the zone's clocks skipped keeps its date: the hours of sun give it an empty row,
// the events none, and one line on standard error names it; the run still succeeds.
TEST_F(HorizonTest, ADateTheZoneSkippedKeepsItsDateAndIsNamed) {
    const char* const kWarning =
        "path 2: 2011-12-30 does not exist in Pacific/Apia: its clocks skipped that day\n";
    const Outcome hours =
        run("--tz Pacific/Apia --sun-hours --date 20111229 --date 20111230 --date 20111231");
    EXPECT_EQ(hours.status, kExitDone);
    EXPECT_EQ(hours.err, kWarning);
    const Rows table = testing::CsvRowsOf(hours.out);
    ASSERT_EQ(table.size(), 3u);
    EXPECT_EQ(table[0][1], "2011-12-29");
    EXPECT_EQ(table[1], (std::vector<std::string>{"2", "2011-12-30", "", "", "", "", "", ""}));
    EXPECT_EQ(table[2][1], "2011-12-31");
    EXPECT_NE(table[2][2], "");

    const Outcome events = run("--tz Pacific/Apia --events --date 20111229 --date 20111230");
    EXPECT_EQ(events.status, kExitDone);
    EXPECT_EQ(events.err, kWarning);
    for (const auto& row : testing::CsvRowsOf(events.out)) {
        EXPECT_EQ(row[0], "1");
        EXPECT_EQ(row[1], "2011-12-29");
    }
    // The same date in UT, or with a zone that kept it, is an ordinary day.
    for (const char* zone : {"", "--tz Europe/Vienna "}) {
        const Outcome plain = run(std::string(zone) + "--sun-hours --date 20111230");
        EXPECT_EQ(plain.err, "");
        EXPECT_EQ(testing::CsvRowsOf(plain.out).at(0)[1], "2011-12-30");
    }
    const Outcome kiritimati =
        run("--tz Pacific/Kiritimati --lat 1.87 --lon -157.4 --sun-hours --date 19941231");
    EXPECT_EQ(kiritimati.err,
              "path 1: 1994-12-31 does not exist in Pacific/Kiritimati: its clocks skipped that "
              "day\n");
}

// The hours of sun take the day the events take, on the sun in force: the program's own count
// of days outside 1900-2100 (1850-06-21 typed is 1850-06-20 on it), the date typed with
// --precise, a local day with --tz.
TEST_F(HorizonTest, SunHoursTakeTheDayTheEventsTake) {
    const std::string level = skyline("level.txt", "0 0\n");
    for (const char* arguments :
         {"--date 18500621", "--precise --date 18500621", "--precise --date 20241221",
          "--tz Pacific/Kiritimati --lat 1.87 --lon -157.4 --date 20240621"}) {
        SCOPED_TRACE(arguments);
        const Rows events = rows(std::string("--events ") + arguments, level);
        const Rows hours = rows(std::string("--sun-hours ") + arguments, level);
        ASSERT_EQ(hours.size(), 1u);
        const Rows appears = RowsNamed(events, "sun_appears");
        const Rows disappears = RowsNamed(events, "sun_disappears");
        ASSERT_EQ(appears.size(), 1u);
        ASSERT_EQ(disappears.size(), 1u);
        EXPECT_EQ(hours[0][1], events[0][1]);  // the date
        EXPECT_EQ(hours[0][4], appears[0][3]);
        EXPECT_EQ(hours[0].at(hours[0].size() == 6 ? 5 : 6), disappears[0][3]);
    }
}

// The sun's true centre at each --altitude when it crosses, on either sun; golden hour from -4
// to 6 degrees, blue hour from -6 to -4.
TEST_F(HorizonTest, AltitudesAreCrossedWhereAsked) {
    for (const char* sun : {"", "--precise "}) {
        const std::string arguments = std::string("--events ") + sun +
                                      "--altitude -6 --altitude -4 --altitude 6 --date 20240621";
        SCOPED_TRACE(arguments);
        const Rows all = rows(arguments);
        const Rows rising = RowsNamed(all, "altitude_rising");
        const Rows setting = RowsNamed(all, "altitude_setting");
        ASSERT_EQ(rising.size(), 3u);
        ASSERT_EQ(setting.size(), 3u);
        const double asked[] = {-6, -4, 6};
        for (std::size_t i = 0; i < 3; ++i) {
            EXPECT_NEAR(std::stod(rising[i][5]), asked[i], 1e-4);
            EXPECT_NEAR(std::stod(setting[2 - i][5]), asked[i], 1e-4);
        }
        // In time order among the others: -6 with civil dawn, sunrise between -4 and 6.
        const Rows civil = RowsNamed(all, "civil_dawn");
        EXPECT_EQ(civil.at(0)[3], rising[0][3]);
        const double sunrise = SecondsOf(RowsNamed(all, "sunrise").at(0)[3]);
        EXPECT_LT(SecondsOf(rising[1][3]), sunrise);
        EXPECT_GT(SecondsOf(rising[2][3]), sunrise);
    }
}

// Every pass of each --azimuth, north included (which the sun passes at midnight, and at noon
// where it culminates north of the zenith); in the tropics twice in one morning.
TEST_F(HorizonTest, AzimuthsArePassedWhereAsked) {
    struct Case {
        const char* arguments;
        double azimuthDeg;
        std::size_t passes;
    };
    for (const Case& c : {Case{"--events --azimuth 180 --date 20240621", 180, 1},
                          Case{"--events --azimuth 0 --date 20240621", 0, 1},
                          Case{"--events --lat 10 --azimuth 65 --date 20240621", 65, 2},
                          Case{"--events --lat 10 --azimuth 360 --date 20240621", 0, 2},
                          Case{"--events --precise --azimuth 270 --date 20240320", 270, 1}}) {
        SCOPED_TRACE(c.arguments);
        const Rows passes = RowsNamed(rows(c.arguments), "azimuth");
        ASSERT_EQ(passes.size(), c.passes);
        for (const auto& row : passes) {
            const double off = std::remainder(std::stod(row[4]) - c.azimuthDeg, 360.0);
            EXPECT_NEAR(off, 0, 1e-4) << row[4];
        }
    }
}

}  // namespace
}  // namespace tavrino::cli
