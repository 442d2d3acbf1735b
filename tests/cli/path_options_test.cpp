/*
 * Parses command lines in memory and checks the result: the action to take, the options and the
 * list of paths, or the one error text. Nothing is drawn or written here, so a value can pass
 * these tests and still be refused when the run checks it. Path values such as --lat and --time
 * are carried along the line and copied into a path at each --date, which makes argument order
 * matter; global options may stand before or after. Most cases sit in tables whose rows feed one
 * parameterized test each, and plain tests cover what needs several fields compared. The current
 * day is passed in as a fixed date, so results do not depend on the clock.
 */
#include "cli/path_options.h"
#include "support/command_line.h"

#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tavrino::cli {
namespace {

// The day a path gets when the arguments name no date: it appears as 20240305 in the first two
// rows of kPaths. Changing it means changing those rows too.
const QDate kToday(2024, 3, 5);

// A path as the six texts it carries, joined by "|": lon|lat|date|time|interval|duration.
QString TextsOf(const drawing::DrawInputs& in) {
    // The order here is the order of every expected text in this file, longitude before latitude.
    // The fields are joined unchanged, so a comma, a leading zero or a sign that parsing altered
    // would show up in the comparison.
    return QStringList{in.TextLocationL, in.TextLocationB, in.TextDate,
                       in.TextTime,      in.TextInterval,  in.TextDuration}
        .join(u'|');
}

using testing::ArgumentsOf;

// One row of the path table: a command line and the paths it must give, in order, each written in
// the form TextsOf returns.
struct PathsCase {
    const char* name;
    const char* arguments;  // split at blanks
    // An exact list, not a minimum: a surplus path fails the row as well as a missing one.
    std::vector<const char*> paths;
};

class ParsePathsTest : public ::testing::TestWithParam<PathsCase> {};

// The paths are turned into texts and compared as whole lists, so count, order and all six fields
// are checked at once, and a failure prints both lists side by side.
TEST_P(ParsePathsTest, EachDateTakesTheValuesInForce) {
    const PathsCase& c = GetParam();
    const CommandLine parsed = ParseCommandLine(ArgumentsOf(c.arguments), kToday);
    // Stops the case here if parsing failed, with the parser's own message, because the paths of a
    // refused command line would only add a confusing second failure.
    ASSERT_EQ(parsed.action, CommandAction::Run) << parsed.error.toStdString();
    QStringList actual;
    for (const drawing::DrawInputs& in : parsed.options.paths) {
        actual.append(TextsOf(in));
    }
    QStringList expected;
    for (const char* p : c.paths) {
        expected.append(QString::fromUtf8(p));
    }
    EXPECT_EQ(actual, expected);
}

// Expected values come from carrying settings forward. In AValueHoldsUntilItIsGivenAgain, the
// first date sees longitude 10, interval 0.5 and the default duration 24; --duration 12 then
// reaches only the second and third dates, and --lon 20 only the third. A later value never
// changes a path already added. Fields not named keep the defaults 16.33, 48.25, 0000, 1 and 24.
// Dates such as 1 or 2005072 are accepted here because parsing does not judge whether a date is
// real.
const PathsCase kPaths[] = {
    {"NothingIsTodayWithTheDefaults", "", {"16.33|48.25|20240305|0000|1|24"}},
    {"ValuesWithoutADateMakeTodaysPath",
     "--lat -33.9 --time 1230",
     {"16.33|-33.9|20240305|1230|1|24"}},
    {"OneDate", "--date 20050720", {"16.33|48.25|20050720|0000|1|24"}},
    {"ThreeDatesShareTheDefaults",
     "--date 20240320 --date 20240621 --date 20241221",
     {"16.33|48.25|20240320|0000|1|24", "16.33|48.25|20240621|0000|1|24",
      "16.33|48.25|20241221|0000|1|24"}},
    {"TwoPlacesOneDate",
     "--lat 48.25 --date 20240621 --lat -33.9 --date 20240621",
     {"16.33|48.25|20240621|0000|1|24", "16.33|-33.9|20240621|0000|1|24"}},
    {"AValueHoldsUntilItIsGivenAgain",
     "--lon 10 --interval 0.5 --date 1 --duration 12 --date 2 --lon 20 --date 3",
     {"10|48.25|1|0000|0.5|24", "10|48.25|2|0000|0.5|12", "20|48.25|3|0000|0.5|12"}},
    // Texts go through as typed: cleaning and reading are the Draw command's.
    {"TextsAreKeptAsTyped",
     "--lat 48,25 --lon -016.330 --time 2400 --interval 0,1 --date 2005072",
     {"-016.330|48,25|2005072|2400|0,1|24"}},
    {"ValuesAttachedWithEquals",
     "--lon=-70,65 --lat=-33.45 --time=1230 --interval=0.5 --duration=6 --date=20240621",
     {"-70,65|-33.45|20240621|1230|0.5|6"}},
    // Split at the first "=" only; what follows is the value as typed, "--" and all.
    {"AttachedValuesAreTakenAsTyped",
     "--lon=-5 --lat=+1e1 --time=0090 --date=2024 --date 2025",
     {"-5|+1e1|2024|0090|1|24", "-5|+1e1|2025|0090|1|24"}},
    {"GlobalOptionsMayStandAnywhere",
     "--date 20240621 --quiet --width 2000 --image a.bmp",
     {"16.33|48.25|20240621|0000|1|24"}},
};
// The row's name becomes the end of the test's name, so it must be unique within its table and
// hold only letters, digits and underscores, as GoogleTest requires.
INSTANTIATE_TEST_SUITE_P(Table, ParsePathsTest, ::testing::ValuesIn(kPaths),
                         [](const auto& info) { return std::string(info.param.name); });

// A repeated global option replaces the earlier value, even when the repeat comes after the last
// --date. A path value in that position would be an error, since no later date could take it up.
TEST(ParseCommandLine, GlobalOptionsTakeTheirLastValue) {
    const CommandLine parsed = ParseCommandLine(
        ArgumentsOf("--width 600 --image a.bmp --date 20240621 --width 6000.5 --image b.bmp"),
        kToday);
    ASSERT_EQ(parsed.action, CommandAction::Run);
    // Kept as text, fraction included: whether a width is a whole number in range is checked by
    // the run, not by the parser.
    EXPECT_EQ(parsed.options.width, QStringLiteral("6000.5"));
    EXPECT_EQ(parsed.options.image, QStringLiteral("b.bmp"));
    EXPECT_FALSE(parsed.options.quiet);

    // No arguments at all is a valid command line. The width then has a default text, while the
    // image has no value, which is different from an image given with an empty name.
    const CommandLine plain = ParseCommandLine({}, kToday);
    EXPECT_EQ(plain.options.width, QStringLiteral("1024"));
    EXPECT_FALSE(plain.options.image.has_value());
}

// Switches are tried on both sides of --date, where a path value after the date would be refused.
// None of them uses up the argument behind it or adds a path of its own.
TEST(ParseCommandLine, SunOptionsAreSwitchesThatMayStandAnywhere) {
    const CommandLine parsed =
        ParseCommandLine(ArgumentsOf("--events --date 20240621 --precise --refraction"), kToday);
    ASSERT_EQ(parsed.action, CommandAction::Run) << parsed.error.toStdString();
    EXPECT_TRUE(parsed.options.events);
    EXPECT_TRUE(parsed.options.precise);
    EXPECT_TRUE(parsed.options.refraction);
    EXPECT_EQ(parsed.options.paths.size(), 1u);

    // A second parse without the switches shows that they are off by default and that nothing
    // carries over from the first call.
    const CommandLine plain = ParseCommandLine(ArgumentsOf("--date 20240621"), kToday);
    EXPECT_FALSE(plain.options.events || plain.options.precise || plain.options.refraction);

    // A switch takes no value: what follows is read as the next argument.
    EXPECT_EQ(ParseCommandLine(ArgumentsOf("--events 20240621"), kToday).error.toStdString(),
              "unexpected argument '20240621'");
}

// The same options as with a separate value, here joined by "=", with --quiet among them to show
// that a switch between attached values disturbs neither neighbour.
TEST(ParseCommandLine, GlobalOptionsTakeAttachedValues) {
    const CommandLine parsed = ParseCommandLine(
        ArgumentsOf("--width=2000 --image=/dev/stdout --quiet --chart=a.svg --chart-width=800 "
                    "--tz=Europe/Vienna --monthly=2024"),
        kToday);
    ASSERT_EQ(parsed.action, CommandAction::Run) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options.width, QStringLiteral("2000"));
    EXPECT_EQ(parsed.options.image, QStringLiteral("/dev/stdout"));
    EXPECT_TRUE(parsed.options.quiet);
    EXPECT_EQ(parsed.options.chart, QStringLiteral("a.svg"));
    EXPECT_EQ(parsed.options.chartWidth, QStringLiteral("800"));
    EXPECT_EQ(parsed.options.zone, QStringLiteral("Europe/Vienna"));
    // --monthly=2024 gives twelve paths, one per month, and no path for today is added to them.
    // The count is asserted first because the next check reads index 11, the last of the twelve,
    // which falls on 21 December.
    ASSERT_EQ(parsed.options.paths.size(), 12u);
    EXPECT_EQ(parsed.options.paths[11].TextDate, QStringLiteral("20241221"));
}

