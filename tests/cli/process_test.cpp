// tavrino-path as a user runs it: a process, its exit status, what it prints and saves.

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include "process.h"
#include "support/special_nodes.h"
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

// An image path that is not a regular file: the image goes into it, as with cp, and the node
// stays what it was. A folder stays an error that names it.
class ImageIntoNodeTest : public ProcessTest {
protected:
    // What the window saves for today's path at the default place and width.
    std::string windowImage() const {
        return test::drawnByTheWindow(
                   {test::pathInputs(u"16.33", u"48.25", u"20240621", u"0000", u"1", u"24")}, 1024)
            .bmp.toStdString();
    }
    const std::vector<std::string> path{"--date", "20240621", "--quiet"};
    std::vector<std::string> withImage(const std::string& image) const {
        std::vector<std::string> args = path;
        args.push_back("--image=" + image);
        return args;
    }
};

TEST_F(ImageIntoNodeTest, StandardOutputThroughAPipe) {
    const auto o =
        test::runProcessIntoPipe(TAVRINO_PATH_PROGRAM, withImage("/dev/stdout"), inDir("piped"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_TRUE(o.out == windowImage()) << o.out.size() << " bytes";
}

TEST_F(ImageIntoNodeTest, ANamedPipe) {
    const QString fifo = dir.filePath(QStringLiteral("pipe.bmp"));
    ASSERT_EQ(testing::makeNode(testing::Node::Fifo, fifo), std::nullopt);
    const testing::NodeIdentity before = testing::identityOf(fifo);
    testing::FifoReader reader(fifo);
    ASSERT_TRUE(reader.ok());
    std::string read;
    std::thread reading([&] { read = reader.readUntilTheWriterCloses(60).toStdString(); });
    const auto o = run(withImage(fifo.toStdString()));
    reading.join();

    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_TRUE(read == windowImage()) << read.size() << " bytes";
    EXPECT_EQ(testing::identityOf(fifo), before);
}

TEST_F(ImageIntoNodeTest, TheNullDevice) {
    const QString null = dir.filePath(QStringLiteral("null"));
    if (const auto why = testing::makeNode(testing::Node::NullDevice, null)) {
        GTEST_SKIP() << why->toStdString();
    }
    const testing::NodeIdentity before = testing::identityOf(null);
    const auto o = run(withImage(null.toStdString()));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(testing::identityOf(null), before);
}

TEST_F(ImageIntoNodeTest, AFolderIsAnErrorNamingIt) {
    const std::string folder = inDir("folder.bmp");
    ASSERT_TRUE(QDir(dir.path()).mkdir(QStringLiteral("folder.bmp")));
    const auto o = run(withImage(folder));
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.err.rfind("tavrino-path: Cannot write " + folder + ": ", 0), 0u) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(QFileInfo(QString::fromStdString(folder)).isDir());
}

TEST_F(ProcessTest, ShortHelpPrintsTheUsage) {
    const auto o = run({"-h"});
    EXPECT_EQ(o.status, 0);
    EXPECT_EQ(o.out.rfind("Usage: tavrino-path", 0), 0u) << o.out;
}

}  // namespace
}  // namespace tavrino::cli
