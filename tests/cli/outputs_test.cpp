// tavrino-path's named outputs as a user meets them: names that are not UTF-8, two outputs on one
// file, a chart into a pipe, and readers that go away.

#include <algorithm>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QByteArray>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>

#include "process.h"
#include "support/native_names.h"

namespace tavrino::cli {
namespace {

using testing::RunProcess;

class OutputsTest : public ::testing::Test {
protected:
    testing::ProcessOutcome run(const std::vector<std::string>& args) {
        return RunProcess(TAVRINO_PATH_PROGRAM, args, inDir("run"));
    }
    std::string inDir(const std::string& name) const {
        return QFile::encodeName(dir_.path()).toStdString() + "/" + name;
    }
    void TearDown() override { testing::RemoveNativeEntries(dir_.path()); }
    std::vector<std::string> entries() const { return testing::NativeEntriesOf(dir_.path()); }
    QTemporaryDir dir_;
    const std::vector<std::string> path_{"--date", "20240621", "--quiet"};
    std::vector<std::string> with(std::vector<std::string> more) const {
        std::vector<std::string> args = path_;
        args.insert(args.end(), more.begin(), more.end());
        return args;
    }
};

// Linux names are bytes: "a\xff.png" is written as "a\xff.png", never as "a\xef\xbf\xbd.png"
// (U+FFFD), for the chart and the image alike, and replaced under that name.
TEST_F(OutputsTest, NamesThatAreNotUtf8AreWrittenAsGiven) {
    const std::string chart = "a\xff.png";
    const std::string image = "b\xe2\x82.bmp";  // a sequence cut short
    for (int run = 0; run < 2; ++run) {
        const auto o = this->run(with({"--chart", inDir(chart), "--image", inDir(image)}));
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.err, "");
    }
    EXPECT_EQ(entries(), (std::vector<std::string>{chart, image}));
    EXPECT_EQ(testing::FileText(inDir(chart)).substr(1, 3), "PNG");
    EXPECT_EQ(testing::FileText(inDir(image)).substr(0, 2), "BM");
}

TEST_F(OutputsTest, AFailureShowsTheBytesOfTheName) {
    const auto o = run(with({"--image", inDir("missing\xff/a.bmp")}));
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "tavrino-path: Cannot write " + inDir("missing\\xff/a.bmp") +
                         ": No such file or directory\n");
}

struct SameCase {
    const char* name;
    std::vector<std::string> names;  // --image, then --chart, in the test's folder
    bool same;
};

class SameFileTest : public OutputsTest, public ::testing::WithParamInterface<SameCase> {
protected:
    void SetUp() override {
        ASSERT_TRUE(QFile(dir_.filePath(QStringLiteral("old.svg"))).open(QIODevice::WriteOnly));
        ASSERT_TRUE(QFile::link(dir_.filePath(QStringLiteral("old.svg")),
                                dir_.filePath(QStringLiteral("link.svg"))));
        ASSERT_TRUE(QFile::link(dir_.path(), dir_.filePath(QStringLiteral("here"))));
    }
};

// Two outputs on one file would leave only the second: refused before anything is written.
TEST_P(SameFileTest, IsAUsageError) {
    const SameCase& c = GetParam();
    const std::string image = inDir(c.names[0]);
    const std::string chart = inDir(c.names[1]);
    const auto o = run(with({"--image", image, "--chart", chart, "--chart-format", "svg"}));
    if (!c.same) {
        EXPECT_EQ(o.status, 0) << o.err;
        return;
    }
    EXPECT_EQ(o.status, 2);
    EXPECT_EQ(o.err, "tavrino-path: --image and --chart name the same file '" + chart +
                         "' (see --help)\n");
    EXPECT_EQ(entries(), (std::vector<std::string>{"here", "link.svg", "old.svg"}));
    EXPECT_EQ(testing::FileText(inDir("old.svg")), "");
}

const SameCase kSame[] = {
    {"OneName", {"x.bmp", "x.bmp"}, true},
    {"ThroughALinkToTheFile", {"old.svg", "link.svg"}, true},
    {"ThroughALinkToTheFolder", {"x.bmp", "here/x.bmp"}, true},
    {"AnotherSpelling", {"x.bmp", "./sub/../x.bmp"}, true},
    {"TwoNames", {"x.bmp", "x.svg"}, false},
};
INSTANTIATE_TEST_SUITE_P(Table, SameFileTest, ::testing::ValuesIn(kSame),
                         [](const auto& info) { return std::string(info.param.name); });

