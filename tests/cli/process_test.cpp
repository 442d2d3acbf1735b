// tavrino-path as a user runs it: a process, its exit status, what it prints and saves.

#include <optional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "support/svg_checks.h"

#include "process.h"
#include "support/special_nodes.h"
#include "window_drawing.h"
#include "worked_table.h"

namespace tavrino::cli {
namespace {

using testing::RunProcess;

class ProcessTest : public ::testing::Test {
protected:
    testing::ProcessOutcome run(const std::vector<std::string>& args) {
        return RunProcess(TAVRINO_PATH_PROGRAM, args, inDir("run"));
    }
    std::string inDir(const char* name) const { return dir_.filePath(name).toStdString(); }
    QTemporaryDir dir_;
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
    {"ChartOfAnotherFormat",
     {"--date", "20240621", "--chart", "a.jpg"},
     2,
     "tavrino-path: a chart is written as .svg or .png, not 'a.jpg' (see --help)\n"},
    {"UnknownZone",
     {"--tz", "Mars/Olympus_Mons", "--date", "20240621", "--chart", "a.svg"},
     2,
     "tz: Unknown time zone 'Mars/Olympus_Mons': give an IANA name such as Europe/Vienna "
     "('timedatectl list-timezones' lists them) or 'local'.\n"},
    {"ChartTooNarrow",
     {"--chart-width", "799", "--date", "20240621"},
     2,
     "chart width: Wrong format or size for chart width (800 to 8000 pixels).\n"},
    {"ChartTooWide",
     {"--chart-width", "8001", "--date", "20240621"},
     2,
     "chart width: Wrong format or size for chart width (800 to 8000 pixels).\n"},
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
        testing::DrawnByTheWindow(
            {testing::PathInputs(u"16.33", u"48.25", u"20240320", u"0000", u"1", u"24"),
             testing::PathInputs(u"16.33", u"48.25", u"20240621", u"0000", u"1", u"24"),
             testing::PathInputs(u"16.33", u"48.25", u"20241221", u"0000", u"1", u"24")},
            2000)
            .bmp.toStdString();
    EXPECT_TRUE(testing::FileText(image) == window);
}

// A chart that cannot be written: exit 1, the path and the reason, nothing on standard output and
// no file left, whether the folder is missing or the name is a folder's.
TEST_F(ProcessTest, ChartNotWrittenLeavesNoFile) {
    const std::string missing = inDir("missing") + "/a.png";
    auto o = run({"--date", "20240621", "--chart", missing});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.rfind("tavrino-path: Cannot write " + missing + ": ", 0), 0u) << o.err;
    EXPECT_FALSE(QFileInfo::exists(QString::fromStdString(missing)));

    const QString folder = dir_.filePath(QStringLiteral("folder.svg"));
    ASSERT_TRUE(QDir().mkdir(folder));
    o = run({"--date", "20240621", "--chart", folder.toStdString()});
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_TRUE(QDir(folder).isEmpty());
    EXPECT_EQ(QDir(dir_.path()).entryList(QDir::Files), QStringList());
}

// --tz adds time_local after time_ut; in Vienna summer time begins at 01:00 UT on 2024-03-31,
// so the hour after 01:00+01:00 is 03:00+02:00. --time stays Universal Time.
TEST_F(ProcessTest, LocalTimeColumnSwitchesOffsetWhereSummerTimeBegins) {
    const auto o = run({"--tz", "Europe/Vienna", "--duration", "2", "--date", "20240331"});
    ASSERT_EQ(o.status, 0) << o.err;
    const QStringList lines = QString::fromStdString(o.out).split(u'\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    EXPECT_EQ(lines[0], QStringLiteral("path,step,time_ut,time_local,day_number,azimuth_deg,"
                                       "altitude_deg,azimuth_rad,altitude_rad"));
    EXPECT_TRUE(lines[1].startsWith(u"1,0,2024-03-31T00:00:00Z,2024-03-31T01:00:00+01:00,"));
    EXPECT_TRUE(lines[2].startsWith(u"1,1,2024-03-31T01:00:00Z,2024-03-31T03:00:00+02:00,"));
    EXPECT_TRUE(lines[3].startsWith(u"1,2,2024-03-31T02:00:00Z,2024-03-31T04:00:00+02:00,"));
}

// --monthly is twelve --date options for the 21st of every month, with the values in force.
TEST_F(ProcessTest, MonthlyIsTwelveDates) {
    const auto monthly = run({"--time", "1200", "--duration", "1", "--monthly", "2024"});
    std::vector<std::string> dates{"--time", "1200", "--duration", "1"};
    for (int month = 1; month <= 12; ++month) {
        dates.push_back("--date");
        dates.push_back((month < 10 ? "20240" : "2024") + std::to_string(month) + "21");
    }
    const auto twelve = run(dates);
    ASSERT_EQ(monthly.status, 0) << monthly.err;
    EXPECT_EQ(monthly.out, twelve.out);
    EXPECT_NE(monthly.out.find("\n12,1,2024-12-21T13:00:00Z,"), std::string::npos);
}

