// Typical-year weather files in EPW and PVGIS's CSV and JSON: each hour lands on its UT start, the
// file's place is read, and broken files are refused at their line.

#include "site/weather_file.h"

#include <sys/stat.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/files.h"

namespace tavrino::site {
namespace {

constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};

// One hour of the file's own clock: EPW's hour ending (1..24) in local standard time, PVGIS's
// stamp hour (0..23) in UTC.
struct FileHour {
    int month = 0;
    int day = 0;
    int hour = 0;
};

// The bright hour's irradiances: every other hour of a fixture is dark.
constexpr double kGhi = 800;
constexpr double kDni = 900;
constexpr double kDhi = 120;

std::string Join(const std::vector<std::string>& lines) {
    std::string text;
    for (const std::string& line : lines) {
        text += line + "\n";
    }
    return text;
}

// Calls row(month, day, hour) for every hour of a year in the file's order; with leap, 29
// February too.
void EveryHour(bool leap, int firstHour, const std::function<void(int, int, int)>& row) {
    for (int month = 1; month <= 12; ++month) {
        const int days = kDays[month - 1] + (leap && month == 2 ? 1 : 0);
        for (int day = 1; day <= days; ++day) {
            for (int hour = firstHour; hour < firstHour + 24; ++hour) {
                row(month, day, hour);
            }
        }
    }
}

bool Is(const FileHour& bright, int month, int day, int hour) {
    return bright.month == month && bright.day == day && bright.hour == hour;
}

// An EPW file's lines: the LOCATION line with this time zone, seven header lines, a row an hour.
std::vector<std::string> EpwLines(const std::string& zone, FileHour bright, bool leap = false) {
    std::vector<std::string> lines = {
        "LOCATION,Hilltown,ST,XYZ,Hand made,123456,47.25,-8.50," + zone + ",612.0",
        "DESIGN CONDITIONS,0",
        "TYPICAL/EXTREME PERIODS,0",
        "GROUND TEMPERATURES,0",
        "HOLIDAYS/DAYLIGHT SAVINGS,No,0,0,0",
        "COMMENTS 1,made by a test",
        "COMMENTS 2,",
        "DATA PERIODS,1,1,Data,Sunday, 1/ 1,12/31",
    };
    EveryHour(leap, 1, [&](int month, int day, int hour) {
        const bool lit = Is(bright, month, day, hour);
        lines.push_back((leap ? "2004," : "1999,") + std::to_string(month) + "," +
                        std::to_string(day) + "," + std::to_string(hour) +
                        ",60,?9?9?9?9E0?9?9?9,5.0,2.0,80,96000,0,1415,300," +
                        (lit ? "800,900,120" : "0,0,0") + ",0,0,0,0,180,2.0,5,5,10.0,77777,9");
    });
    return lines;
}

// A PVGIS CSV's lines: the place, the months' years, the header, a row an hour with stamps at
// :minute, a blank line and the notes. Each month comes from a year of its own, as PVGIS picks
// them, and the years play no part.
std::vector<std::string> PvgisCsvLines(FileHour bright, int minute = 10) {
    std::vector<std::string> lines = {
        "Latitude (decimal degrees): 45.000",
        "Longitude (decimal degrees): 8.000",
        "Elevation (m): 250",
        "month,year",
    };
    for (int month = 1; month <= 12; ++month) {
        lines.push_back(std::to_string(month) + "," + std::to_string(2005 + month % 7));
    }
    lines.push_back("time(UTC),T2m,RH,G(h),Gb(n),Gd(h),IR(h),WS10m,WD10m,SP");
    char stamp[32];
    EveryHour(false, 0, [&](int month, int day, int hour) {
        std::snprintf(stamp, sizeof stamp, "%04d%02d%02d:%02d%02d", 2005 + month % 7, month, day,
                      hour, minute);
        lines.push_back(std::string(stamp) + ",5.0,80.0," +
                        (Is(bright, month, day, hour) ? "800.0,900.0,120.0" : "0.0,0.0,0.0") +
                        ",300.0,2.0,180.0,96000.0");
    });
    for (const char* note : {"", "T2m: 2-m air temperature (degree Celsius)",
                             "G(h): Global irradiance on the horizontal plane (W/m2)",
                             "PVGIS (c) European Union, 2001-2024"}) {
        lines.emplace_back(note);
    }
    return lines;
}

// A PVGIS JSON's lines: an hour a line, so that a message's line is the hour's.
std::vector<std::string> PvgisJsonLines(FileHour bright) {
    std::vector<std::string> lines = {
        "{\"inputs\": {\"location\": {\"latitude\": -33.5, \"longitude\": 151.25, "
        "\"elevation\": 40.0}},",
        "\"outputs\": {\"tmy_hourly\": ["};
    char stamp[32];
    EveryHour(false, 0, [&](int month, int day, int hour) {
        std::snprintf(stamp, sizeof stamp, "%04d%02d%02d:%02d10", 2005 + month % 7, month, day,
                      hour);
        const bool lit = Is(bright, month, day, hour);
        lines.push_back(std::string("{\"time(UTC)\": \"") + stamp + "\", \"T2m\": 5.0, \"G(h)\": " +
                        (lit ? "800.0" : "0.0") + ", \"Gb(n)\": " + (lit ? "900.0" : "0.0") +
                        ", \"Gd(h)\": " + (lit ? "120.0" : "0.0") + ", \"SP\": 96000.0},");
    });
    lines.back().pop_back();  // no ',' after the last hour
    lines.push_back("]},");
    lines.push_back("\"meta\": {\"outputs\": {\"tmy_hourly\": {\"type\": \"time series\"}}}}");
    return lines;
}

WeatherFile Parse(const std::vector<std::string>& lines) {
    return ParseWeather(QByteArray::fromStdString(Join(lines)), QStringLiteral("f"));
}

// Where the bright hour landed: its record, or none when there is not exactly one.
std::optional<WeatherHour> BrightHour(const WeatherFile& file) {
    std::optional<WeatherHour> found;
    int count = 0;
    for (const WeatherHour& h : file.hours) {
        if (h.globalHorizontalWm2 != 0 || h.beamNormalWm2 != 0 || h.diffuseHorizontalWm2 != 0) {
            found = h;
            ++count;
        }
    }
    return count == 1 ? found : std::nullopt;
}

struct LandingCase {
    const char* name;
    std::vector<std::string> lines;
    WeatherFormat format;
    int month, day, startMinute;  // the bright hour's UT start
};

// Every format's bright hour lands on its UT start: EPW's hour ending in local standard time
// moved by the time zone (across a month's end, across the year's end, by half an hour), PVGIS's
// stamp at the middle of its hour.
TEST(WeatherFile, TheBrightHourLandsOnItsUtStart) {
    const std::vector<LandingCase> cases = {
        // 00:00-01:00 of 1 March at UTC+1 began at 23:00 UT on 28 February.
        {"EpwEastOfUtc", EpwLines("1.0", {3, 1, 1}), WeatherFormat::Epw, 2, 28, 23 * 60},
        // 23:00-24:00 of 31 December at UTC-5 began at 04:00 UT on 1 January: the year wraps.
        {"EpwWestOfUtcWraps", EpwLines("-5", {12, 31, 24}), WeatherFormat::Epw, 1, 1, 4 * 60},
        {"EpwHalfHourZone", EpwLines("5.5", {6, 21, 13}), WeatherFormat::Epw, 6, 21, 6 * 60 + 30},
        // A leap year's 29 February is passed over; 1 March is read as ever.
        {"EpwLeapYear", EpwLines("0", {3, 1, 12}, true), WeatherFormat::Epw, 3, 1, 11 * 60},
        {"PvgisCsv", PvgisCsvLines({6, 21, 12}), WeatherFormat::PvgisCsv, 6, 21, 11 * 60 + 40},
        {"PvgisCsvFirstHourWraps", PvgisCsvLines({1, 1, 0}), WeatherFormat::PvgisCsv, 12, 31,
         23 * 60 + 40},
        {"PvgisCsvOnTheHour", PvgisCsvLines({9, 30, 23}, 0), WeatherFormat::PvgisCsv, 9, 30,
         22 * 60 + 30},
        {"PvgisJson", PvgisJsonLines({11, 5, 7}), WeatherFormat::PvgisJson, 11, 5, 6 * 60 + 40},
    };
    for (const LandingCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WeatherFile file = Parse(c.lines);
        ASSERT_TRUE(file.ok()) << file.error.toStdString();
        EXPECT_EQ(file.format, c.format);
        ASSERT_EQ(file.hours.size(), static_cast<std::size_t>(kHoursPerTypicalYear));
        // The year in UT order, an hour apart, from the first hour starting on 1 January.
        EXPECT_EQ(file.hours[0].month, 1);
        EXPECT_EQ(file.hours[0].day, 1);
        EXPECT_LT(file.hours[0].startMinute, 60);
        for (std::size_t i = 1; i < file.hours.size(); ++i) {
            const WeatherHour& a = file.hours[i - 1];
            const WeatherHour& b = file.hours[i];
            ASSERT_EQ(MinuteOfTypicalYear(b.month, b.day, b.startMinute) -
                          MinuteOfTypicalYear(a.month, a.day, a.startMinute),
                      60)
                << i;
        }
        const std::optional<WeatherHour> bright = BrightHour(file);
        ASSERT_TRUE(bright.has_value());
        EXPECT_EQ(bright->month, c.month);
        EXPECT_EQ(bright->day, c.day);
        EXPECT_EQ(bright->startMinute, c.startMinute);
        EXPECT_EQ(bright->globalHorizontalWm2, kGhi);
        EXPECT_EQ(bright->beamNormalWm2, kDni);
        EXPECT_EQ(bright->diffuseHorizontalWm2, kDhi);
    }
}

TEST(WeatherFile, ThePlaceAndDescriptionAreTheFiles) {
    const WeatherFile epw = Parse(EpwLines("1", {1, 1, 1}));
    const WeatherFile csv = Parse(PvgisCsvLines({1, 1, 1}));
    const WeatherFile json = Parse(PvgisJsonLines({1, 1, 1}));
    ASSERT_TRUE(epw.place && csv.place && json.place);
    EXPECT_EQ(epw.place->latitudeDeg, 47.25);
    EXPECT_EQ(epw.place->longitudeDeg, -8.5);
    EXPECT_EQ(epw.place->elevationM, 612);
    EXPECT_EQ(csv.place->latitudeDeg, 45);
    EXPECT_EQ(csv.place->longitudeDeg, 8);
    EXPECT_EQ(csv.place->elevationM, 250);
    EXPECT_EQ(json.place->latitudeDeg, -33.5);
    EXPECT_EQ(json.place->longitudeDeg, 151.25);
    EXPECT_EQ(json.place->elevationM, 40);
    EXPECT_EQ(epw.description, QStringLiteral("EPW file f"));
    EXPECT_EQ(csv.description, QStringLiteral("PVGIS typical year f"));
    EXPECT_EQ(json.description, QStringLiteral("PVGIS typical year f"));

    // A table without the place lines is read without a place; Windows' line ends and a byte
    // order mark change nothing.
    std::vector<std::string> bare = PvgisCsvLines({1, 1, 1});
    bare.erase(bare.begin(), bare.begin() + 3);
    EXPECT_FALSE(Parse(bare).place.has_value());
    EXPECT_TRUE(Parse(bare).ok()) << Parse(bare).error.toStdString();
    std::string crlf;
    for (const std::string& line : EpwLines("1", {3, 1, 1})) {
        crlf += line + "\r\n";
    }
    const WeatherFile windows =
        ParseWeather("\xEF\xBB\xBF" + QByteArray::fromStdString(crlf), QStringLiteral("f"));
    ASSERT_TRUE(windows.ok()) << windows.error.toStdString();
    EXPECT_EQ(BrightHour(windows)->day, 28);
}

struct BrokenCase {
    const char* name;
    std::vector<std::string> lines;
    const char* error;  // after "f"; a trailing '*' stands for the rest of Qt's own words
};

// Line numbers: an EPW's first row is line 9; a PVGIS CSV's table header line 17, its first row
// line 18; a PVGIS JSON's first hour line 3.
TEST(WeatherFile, BrokenFilesNameTheirLine) {
    const auto epw = [](int line, const std::string& text) {
        std::vector<std::string> lines = EpwLines("0", {});
        lines[line - 1] = text;
        return lines;
    };
    const auto epwField = [](int line, int field, const std::string& value) {
        std::vector<std::string> lines = EpwLines("0", {});
        std::string& row = lines[line - 1];
        std::size_t start = 0;
        for (int k = 1; k < field; ++k) {
            start = row.find(',', start) + 1;
        }
        row.replace(start, row.find(',', start) - start, value);
        return lines;
    };
    const auto csv = [](int line, const std::string& text) {
        std::vector<std::string> lines = PvgisCsvLines({});
        lines[line - 1] = text;
        return lines;
    };
    const auto without = [](std::vector<std::string> lines, int line) {
        lines.erase(lines.begin() + line - 1);
        return lines;
    };
    const auto json = [](int line, const std::string& text) {
        std::vector<std::string> lines = PvgisJsonLines({});
        lines[line - 1] = text;
        return lines;
    };
    const std::string epwRow9 = EpwLines("0", {})[8];
    std::vector<std::string> headerOnly = EpwLines("0", {});
    headerOnly.resize(8);
    const std::vector<BrokenCase> cases = {
        {"NoFormat",
         {"hello", "world"},
         ": not a weather file: neither EPW (a first line LOCATION,...), PVGIS's typical year as "
         "JSON nor its table (a header line time(UTC),...)"},
        {"EpwShortLocation", epw(1, "LOCATION,Hilltown,ST,XYZ"),
         ":1: the LOCATION line has 4 fields, not the 10 of LOCATION,city,state,country,source,"
         "WMO,latitude,longitude,time zone,elevation"},
        {"EpwWordForLatitude", epw(1, "LOCATION,a,b,c,d,1,north,8,1,250"),
         ":1: the latitude 'north' is not a number"},
        {"EpwLatitudeBeyondPole", epw(1, "LOCATION,a,b,c,d,1,91,8,1,250"),
         ":1: the latitude 91 lies outside -90 to 90 degrees"},
        {"EpwTimeZone", epw(1, "LOCATION,a,b,c,d,1,45,8,20,250"),
         ":1: the time zone 20 lies outside -12 to +14 hours"},
        {"EpwShortRow", epw(9, "1999,1,1,1,60"),
         ":9: a row of 5 fields; the irradiances are fields 14 to 16"},
        {"EpwWordForIrradiance", epwField(100, 14, "bright"),
         ":100: the global horizontal irradiance 'bright' is not a number"},
        {"EpwMissingValue", epwField(9, 15, "9999"),
         ":9: the direct normal irradiance is missing (9999); the year must give every hour"},
        {"EpwNegative", epwField(9, 16, "-1"),
         ":9: the diffuse horizontal irradiance -1 W/m² lies outside 0 to 1500 W/m²"},
        {"EpwTooBright", epwField(2000, 14, "1501"),
         ":2000: the global horizontal irradiance 1501 W/m² lies outside 0 to 1500 W/m²"},
        {"EpwHour25", epwField(9, 4, "25"), ":9: the hour '25' is not a whole number from 1 to 24"},
        {"EpwHourFraction", epwField(9, 4, "1.5"),
         ":9: the hour '1.5' is not a whole number from 1 to 24"},
        // 1 April 01:00 is row (31 + 28 + 31) * 24 of the year.
        {"Epw31April", epwField(9 + (31 + 28 + 31) * 24, 3, "31"),
         ":2169: the day 31 is not one of month 4"},
        {"EpwDuplicate", epw(10, epwRow9),
         ":10: a second row for the hour beginning 1 Jan 00:00 UT (the first is line 9)"},
        // 14 March 06:00 is the hour 6 rows of (31 + 28 + 13) days and 5 hours after the first.
        {"EpwMissingHour", without(EpwLines("0", {}), 9 + (31 + 28 + 13) * 24 + 5),
         ": no row for the hour beginning 14 Mar 05:00 UT"},
        {"EpwHeaderOnly", headerOnly, ": no row for the hour beginning 1 Jan 00:00 UT"},
        {"CsvNoIrradianceColumn", csv(17, "time(UTC),T2m,RH,G(h),Gd(h),IR(h),WS10m,WD10m,SP"),
         ":17: the table's header lacks G(h), Gb(n) or Gd(h)"},
        {"CsvBadStamp", csv(18, "2007011:0010,5.0,80.0,0.0,0.0,0.0,300.0,2.0,180.0,96000.0"),
         ":18: the time '2007011:0010' is not yyyymmdd:hhmm"},
        {"CsvHour24", csv(18, "20070101:2410,5.0,80.0,0.0,0.0,0.0,300.0,2.0,180.0,96000.0"),
         ":18: the time '20070101:2410' is not yyyymmdd:hhmm"},
        {"CsvShortRow", csv(18, "20070101:0010,5.0,80.0,0.0"),
         ":18: a row of 4 fields; the header names 10"},
        {"CsvTooBright", csv(30, "20070101:1210,5.0,80.0,1600,0.0,0.0,300.0,2.0,180.0,96000.0"),
         ":30: the global horizontal irradiance 1600 W/m² lies outside 0 to 1500 W/m²"},
        {"CsvOffTheHour", csv(19, "20070101:0140,5.0,80.0,0.0,0.0,0.0,300.0,2.0,180.0,96000.0"),
         ":19: the hour beginning 1 Jan 01:10 UT does not lie a whole number of hours from the "
         "first row's"},
        // A row cut off the table's end, or a word in the middle of it, leaves its hour out.
        {"CsvLastRowCut", without(PvgisCsvLines({}), 17 + kHoursPerTypicalYear),
         ": no row for the hour beginning 31 Dec 22:40 UT"},
        {"CsvWordInTable", csv(18 + 24, "Tuesday"),
         ": no row for the hour beginning 1 Jan 23:40 UT"},
        {"CsvLatitude", csv(1, "Latitude (decimal degrees): north"),
         ":1: the latitude 'north' is not a number"},
        {"JsonSyntax", json(5, "{\"time(UTC)\": \"20070101:0210\", "),
         ":6: not JSON as PVGIS writes it: *"},
        {"JsonNoList",
         {"{\"outputs\": {\"tmy_daily\": []}}"},
         ": no list outputs.tmy_hourly in the JSON"},
        {"JsonHourWithoutBeam",
         json(7, "{\"time(UTC)\": \"20070101:0410\", \"G(h)\": 0.0, \"Gd(h)\": 0.0},"),
         ":7: hour 5 of tmy_hourly: lacks a time(UTC) text or a number G(h), Gb(n) or Gd(h)"},
        {"JsonDuplicate",
         json(4,
              "{\"time(UTC)\": \"20070101:0010\", \"G(h)\": 0.0, \"Gb(n)\": 0.0, \"Gd(h)\": "
              "0.0},"),
         ":4: hour 2 of tmy_hourly: a second row for the hour beginning 31 Dec 23:40 UT (the "
         "first is hour 1)"},
        {"JsonNegative",
         json(3,
              "{\"time(UTC)\": \"20070101:0010\", \"G(h)\": 0.0, \"Gb(n)\": 0.0, \"Gd(h)\": "
              "-3},"),
         ":3: hour 1 of tmy_hourly: the diffuse horizontal irradiance -3 W/m² lies outside 0 to "
         "1500 W/m²"},
    };
    for (const BrokenCase& c : cases) {
        SCOPED_TRACE(c.name);
        const WeatherFile file = Parse(c.lines);
        EXPECT_FALSE(file.ok());
        EXPECT_TRUE(file.hours.empty());
        EXPECT_FALSE(file.place.has_value());
        QString expected = QStringLiteral("f") + QString::fromUtf8(c.error);
        if (expected.endsWith(u'*')) {
            expected.chop(1);
            EXPECT_TRUE(file.error.startsWith(expected)) << file.error.toStdString();
        } else {
            EXPECT_EQ(file.error, expected);
        }
    }
}

TEST(WeatherFile, FilesFoldersAndPipesAreReadByName) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/year.epw");
    testing::Put(path, QByteArray::fromStdString(Join(EpwLines("1", {3, 1, 1}))));
    const WeatherFile file = ReadWeatherFile(path);
    ASSERT_TRUE(file.ok()) << file.error.toStdString();
    EXPECT_EQ(file.description, QStringLiteral("EPW file ") + path);
    EXPECT_EQ(BrightHour(file)->month, 2);