// A single leading dash does not turn a value into an option: -0 and -90 are taken as the values
// of --lon and --lat, and -0 keeps its sign. The empty image name must come back as a value that
// is present but empty; an image option without a value would not compare equal to QString().
TEST(ParseCommandLine, EmptyAndNegativeValuesAreValues) {
    const CommandLine parsed = ParseCommandLine(
        {"--lon", "-0", "--lat", "-90", "--image", "", "--date", "20240621"}, kToday);
    ASSERT_EQ(parsed.action, CommandAction::Run) << parsed.error.toStdString();
    EXPECT_EQ(TextsOf(parsed.options.paths.at(0)), QStringLiteral("-0|-90|20240621|0000|1|24"));
    // Saving to an empty name fails later, with the writer's reason, rather than being dropped.
    EXPECT_EQ(parsed.options.image, QString());
}

// One row of the error table: a command line with the action and the exact error text it must lead
// to.
struct ErrorCase {
    const char* name;
    const char* arguments;
    // Kept apart from the text because Help and Version both come with an empty error, so the text
    // alone could not tell them apart.
    CommandAction action;
    const char* error;  // empty for help and version
};

class ParseErrorsTest : public ::testing::TestWithParam<ErrorCase> {};

// Action and text are both compared in full, so rewording a message in the parser means changing
// its row in kErrors.
TEST_P(ParseErrorsTest, TheFirstProblemOrRequestEndsTheReading) {
    const ErrorCase& c = GetParam();
    const CommandLine parsed = ParseCommandLine(ArgumentsOf(c.arguments), kToday);
    EXPECT_EQ(parsed.action, c.action);
    EXPECT_EQ(parsed.error.toStdString(), c.error);
}