// The chart as a whole program writes it: the worked path's compass and hour labels are text,
// the hours follow --tz, and xmllint takes the file; the table is printed as well.
TEST_F(ProcessTest, ChartWithTableAndImage) {
    unsetenv("DISPLAY");
    const std::string svg = inDir("worked.SVG");
    const std::string png = inDir("worked.png");
    const std::string bmp = inDir("worked.bmp");
    auto o =
        run({"--lat", "48,25", "--lon", "16.33", "--time", "1000", "--interval", "1", "--duration",
             "1", "--date", "20050720", "--chart", svg, "--image", bmp, "--tz", "Europe/Vienna"});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_NE(o.out.find("2005-07-20T10:00:00Z,2005-07-20T12:00:00+02:00,"), std::string::npos);
    const QByteArray text = QByteArray::fromStdString(testing::FileText(svg));
    for (const char* label :
         {">N 0°<", ">SE 135°<", ">N 360°<", ">12<", ">13<", ">Hours: Europe/Vienna, UTC+02:00<"}) {
        EXPECT_TRUE(text.contains(label)) << label;
    }
    EXPECT_EQ(testing::XmllintComplaint(QString::fromStdString(svg)), QString());
    EXPECT_FALSE(testing::FileText(bmp).empty());

    o = run({"--monthly", "2024", "--above-horizon", "--chart-width", "800", "--quiet", "--chart",
             png});
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(QImage(QString::fromStdString(png)).width(), 800);
}

// The round chart with hour lines as a whole program writes it: in the --tz zone's standard
// time, or in apparent solar time while the table's time_local still follows --tz; xmllint
// takes both files.
TEST_F(ProcessTest, HourLinesInStandardAndSolarTime) {
    unsetenv("DISPLAY");
    const std::string svg = inDir("hours.svg");
    const std::vector<std::string> common{"--monthly",     "2024",         "--tz",
                                          "Europe/Vienna", "--projection", "stereographic",
                                          "--hour-lines",  "--chart",      svg};
    struct Case {
        std::vector<std::string> extra;
        const char* note;
    };
    for (const Case& c : {Case{{"--quiet"}, ">Hours: Europe/Vienna, standard time, UTC+01:00<"},
                          Case{{"--solar-time"}, ">Hours: apparent solar time<"}}) {
        std::vector<std::string> args = common;
        args.insert(args.end(), c.extra.begin(), c.extra.end());
        const auto o = run(args);
        ASSERT_EQ(o.status, 0) << o.err;
        EXPECT_EQ(o.err, "");
        const QByteArray text = QByteArray::fromStdString(testing::FileText(svg));
        EXPECT_TRUE(text.contains(c.note)) << c.note;
        EXPECT_TRUE(text.contains(">12<")) << "the noon line's label";
        EXPECT_EQ(testing::XmllintComplaint(QString::fromStdString(svg)), QString());
    }
    const auto o = run({"--date", "20240621", "--tz", "Europe/Vienna", "--solar-time"});
    EXPECT_NE(o.out.find("2024-06-21T12:00:00Z,2024-06-21T14:00:00+02:00,"), std::string::npos);
}

// An image path that is not a regular file: the image goes into it, as with cp, and the node
// stays what it was. A folder stays an error that names it.
class ImageIntoNodeTest : public ProcessTest {
protected:
    // What the window saves for today's path at the default place and width.
    std::string windowImage() const {
        return testing::DrawnByTheWindow(
                   {testing::PathInputs(u"16.33", u"48.25", u"20240621", u"0000", u"1", u"24")},
                   1024)
            .bmp.toStdString();
    }
    const std::vector<std::string> path_{"--date", "20240621", "--quiet"};
    std::vector<std::string> withImage(const std::string& image) const {
        std::vector<std::string> args = path_;
        args.push_back("--image=" + image);
        return args;
    }
};

TEST_F(ImageIntoNodeTest, StandardOutputThroughAPipe) {
    const auto o =
        testing::RunProcessIntoPipe(TAVRINO_PATH_PROGRAM, withImage("/dev/stdout"), inDir("piped"));
    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_TRUE(o.out == windowImage()) << o.out.size() << " bytes";
}

TEST_F(ImageIntoNodeTest, ANamedPipe) {
    const QString fifo = dir_.filePath(QStringLiteral("pipe.bmp"));
    ASSERT_EQ(testing::MakeNode(testing::Node::Fifo, fifo), std::nullopt);
    const testing::NodeIdentity before = testing::IdentityOf(fifo);
    testing::FifoReader reader(fifo);
    ASSERT_TRUE(reader.ok());
    std::string read;
    std::thread reading([&] { read = reader.readUntilTheWriterCloses(60).toStdString(); });
    const auto o = run(withImage(fifo.toStdString()));
    reading.join();

    ASSERT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_TRUE(read == windowImage()) << read.size() << " bytes";
    EXPECT_EQ(testing::IdentityOf(fifo), before);
}

TEST_F(ImageIntoNodeTest, TheNullDevice) {
    const QString null = dir_.filePath(QStringLiteral("null"));
    if (const auto why = testing::MakeNode(testing::Node::NullDevice, null)) {
        GTEST_SKIP() << why->toStdString();
    }
    const testing::NodeIdentity before = testing::IdentityOf(null);
    const auto o = run(withImage(null.toStdString()));
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_EQ(o.err, "");
    EXPECT_EQ(testing::IdentityOf(null), before);
}

TEST_F(ImageIntoNodeTest, AFolderIsAnErrorNamingIt) {
    const std::string folder = inDir("folder.bmp");
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("folder.bmp")));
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