    EXPECT_EQ(ReadWeatherFile(dir.path()).error,
              dir.path() + QStringLiteral(": is a folder, not a weather file"));
    const QString missing = dir.path() + QStringLiteral("/none.epw");
    EXPECT_TRUE(ReadWeatherFile(missing).error.startsWith(missing + QStringLiteral(": cannot be "
                                                                                   "read: ")));

    const QByteArray fifo = QFile::encodeName(dir.path() + QStringLiteral("/pipe"));
    ASSERT_EQ(mkfifo(fifo.constData(), 0600), 0);
    std::thread writer([&fifo] {
        QFile out(QFile::decodeName(fifo));
        if (out.open(QIODevice::WriteOnly)) {
            out.write(QByteArray::fromStdString(Join(PvgisCsvLines({7, 4, 15}))));
        }
    });
    const WeatherFile piped = ReadWeatherFile(QFile::decodeName(fifo));
    writer.join();
    ASSERT_TRUE(piped.ok()) << piped.error.toStdString();
    EXPECT_EQ(BrightHour(piped)->startMinute, 14 * 60 + 40);
}

// A file past the bound is refused without being read on, whatever it holds.
TEST(WeatherFile, AFileOverTheBoundIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.path() + QStringLiteral("/huge.epw");
    {
        QFile out(path);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        ASSERT_TRUE(out.resize(kMaxWeatherFileBytes + 1));
    }
    EXPECT_EQ(ReadWeatherFile(path).error, path + QStringLiteral(": the file runs on past 64 MiB"));
}

}  // namespace
}  // namespace tavrino::site