// Reading goes from left to right and stops at the first thing that settles the outcome: "--help
// --bogus" asks for help, while "--bogus --help" is an error. With two values after the last date,
// --time and --duration, the message names --time, the earlier one. Rules between options do not
// depend on their order: --sun-hours clashes with --events, and --backdrop needs both --horizon
// and --chart, wherever they stand. An attached empty value still counts as a value, so
// "--above-horizon=" is refused as a switch given one.
const ErrorCase kErrors[] = {
    {"UnknownOption", "--date 20240621 --latitude 3", CommandAction::UsageError,
     "unknown option '--latitude'"},
    {"SingleDash", "-q", CommandAction::UsageError, "unknown option '-q'"},
    {"NotAnOption", "20240621", CommandAction::UsageError, "unexpected argument '20240621'"},
    {"ValueMissingAtTheEnd", "--date", CommandAction::UsageError, "option '--date' needs a value"},
    {"ValueMissingBeforeAnOption", "--lon --lat 3", CommandAction::UsageError,
     "option '--lon' needs a value"},
    {"ImageWithoutName", "--image --quiet", CommandAction::UsageError,
     "option '--image' needs a value"},
    {"ValueAfterTheLastDate", "--date 20050720 --time 1000 --duration 1", CommandAction::UsageError,
     "'--time' after the last --date changes no path; give it before the --date it is for"},
    {"ValueAttachedToAFlag", "--quiet=yes", CommandAction::UsageError,
     "option '--quiet' takes no value"},
    {"ValueAttachedToHelp", "--help=all", CommandAction::UsageError,
     "option '--help' takes no value"},
    {"ValueAttachedToASunSwitch", "--precise=1", CommandAction::UsageError,
     "option '--precise' takes no value"},
    {"ValueAttachedToAChartSwitch", "--above-horizon=", CommandAction::UsageError,
     "option '--above-horizon' takes no value"},
    {"UnknownOptionWithValue", "--latitude=3", CommandAction::UsageError,
     "unknown option '--latitude'"},
    {"SingleDashIsNotSplit", "-l=3", CommandAction::UsageError, "unknown option '-l=3'"},
    {"Help", "--help", CommandAction::Help, ""},
    {"ShortHelp", "--lat 3 -h", CommandAction::Help, ""},
    {"HelpAfterOtherOptions", "--lat 3 --date 1 --help --bogus", CommandAction::Help, ""},
    {"ErrorBeforeHelp", "--bogus --help", CommandAction::UsageError, "unknown option '--bogus'"},
    {"Version", "--quiet --version", CommandAction::Version, ""},
    {"ChartFormatOutsideTheList", "--chart a.svg --chart-format jpg", CommandAction::UsageError,
     "option '--chart-format' takes svg or png, not 'jpg'"},
    {"ChartFormatIsLowerCase", "--chart a.svg --chart-format SVG", CommandAction::UsageError,
     "option '--chart-format' takes svg or png, not 'SVG'"},
    {"ProjectionOutsideTheList", "--chart a.svg --projection round", CommandAction::UsageError,
     "option '--projection' takes panorama, polar or stereographic, not 'round'"},
    {"SunHoursWithEvents", "--sun-hours --date 20240621 --events", CommandAction::UsageError,
     "--sun-hours and --events print different tables; give one of them"},
    {"HorizonWithoutAName", "--horizon= --sun-hours", CommandAction::UsageError,
     "option '--horizon' needs the name of a file"},
    {"SunHoursChartProjected", "--sun-hours --chart a.png --projection polar",
     CommandAction::UsageError,
     "--projection shapes the chart of the paths, not the --sun-hours chart; leave it out"},
    {"SunHoursChartHourLines", "--hour-lines --sun-hours --chart a.svg", CommandAction::UsageError,
     "--hour-lines shapes the chart of the paths, not the --sun-hours chart; leave it out"},
    {"SunHoursChartSolarTime", "--sun-hours --solar-time --chart a.png", CommandAction::UsageError,
     "--solar-time shapes the chart of the paths, not the --sun-hours chart; leave it out"},
    {"SunHoursChartAboveHorizon", "--sun-hours --chart a.png --above-horizon",
     CommandAction::UsageError,
     "--above-horizon shapes the chart of the paths, not the --sun-hours chart; leave it out"},
    {"HeadingWithoutHorizon", "--heading 90", CommandAction::UsageError,
     "--heading needs --horizon"},
    {"WriteHorizonWithoutHorizon", "--write-horizon h.txt", CommandAction::UsageError,
     "--write-horizon needs --horizon"},
    {"BackdropWithoutHorizon", "--backdrop --chart a.png", CommandAction::UsageError,
     "--backdrop needs --horizon"},
    {"BackdropWithoutChart", "--backdrop --horizon p.jpg", CommandAction::UsageError,
     "--backdrop needs --chart"},
    {"SunHoursChartBackdrop", "--sun-hours --chart a.png --backdrop --horizon p.jpg",
     CommandAction::UsageError,
     "--backdrop shapes the chart of the paths, not the --sun-hours chart; leave it out"},
    {"HeadingOutOfRange", "--horizon p.jpg --heading 400", CommandAction::UsageError,
     "option '--heading' takes -360 to 360, not '400'"},
    {"AltitudeWithoutEvents", "--altitude -4 --sun-hours", CommandAction::UsageError,
     "--altitude adds rows to --events; give --events too"},
    {"AzimuthWithoutEvents", "--azimuth 270", CommandAction::UsageError,
     "--azimuth adds rows to --events; give --events too"},
    {"HorizonAtTwoPlaces", "--horizon h.txt --lat 48 --date 20240621 --lat 47 --date 20240621",
     CommandAction::UsageError,
     "--horizon is the skyline of one place, but the paths stand at more than one"},
    {"HorizonAtTwoLongitudes", "--lon 16 --daily 2024 --lon 17 --date 20250101 --horizon h",
     CommandAction::UsageError,
     "--horizon is the skyline of one place, but the paths stand at more than one"},
    {"DailyIsAPathValueLikeDate", "--daily 2024 --lat 60", CommandAction::UsageError,
     "'--lat' after the last --date changes no path; give it before the --date it is for"},
};
// The prefix Table is used for several suites; the fixture's name keeps the full test names apart,
// as in Table/ParseErrorsTest.
INSTANTIATE_TEST_SUITE_P(Table, ParseErrorsTest, ::testing::ValuesIn(kErrors),
                         [](const auto& info) { return std::string(info.param.name); });

