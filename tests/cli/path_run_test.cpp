/*
 * Runs whole command lines through the program's entry function inside the test process and checks
 * exit status, standard output, standard error and any saved image. Two kinds of expectation are
 * used: fixed texts for messages and the worked table, and results from the window's own drawing
 * code for the number of steps and the image bytes. The second kind ties the command line to the
 * window, so a change in either that the other does not follow fails here. Tests that save an
 * image do so in a temporary folder of their own.
 */
#include "cli/path_run.h"

#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QFile>
#include <QTemporaryDir>

#include "cli/csv_table.h"
#include "support/command_line.h"
#include "window_drawing.h"
#include "worked_table.h"

namespace tavrino::cli {
namespace {

using testing::DrawnByTheWindow;
using testing::PathInputs;

using testing::ArgumentsOf;
using testing::ContentsOf;
using testing::kToday;
using testing::Outcome;
using testing::RunInProcess;

// Lines of the table per path, the header left out.
std::vector<int> LinesPerPath(const std::string& table) {
    // Indexed by path number less one. Rows starting "1,0", "1,1" and "2,0" give {2, 1}.
    std::vector<int> counts;
    std::size_t at = table.find('\n') + 1;
    for (; at < table.size(); at = table.find('\n', at) + 1) {
        // Each row begins with its path number; strtol stops at the comma behind it, so the row
        // need not be split into fields.
        const auto path = static_cast<std::size_t>(std::strtol(table.c_str() + at, nullptr, 10));
        // Only ever grows, and new entries start at 0, so a path number that is skipped shows up
        // as a count of 0.
        counts.resize(std::max(counts.size(), path));
        ++counts[path - 1];
    }
    return counts;
}

// GoogleTest builds a new fixture for each test, so each one starts with an empty folder, which is
// removed again when the fixture is destroyed.
class RunTest : public ::testing::Test {
protected:
    // Returns a name only and creates no file, so finding the file later means that the run wrote
    // it.
    QString imagePath() const { return dir_.filePath(QStringLiteral("chart.bmp")); }
    QTemporaryDir dir_;
};

struct RefusedCase {
    const char* name;
    const char* arguments;  // an --image into the test's folder is added
    const char* err;
};

// RunTest already derives from ::testing::Test, so the parameter comes in through
// WithParamInterface; TestWithParam would bring in a second Test base.
class RefusedTest : public RunTest, public ::testing::WithParamInterface<RefusedCase> {};

// The window's checks, in the window's order, one line each, the path named by its place among
// the dates; then nothing else happens.
TEST_P(RefusedTest, PrintsEveryFailedCheckAndWritesNothing) {
    const RefusedCase& c = GetParam();
    // The image is requested in each case so that its absence at the end means something. It can
    // be appended after the last --date because it is a global option.
    const Outcome o =
        RunInProcess(ArgumentsOf(c.arguments) << QStringLiteral("--image") << imagePath());
    EXPECT_EQ(o.status, kExitRefused);
    EXPECT_EQ(o.err, c.err);
    EXPECT_EQ(o.out, "");
    EXPECT_FALSE(QFile::exists(imagePath()));
}

// Checks do not stop at the first failure. The date 00001315 fails for year 0000 and month 13 but
// not for day 15, so it gives two lines. In the second case, path 2 fails on latitude 90,5; --lat
// 10 then replaces it, and path 3 fails only because February has no day 30. The width belongs to
// no path, so its line carries no path number and comes after theirs.
const RefusedCase kRefused[] = {
    {"EveryCheckOfOnePath", "--lon 200 --lat -100 --interval 0 --duration 0 --date 00001315",
     "path 1: Error in Loc. Long.\npath 1: Error in Loc. Lat.\npath 1: Error in date (year)\n"
     "path 1: Error in date (month)\npath 1: Error in interval\npath 1: Error in duration\n"},
    {"OnlyTheFailingPathsAreNamed",
     "--date 20240621 --lat 90,5 --date 20240621 --lat 10 --date 20240230",
     "path 2: Error in Loc. Lat.\npath 3: Error in date (day)\n"},
    {"CommasAreCleanedFirst", "--duration 24,5 --date 20240621", "path 1: Error in duration\n"},
    {"IntervalBelowATenth", "--interval 0,09 --date 20240621", "path 1: Error in interval\n"},
    {"TodaysPathToo", "--lon 180.5", "path 1: Error in Loc. Long.\n"},
    {"YearOutsideTheRange", "--date 17991231 --date 21010101",
     "path 1: Error in date (year)\npath 2: Error in date (year)\n"},
    {"WidthAsNewRefusesIt", "--width 599 --date 20240621",
     "width: Wrong format or size for image width.\n"},
    {"WidthNotWhole", "--width 1024.5 --lat 91 --date 20240621",
     "path 1: Error in Loc. Lat.\nwidth: Wrong format or size for image width.\n"},
};
INSTANTIATE_TEST_SUITE_P(Table, RefusedTest, ::testing::ValuesIn(kRefused),
                         [](const auto& info) { return std::string(info.param.name); });

// A command line that cannot be parsed ends with the same status as a failed check, but its
// message starts with the program's name and points to --help.
TEST_F(RunTest, UsageErrorsAreOneLine) {
    const Outcome o = RunInProcess(ArgumentsOf("--date 20240621 --colour red"));
    EXPECT_EQ(o.status, kExitRefused);
    EXPECT_EQ(o.err, "tavrino-path: unknown option '--colour' (see --help)\n");
    EXPECT_EQ(o.out, "");
}

TEST_F(RunTest, HelpAndVersionGoToStandardOutput) {
    const Outcome help = RunInProcess({QStringLiteral("--help")});
    EXPECT_EQ(help.status, kExitDone);
    // rfind with position 0 can match only at the very start, so this tests the beginning of the
    // help and leaves the rest free to change.
    EXPECT_EQ(help.out.rfind("Usage: tavrino-path [OPTION]...\n", 0), 0u) << help.out;
    EXPECT_EQ(help.err, "");
    const Outcome version = RunInProcess({QStringLiteral("--version")});
    EXPECT_EQ(version.status, kExitDone);
    EXPECT_EQ(version.out, "tavrino-path 1.0\n");
}

TEST_F(RunTest, TheTableStartsWithItsHeaderAndTheWorkedPosition) {
    const Outcome o =
        RunInProcess(ArgumentsOf("--time 1000 --interval 1 --duration 1 --date 20050720"));
    EXPECT_EQ(o.status, kExitDone);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, kWorkedTable);
}

TEST_F(RunTest, WithoutADateThePathIsTodays) {
    const Outcome o = RunInProcess(ArgumentsOf("--duration 1"));
    EXPECT_EQ(o.status, kExitDone);
    // The 27 characters after the header are path 1, step 0, the full time stamp and the first two
    // digits of the next field: 4 + 20 + 3. Later digits are left out of the comparison.
    EXPECT_EQ(o.out.substr(o.out.find('\n') + 1, 27), "1,0,2024-03-05T00:00:00Z,88");
}

struct StepsCase {
    const char* name;
    const char16_t* date;
    const char16_t* time;
    const char16_t* interval;
    const char16_t* duration;
};

class StepsTest : public RunTest, public ::testing::WithParamInterface<StepsCase> {};

// As many lines as the window draws discs: the same running sum decides the last step.
TEST_P(StepsTest, OneLinePerDiscTheWindowDraws) {
    const StepsCase& c = GetParam();
    // One set of inputs feeds both sides, the window here and the command line below, so the two
    // cannot drift apart in a row.
    const drawing::DrawInputs in =
        PathInputs(u"16.33", u"48.25", c.date, c.time, c.interval, c.duration);
    const int windowPoints = DrawnByTheWindow({in}, 1024).points.at(0);
    const Outcome o = RunInProcess({"--time", in.TextTime, "--interval", in.TextInterval,
                                    "--duration", in.TextDuration, "--date", in.TextDate});
    ASSERT_EQ(o.status, kExitDone) << o.err;
    // Comparing whole vectors also shows that no row belongs to a path other than the first.
    EXPECT_EQ(LinesPerPath(o.out), std::vector<int>{windowPoints});
}

// The counts in the names are for the reader; the test takes its number from the window. A 24-hour
// path in steps of 1 hour can have 24 or 25 positions, depending on whether the rounded sum still
// admits the last one, so several start times are tried. LargestPath runs to about 99,990 steps,
// 9999 hours at 0.1, where rounding has the most room to add up.
const StepsCase kSteps[] = {
    {"Epoch0000Gives24", u"20000101", u"0000", u"1", u"24"},
    {"Epoch0101Gives25", u"20000101", u"0101", u"1", u"24"},
    {"Vienna1000Gives24", u"20050720", u"1000", u"1", u"24"},
    {"Solstice0000Gives25", u"20240621", u"0000", u"1", u"24"},
    {"IntervalLongerThanDuration", u"20240621", u"0000", u"48", u"24"},
    {"CommaInterval", u"20240621", u"0630", u"0,7", u"100"},
    {"LargestPath", u"18000101", u"0000", u"0.1", u"9999"},
};
INSTANTIATE_TEST_SUITE_P(Table, StepsTest, ::testing::ValuesIn(kSteps),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(RunTest, StepsCountFromZeroInEachPath) {
    const Outcome o = RunInProcess(ArgumentsOf("--duration 2 --date 20240320 --date 20240621"));
    ASSERT_EQ(o.status, kExitDone);
    // Two hours in steps of one give three rows, at 0, 1 and 2 hours. The searches below begin
    // with a line break so that they match only at the start of a row.
    EXPECT_EQ(LinesPerPath(o.out), (std::vector<int>{3, 3}));
    EXPECT_NE(o.out.find("\n1,2,2024-03-20T02:00:00Z,"), std::string::npos);
    EXPECT_NE(o.out.find("\n2,0,2024-06-21T00:00:00Z,"), std::string::npos);
}

TEST_F(RunTest, AnImageInAFolderThatIsNotThereIsNamedAndNothingIsPrinted) {
    // The folder "missing" is not created, so opening the file must fail. The empty output checked
    // below shows that the table is not printed when the image cannot be saved.
    const QString path = dir_.filePath(QStringLiteral("missing/chart.bmp"));
    const Outcome o = RunInProcess({"--date", "20240621", "--image", path});
    EXPECT_EQ(o.status, kExitNotWritten);
    EXPECT_EQ(o.out, "");
    const std::string start = "tavrino-path: Cannot write " + path.toStdString() + ": ";
    EXPECT_EQ(o.err.rfind(start, 0), 0u) << o.err;
    // More than the fixed start and the closing line break, so some reason must be given; its
    // wording is left open.
    EXPECT_GT(o.err.size(), start.size() + 1) << "no reason given";
    EXPECT_EQ(o.err.back(), '\n');
}

TEST_F(RunTest, ATableThatCannotBeWrittenIsAFailure) {
    // On Linux, writes to this device fail with "no space left"; where it cannot be opened, the
    // test is skipped.
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) {
        GTEST_SKIP() << "no /dev/full here";
    }
    std::FILE* err = std::tmpfile();
    // The status is taken before the stream is closed. A short table can sit in the stream's
    // buffer, so the run has to flush and check it itself to report the failure.
    const int status =
        RunCommandLine(ParseCommandLine(ArgumentsOf("--date 20240621"), kToday), full, err);
    std::fclose(full);
    EXPECT_EQ(status, kExitNotWritten);
    EXPECT_EQ(ContentsOf(err), "tavrino-path: Cannot write the table: No space left on device\n");
    std::fclose(err);
}

struct ImageCase {
    const char* name;
    const char* arguments;
    // Has to agree with the --width in the arguments, or with the default 1024 where they give
    // none, since the window is drawn at this width.
    std::int16_t width;
    std::vector<drawing::DrawInputs> paths;  // the same paths as the window's fields
};

class ImageTest : public RunTest, public ::testing::WithParamInterface<ImageCase> {};

// The saved image is the window's Picture1 after Draw for each path, byte for byte.
TEST_P(ImageTest, IsTheWindowsImageByteForByte) {
    const ImageCase& c = GetParam();
    // --quiet holds back the table, so the empty output checked below also covers that switch.
    const Outcome o = RunInProcess(ArgumentsOf(c.arguments)
                                   << QStringLiteral("--quiet") << "--image" << imagePath());
    ASSERT_EQ(o.status, kExitDone) << o.err;
    EXPECT_EQ(o.out, "");
    QFile saved(imagePath());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    const QByteArray bytes = saved.readAll();
    const testing::WindowDrawing window = DrawnByTheWindow(c.paths, c.width);
    // Without this, a window that drew nothing would match an empty file.
    ASSERT_FALSE(window.bmp.isEmpty());
    // Compared inside EXPECT_TRUE so that a failure prints the two sizes and not the bytes of both
    // images.
    EXPECT_TRUE(bytes == window.bmp) << bytes.size() << " bytes against " << window.bmp.size();
}

// The paths are written out by hand as the result of parsing the arguments. In the second case,
// the interval 0,25 is given once and holds for both places, while latitude and longitude change
// before the second date. Commas stay as typed on both sides.
const ImageCase kImages[] = {
    {"EquinoxAndSolstices",
     "--date 20240320 --date 20240621 --date 20241221",
     1024,
     {PathInputs(u"16.33", u"48.25", u"20240320", u"0000", u"1", u"24"),
      PathInputs(u"16.33", u"48.25", u"20240621", u"0000", u"1", u"24"),
      PathInputs(u"16.33", u"48.25", u"20241221", u"0000", u"1", u"24")}},
    {"TwoPlacesOnAnOddWidth",
     "--width 601 --interval 0,25 --lat 48,25 --date 20240621 --lat -33.9 --lon 18.4 "
     "--date 20240621",
     601,
     {PathInputs(u"16.33", u"48,25", u"20240621", u"0000", u"0,25", u"24"),
      PathInputs(u"18.4", u"-33.9", u"20240621", u"0000", u"0,25", u"24")}},
    {"WidestWithDiscsCutAtTheEdges",
     "--width 6000 --lat 89 --time 1130 --interval 0.1 --duration 48 --date 21001231",
     6000,
     {PathInputs(u"16.33", u"89", u"21001231", u"1130", u"0.1", u"48")}},
};
INSTANTIATE_TEST_SUITE_P(Table, ImageTest, ::testing::ValuesIn(kImages),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::cli
