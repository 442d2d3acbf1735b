// tavrino-path as a user runs it: a process, its exit status, what it prints and saves.

#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "process.h"
#include "window_drawing.h"
#include "worked_table.h"

namespace tavrino::cli {
namespace {

using test::runProcess;

class ProcessTest : public ::testing::Test {
protected:
    test::ProcessOutcome run(const std::vector<std::string>& args) {
        return runProcess(TAVRINO_PATH_PROGRAM, args, inDir("run"));
    }
    std::string inDir(const char* name) const { return dir.filePath(name).toStdString(); }
    QTemporaryDir dir;
};

TEST_F(ProcessTest, PrintsTheWorkedPosition) {
    const auto o = run({"--lat", "48,25", "--lon", "16.33", "--time", "1000", "--interval", "1",
                        "--duration", "1", "--date", "20050720"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, kWorkedTable);
}

struct StatusCase {
    const char* name;
    std::vector<std::string> args;
    int status;
    const char* err;  // exactly; nullptr when only its first line is "tavrino-path: Cannot write"
};

class StatusTest : public ProcessTest, public ::testing::WithParamInterface<StatusCase> {};

TEST_P(StatusTest, ExitStatusAndMessage) {
    const StatusCase& c = GetParam();
    const auto o = run(c.args);
    EXPECT_EQ(o.status, c.status);
    if (c.err != nullptr) {
        EXPECT_EQ(o.err, c.err);
    } else {
        EXPECT_EQ(o.err.rfind("tavrino-path: Cannot write /nonexistent-folder/a.bmp: ", 0), 0u)
            << o.err;
    }
    if (c.status != 0) {
        EXPECT_EQ(o.out, "");
    }
}

const StatusCase kStatuses[] = {
    {"Version", {"--version"}, 0, ""},
    {"UnknownOption", {"--bogus"}, 2, "tavrino-path: unknown option '--bogus' (see --help)\n"},
    {"MissingValue",
     {"--date", "20240621", "--image"},
     2,
     "tavrino-path: option '--image' needs a value (see --help)\n"},
    {"FailedChecks",
     {"--lat", "-90.5", "--date", "20240621", "--date", "2024"},
     2,
     // The latitude holds for both paths.
     "path 1: Error in Loc. Lat.\npath 2: Error in Loc. Lat.\npath 2: Error in date (month)\n"
     "path 2: Error in date (day)\n"},
    {"ImageNotWritten", {"--date", "20240621", "--image", "/nonexistent-folder/a.bmp"}, 1, nullptr},
};
INSTANTIATE_TEST_SUITE_P(Table, StatusTest, ::testing::ValuesIn(kStatuses),
                         [](const auto& info) { return std::string(info.param.name); });

// No window, no application object and no display: the image is the window's all the same.
TEST_F(ProcessTest, SavesTheWindowsImageWithoutADisplay) {
    unsetenv("QT_QPA_PLATFORM");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    const std::string image = inDir("chart.bmp");
    const auto o = run({"--width", "2000", "--date", "20240320", "--date", "20240621", "--date",
                        "20241221", "--quiet", "--image", image});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(o.out, "");
    const std::string window =
        test::drawnByTheWindow(
            {test::pathInputs(u"16.33", u"48.25", u"20240320", u"0000", u"1", u"24"),
             test::pathInputs(u"16.33", u"48.25", u"20240621", u"0000", u"1", u"24"),
             test::pathInputs(u"16.33", u"48.25", u"20241221", u"0000", u"1", u"24")},
            2000)
            .bmp.toStdString();
    EXPECT_TRUE(test::fileText(image) == window);
}

}  // namespace
}  // namespace tavrino::cli