// A number the window's rules would read only in part, or that holds none, would be taken as
// the part they read (0 for most of these: the equator at exit 0). Refused, naming both.
struct NumberCase {
    const char* name;
    // A ready list instead of a text to split, so that an empty value or one with blanks inside,
    // such as " -1.633e1 ", stays a single argument.
    QStringList arguments;
    const char* error;  // empty: read as a run
};

// Runs the rows of kNumbers, refused and accepted values alike, through one test.
class NumberValuesTest : public ::testing::TestWithParam<NumberCase> {};

TEST_P(NumberValuesTest, RefusesValuesReadOnlyInPart) {
    const NumberCase& c = GetParam();
    const CommandLine parsed = ParseCommandLine(c.arguments, kToday);
    EXPECT_EQ(parsed.error.toStdString(), c.error);
    // The expected action follows from the error text: a first character other than the terminator
    // means a usage error, an empty text means a run. A row therefore cannot state the two
    // inconsistently.
    EXPECT_EQ(parsed.action, *c.error ? CommandAction::UsageError : CommandAction::Run);
}

// Two readings of the comma meet here: path values take it as the decimal point, so "48,25" and
// "0,5" pass, while --width refuses "1024,5". A time may be shorter than four digits, like 7, but
// 12300 with five is refused. An empty text is no number, although the same empty text is accepted
// as an image name. Accepted does not mean valid: latitude 91 passes here and is refused by the
// checks of the run.
const NumberCase kNumbers[] = {
    {"NotANumber", {"--lat", "nan"}, "option '--lat' needs a number, not 'nan'"},
    {"Infinity", {"--lat", "inf"}, "option '--lat' needs a number, not 'inf'"},
    {"Hexadecimal", {"--lat", "0x10"}, "option '--lat' needs a number, not '0x10'"},
    {"Empty", {"--lat", ""}, "option '--lat' needs a number, not ''"},
    {"EmptyAttached", {"--lon="}, "option '--lon' needs a number, not ''"},
    {"TrailingUnit", {"--interval", "2h"}, "option '--interval' needs a number, not '2h'"},
    {"DurationWithLetters",
     {"--duration=24hours"},
     "option '--duration' needs a number, not '24hours'"},
    {"TimeWithColon", {"--time", "12:30"}, "option '--time' needs a time as HHMM, not '12:30'"},
    {"TimeTooLong", {"--time", "12300"}, "option '--time' needs a time as HHMM, not '12300'"},
    {"WidthCommaIsNoPointForNew",
     {"--width", "1024,5"},
     "option '--width' needs a number, not '1024,5'"},
    {"ChartWidthInPixels",
     {"--chart-width", "800px"},
     "option '--chart-width' needs a number, not '800px'"},
    {"MonthlyYear", {"--monthly", "twenty"}, "option '--monthly' needs a year, not 'twenty'"},
    {"FirstRefusalWins", {"--lat", "x", "--lon", "y"}, "option '--lat' needs a number, not 'x'"},
    // What the window reads whole stays a value for its checks, out of range or not.
    {"CommaIsTheDecimalPoint", {"--lat", "48,25", "--interval", "0,5"}, ""},
    {"BlanksAndExponent", {"--lon", " -1.633e1 ", "--width", "1e3"}, ""},
    {"OutOfRangeIsForTheChecks", {"--lat", "91", "--duration", "0", "--width", "5"}, ""},
    {"ShortTimeIsHours", {"--time", "7"}, ""},
    {"NinetyMinutes", {"--time", "0090"}, ""},
};
INSTANTIATE_TEST_SUITE_P(Table, NumberValuesTest, ::testing::ValuesIn(kNumbers),
                         [](const auto& info) { return std::string(info.param.name); });

