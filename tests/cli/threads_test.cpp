// Every output of tavrino-path made with one thread and with two: the same bytes. The paths are
// long enough for each kind of work to be split (positions, discs, table blocks, event days).

#include <string>

#include <gtest/gtest.h>
#include <QTemporaryDir>

#include "cli/path_run.h"
#include "process.h"
#include "support/command_line.h"
#include "support/threads_variable.h"

namespace tavrino::cli {
namespace {

using testing::ArgumentsOf;
using testing::Outcome;
using testing::RunInProcess;
using testing::ThreadsVariable;

struct SplitCase {
    const char* name;
    const char* arguments;
    const char* file;  // written into the test's folder with this option; none: the table
    const char* fileOption;
};

// About 20,000 steps: three blocks of the table, far above every threshold.
#define LONG_PATH "--interval 0.1 --duration 2000 --date 20240101 "

const SplitCase kCases[] = {
    {"Table", LONG_PATH, nullptr, nullptr},
    {"TableLocalTime", LONG_PATH "--tz Europe/Vienna", nullptr, nullptr},
    {"TablePreciseRefracted", LONG_PATH "--precise --refraction --tz America/Santiago", nullptr,
     nullptr},
    {"TableOfShortPaths", "--monthly 2024 --tz Asia/Kolkata", nullptr, nullptr},
    {"Events", "--lat 66.5 --monthly 2024 --events --tz Europe/Vienna", nullptr, nullptr},
    {"EventsPrecise", "--lat -70 --monthly 1900 --events --precise", nullptr, nullptr},
    {"EventsSkylineAltitudes",
     "--daily 2024 --events --horizon " TAVRINO_SKYLINES "/town.txt --altitude 6 --altitude -4 "
     "--azimuth 135 --tz Europe/Vienna",
     nullptr, nullptr},
    {"SunHours", "--daily 2024 --sun-hours --horizon " TAVRINO_SKYLINES "/town.txt", nullptr,
     nullptr},
    {"SunHoursLocal", "--lat 60 --daily 2023 --sun-hours --tz Europe/Helsinki", nullptr, nullptr},
    {"Image", LONG_PATH "--width 6000 --quiet", "path.bmp", "--image"},
    {"ImageOfManyPaths", "--interval 0.1 --monthly 2024 --width 1000 --quiet", "many.bmp",
     "--image"},
    {"ImagePrecise", "--lat 78 " LONG_PATH "--precise --quiet", "precise.bmp", "--image"},
    {"ChartPng", LONG_PATH "--quiet", "chart.png", "--chart"},
    {"ChartSvg", LONG_PATH "--refraction --quiet", "chart.svg", "--chart"},
};

class SplitTest : public ::testing::TestWithParam<SplitCase> {
protected:
    // The run's output: the file it was asked for, else the table.
    std::string outputWith(const char* threads) {
        const ThreadsVariable variable(threads);
        const SplitCase& c = GetParam();
        QStringList arguments = ArgumentsOf(c.arguments);
        QString file;
        if (c.file) {
            file = dir_.filePath(QString::fromUtf8(threads) + QString::fromUtf8(c.file));
            arguments << QString::fromUtf8(c.fileOption) << file;
        }
        const Outcome o = RunInProcess(arguments);
        EXPECT_EQ(o.status, kExitDone) << o.err;
        EXPECT_EQ(o.err, "");
        return c.file ? testing::FileText(file.toStdString()) : o.out;
    }
    QTemporaryDir dir_;
};

TEST_P(SplitTest, OneThreadAndTwoGiveTheSameBytes) {
    const std::string one = outputWith("1");
    const std::string two = outputWith("2");
    ASSERT_GT(one.size(), 1000u);
    EXPECT_TRUE(one == two) << "sizes " << one.size() << " and " << two.size();
}

INSTANTIATE_TEST_SUITE_P(Outputs, SplitTest, ::testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::cli