// The chart goes into a pipe or a device as the image does, in the format --chart-format names.
TEST_F(OutputsTest, ChartIntoStandardOutput) {
    auto o = testing::RunProcessIntoPipe(TAVRINO_PATH_PROGRAM,
                                         with({"--chart", "/dev/stdout", "--chart-format", "png"}),
                                         inDir("piped"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(QImage::fromData(QByteArray::fromStdString(o.out), "PNG").width(), 1600);

    o = testing::RunProcessIntoPipe(
        TAVRINO_PATH_PROGRAM, with({"--chart=/dev/stdout", "--chart-format=svg"}), inDir("piped"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out.rfind("<?xml", 0), 0u) << o.out.substr(0, 40);
}

// A reader that has gone: a named output says so and the run fails; the table ends quietly, as
// other tools end under "| head", with status 1. Today's death by the signal gives neither.
TEST_F(OutputsTest, AReaderThatHasGone) {
    auto o = testing::RunProcessIntoPipe(TAVRINO_PATH_PROGRAM, with({"--image", "/dev/stdout"}),
                                         inDir("closed"), testing::PipeReader::HasGone);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "tavrino-path: Cannot write /dev/stdout: Broken pipe\n");

    o = testing::RunProcessIntoPipe(TAVRINO_PATH_PROGRAM, {"--date", "20240621"}, inDir("closed"),
                                    testing::PipeReader::HasGone);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err, "");
}

// With --sun-hours the chart is the hours of direct sun, a year's months along the bottom, in
// place of the paths; the skyline may come from a pipe, read once.
TEST_F(OutputsTest, SunHoursChartWithASkylineFromAPipe) {
    const std::string chart = inDir("sun.svg");
    const std::string command =
        "printf '0 4\\n90 12\\n180 6\\n270 0\\n' | '" + std::string(TAVRINO_PATH_PROGRAM) +
        "' --horizon /dev/stdin --sun-hours --daily 2024 --chart '" + chart + "' --quiet";
    const auto o = RunProcess("/bin/sh", {"-c", command}, inDir("pipe"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    const std::string svg = testing::FileText(chart);
    EXPECT_NE(svg.find("<title>Hours of direct sun</title>"), std::string::npos);
    for (const char* text : {">Jan 2024<", ">Dec<", ">Skyline: stdin<", ">Days: UT<"}) {
        EXPECT_NE(svg.find(text), std::string::npos) << text;
    }
    EXPECT_EQ(svg.find("NE 45"), std::string::npos) << "no compass: not the paths' chart";

    // A broken skyline writes nothing.
    const std::string refused = inDir("refused.svg");
    const auto broken =
        RunProcess("/bin/sh",
                   {"-c", "printf '0 4\\n90 x\\n' | '" + std::string(TAVRINO_PATH_PROGRAM) +
                              "' --horizon /dev/stdin --sun-hours --chart '" + refused + "'"},
                   inDir("pipe"));
    EXPECT_EQ(broken.status, 2);
    EXPECT_EQ(broken.err, "/dev/stdin:2: the elevation 'x' is not a number of degrees\n");
    EXPECT_FALSE(QFile::exists(QString::fromStdString(refused)));
}

// The paths' chart draws the --horizon skyline: the same chart without it differs.
TEST_F(OutputsTest, PathChartDrawsTheSkyline) {
    QFile skyline(QString::fromStdString(inDir("wall.txt")));
    ASSERT_TRUE(skyline.open(QIODevice::WriteOnly));
    skyline.write("100 0\n100 30\n140 30\n140 0\n");
    skyline.close();
    auto chart = [&](const std::vector<std::string>& more) {
        const std::string name = inDir("chart.svg");
        std::vector<std::string> args = with({"--chart", name});
        args.insert(args.end(), more.begin(), more.end());
        const auto o = run(args);
        EXPECT_EQ(o.status, 0) << o.err;
        return testing::FileText(name);
    };
    const std::string plain = chart({});
    const std::string walled = chart({"--horizon", inDir("wall.txt")});
    // The silhouette in its earth colour, over the plain chart's picture.
    const std::string earth = "fill=\"#4a3622\"";
    EXPECT_NE(walled.find(earth), std::string::npos);
    EXPECT_EQ(plain.find(earth), std::string::npos);
}

}  // namespace
}  // namespace tavrino::cli