// Attaching is the way to give a text that starts with two dashes: after a blank, "--a.bmp" would
// be read as an option and --image would lack its value. For --tz=a=b only the first "="
// separates, so the value is "a=b".
TEST(ParseCommandLine, AttachedTextsMayHoldDashesAndEquals) {
    const CommandLine parsed = ParseCommandLine(ArgumentsOf("--image=--a.bmp --tz=a=b"), kToday);
    ASSERT_EQ(parsed.action, CommandAction::Run) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options.image, QStringLiteral("--a.bmp"));
    EXPECT_EQ(parsed.options.zone, QStringLiteral("a=b"));
}

// Tried both ways: a name without a usable ending, /dev/stdout, is accepted once a format is
// given, and for a.png the format svg stands against the ending. In the second call the format
// comes before the chart, so the order of the two does not matter.
TEST(ParseCommandLine, ChartFormatWinsOverTheEnding) {
    CommandLine parsed = ParseCommandLine(
        ArgumentsOf("--chart /dev/stdout --chart-format png --date 20240621"), kToday);
    ASSERT_EQ(parsed.action, CommandAction::Run) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options.chartFormat, QStringLiteral("png"));
    parsed = ParseCommandLine(ArgumentsOf("--chart-format=svg --chart a.png"), kToday);
    ASSERT_EQ(parsed.action, CommandAction::Run) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options.chartFormat, QStringLiteral("svg"));
    // Without it, the ending decides, as before.
    EXPECT_EQ(ParseCommandLine(ArgumentsOf("--chart /dev/stdout"), kToday).error.toStdString(),
              "a chart is written as .svg or .png, not '/dev/stdout'");
}

// One place typed two ways is one place: the window reads both the same.
TEST(ParseCommandLine, HorizonTakesOnePlaceHoweverTyped) {
    // The places must be compared as numbers, not as texts. Latitude is typed 48,25 and then
    // 48.250; longitude starts as the default 16.33 and is later typed 1.633e1, which is the same
    // number. A comparison of texts would find more than one place and refuse the line.
    const CommandLine parsed = ParseCommandLine(
        ArgumentsOf("--horizon h.txt --lat 48,25 --date 20240621 --lat 48.250 --date 20241221 "
                    "--lon 1.633e1 --date 20240320"),
        kToday);
    ASSERT_EQ(parsed.action, CommandAction::Run) << parsed.error.toStdString();
    EXPECT_EQ(parsed.options.horizon, QStringLiteral("h.txt"));
    EXPECT_EQ(parsed.options.paths.size(), 3u);
}

// Two kinds of repetition side by side: each --altitude and --azimuth adds to its list, while a
// second --observer-height replaces the first. --events has to be there, since the first two
// options are refused without it.
TEST(ParseCommandLine, AltitudesAndAzimuthsAreKeptInOrder) {
    const CommandLine parsed = ParseCommandLine(
        ArgumentsOf("--events --altitude 6 --azimuth=90 --altitude -4 --observer-height 12 "
                    "--azimuth 270.5 --observer-height 100"),
        kToday);
    ASSERT_EQ(parsed.action, CommandAction::Run) << parsed.error.toStdString();
    // The order typed, not sorted: 6 stays ahead of -4.
    EXPECT_EQ(parsed.options.altitudes, QStringList({"6", "-4"}));
    EXPECT_EQ(parsed.options.azimuths, QStringList({"90", "270.5"}));
    EXPECT_EQ(parsed.options.observerHeight, QStringLiteral("100"));  // the last one counts
}

// --daily adds every day of its year, as --date options there with the values in force.
TEST(ParseCommandLine, DailyAddsEveryDayOfTheYear) {
    // Only the first and last path are spelled out; with the count they pin down both ends of the
    // year without listing 366 texts.
    struct Case {
        const char* arguments;
        std::size_t paths;
        const char* first;
        const char* last;
    };
    // The counts follow the Gregorian leap years: 2024 and 2000 have 366 days, while 2100,
    // divisible by 100 but not by 400, has 365. The second row also reaches 366, but as the 365
    // days of 2023 plus the one --date. Latitude 91 shows that any refused path value, not just
    // the year, cuts the list down to one path.
    const Case cases[] = {
        {"--lat 60 --daily 2024", 366, "16.33|60|20240101|0000|1|24",
         "16.33|60|20241231|0000|1|24"},
        {"--daily 2023 --date 20250101", 366, "16.33|48.25|20230101|0000|1|24",
         "16.33|48.25|20250101|0000|1|24"},
        {"--daily 2100", 365, "16.33|48.25|21000101|0000|1|24", "16.33|48.25|21001231|0000|1|24"},
        {"--daily 2000", 366, "16.33|48.25|20000101|0000|1|24", "16.33|48.25|20001231|0000|1|24"},
        // A year the window refuses gets one path, whose refusal says why, not 365 of them.
        {"--daily 1700", 1, "16.33|48.25|17000101|0000|1|24", "16.33|48.25|17000101|0000|1|24"},
        {"--lat 91 --daily 2024", 1, "16.33|91|20240101|0000|1|24", "16.33|91|20240101|0000|1|24"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments);
        const CommandLine parsed = ParseCommandLine(ArgumentsOf(c.arguments), kToday);
        ASSERT_EQ(parsed.action, CommandAction::Run) << parsed.error.toStdString();
        // An assertion, so that front() and back() below are not reached with an empty list.
        ASSERT_EQ(parsed.options.paths.size(), c.paths);
        EXPECT_EQ(TextsOf(parsed.options.paths.front()).toStdString(), c.first);
        EXPECT_EQ(TextsOf(parsed.options.paths.back()).toStdString(), c.last);
    }
    // Every date once, in order: 2024-02-29 among them.
    const CommandLine leap = ParseCommandLine(ArgumentsOf("--daily 2024"), kToday);
    // Walks the calendar alongside the paths: each path must carry the day after the one before
    // it. A day left out or given twice makes the comparison fail from there on.
    QDate day(2024, 1, 1);
    for (const drawing::DrawInputs& in : leap.options.paths) {
        EXPECT_EQ(in.TextDate, day.toString(u"yyyyMMdd"));
        day = day.addDays(1);
    }
}

// A terminal of 80 columns shows every line of --help whole, without wrapping it.
TEST(UsageText, EveryLineFitsEightyColumns) {
    const QStringList lines = UsageText().split(u'\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        // Strictly below 80, so a line may hold 79 characters at most. The printed line number
        // counts from 1, as an editor does.
        EXPECT_LT(lines[i].size(), 80) << "line " << i + 1 << ": " << lines[i].toStdString();
    }
}

}  // namespace
}  // namespace tavrino::cli
