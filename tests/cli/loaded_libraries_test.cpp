// What a tavrino-path run brings in: Qt Gui only for a run that draws (an image or a chart), Qt
// SVG only for an SVG chart, Exiv2 and libarchive only for a photo or a landscape, as the dynamic
// loader reports (LD_DEBUG=libs) about the real process.
// And a drawing module that cannot be found fails that output alone, with a message.

#include <cstdlib>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

#include "process.h"

namespace tavrino::cli {
namespace {

using testing::RunProcess;

struct RunCase {
    const char* name;
    std::vector<std::string> args;  // files named here are made in the test's folder
    bool gui;
    bool svg;
};

void PrintTo(const RunCase& c, std::ostream* out) {
    *out << c.name;
}

class LoadedLibrariesTest : public ::testing::TestWithParam<RunCase> {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    std::string inDir(const std::string& name) const {
        return QFile::encodeName(dir_.path()).toStdString() + "/" + name;
    }
    // The loader's report goes to standard error, beside the program's own lines.
    testing::ProcessOutcome runReporting(const std::vector<std::string>& args) {
        ::setenv("LD_DEBUG", "libs", 1);
        testing::ProcessOutcome o = RunProcess(TAVRINO_PATH_PROGRAM, args, inDir("run"));
        ::unsetenv("LD_DEBUG");
        return o;
    }
    QTemporaryDir dir_;
};

TEST_P(LoadedLibrariesTest, LoadsTheGraphicsLibrariesOnlyForADrawing) {
    const RunCase& c = GetParam();
    std::vector<std::string> args;
    for (const std::string& a : c.args) {
        args.push_back(a.find('.') != std::string::npos && a[0] != '-' ? inDir(a) : a);
    }
    const testing::ProcessOutcome o = runReporting(args);
    ASSERT_EQ(o.status, 0) << o.err.substr(o.err.size() > 2000 ? o.err.size() - 2000 : 0);
    // The loader names every library it initialises: the first one proves the report is there.
    ASSERT_NE(o.err.find("calling init: "), std::string::npos) << "no report from the loader";
    ASSERT_NE(o.err.find("libQt6Core.so"), std::string::npos);
    EXPECT_EQ(o.err.find("libQt6Gui.so") != std::string::npos, c.gui);
    EXPECT_EQ(o.err.find("libQt6Svg.so") != std::string::npos, c.svg);
    // The photo and landscape readers' libraries belong to the pictures module alone.
    EXPECT_EQ(o.err.find("libexiv2.so"), std::string::npos);
    EXPECT_EQ(o.err.find("libarchive.so"), std::string::npos);
    for (const std::string& a : c.args) {
        if (a.find('.') != std::string::npos && a[0] != '-') {
            EXPECT_GT(QFileInfo(QFile::decodeName(inDir(a).c_str())).size(), 0) << a;
        }
    }
}

const RunCase kRuns[] = {
    {"Help", {"--help"}, false, false},
    {"Version", {"--version"}, false, false},
    {"Table", {"--date", "20240621"}, false, false},
    {"Events", {"--date", "20240621", "--events"}, false, false},
    {"Image", {"--date", "20240621", "--quiet", "--image", "sky.bmp"}, true, false},
    {"PngChart", {"--date", "20240621", "--quiet", "--chart", "sky.png"}, true, false},
    {"ImageAndPngChart",
     {"--date", "20240621", "--image", "sky.bmp", "--chart", "sky.png"},
     true,
     false},
    {"SvgChart", {"--date", "20240621", "--quiet", "--chart", "sky.svg"}, true, true},
    {"SvgChartAndImage",
     {"--date", "20240621", "--quiet", "--chart", "sky.svg", "--image", "sky.bmp"},
     true,
     true},
};
INSTANTIATE_TEST_SUITE_P(Table, LoadedLibrariesTest, ::testing::ValuesIn(kRuns),
                         [](const auto& info) { return std::string(info.param.name); });

// A text skyline is read by the program itself; a photo brings the pictures module, and with it
// Qt Gui and the readers' libraries, for that run alone.
TEST_F(LoadedLibrariesTest, ThePicturesModuleLoadsOnlyForAPicture) {
    QFile text(QFile::decodeName(inDir("hills.txt").c_str()));
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("0 5\n180 10\n");
    text.close();
    QImage photo(360, 180, QImage::Format_ARGB32);
    photo.fill(Qt::transparent);
    ASSERT_TRUE(photo.save(QFile::decodeName(inDir("photo.png").c_str())));

    const std::vector<std::string> sunHours = {"--sun-hours", "--date", "20240621", "--horizon"};
    std::vector<std::string> args = sunHours;
    args.push_back(inDir("hills.txt"));
    testing::ProcessOutcome o = runReporting(args);
    ASSERT_EQ(o.status, 0) << o.err.substr(o.err.size() > 2000 ? o.err.size() - 2000 : 0);
    EXPECT_EQ(o.err.find("libQt6Gui.so"), std::string::npos);
    EXPECT_EQ(o.err.find("tavrino-path-pictures.so"), std::string::npos);
    EXPECT_EQ(o.err.find("libexiv2.so"), std::string::npos);
    EXPECT_EQ(o.err.find("libarchive.so"), std::string::npos);

    args = sunHours;
    args.insert(args.end(), {inDir("photo.png"), "--heading", "0"});
    o = runReporting(args);
    ASSERT_EQ(o.status, 0) << o.err.substr(o.err.size() > 2000 ? o.err.size() - 2000 : 0);
    EXPECT_NE(o.err.find("tavrino-path-pictures.so"), std::string::npos);
    EXPECT_NE(o.err.find("libQt6Gui.so"), std::string::npos);
    EXPECT_NE(o.err.find("libexiv2.so"), std::string::npos);
    EXPECT_NE(o.err.find("libarchive.so"), std::string::npos);
}

// The program alone, copied where no module lies beside it or in its library folder: a run that
// draws says which file it could not write and why; the table and --help do not notice.
TEST(DrawingModule, MissingFailsTheDrawingAlone) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString program = dir.filePath(QStringLiteral("tavrino-path"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TAVRINO_PATH_PROGRAM), program));
    const std::string run = QFile::encodeName(program).toStdString();
    const std::string image =
        QFile::encodeName(dir.filePath(QStringLiteral("sky.bmp"))).toStdString();

    testing::ProcessOutcome o = RunProcess(run, {"--date", "20240621", "--image", image}, run);
    EXPECT_EQ(o.status, 1);
    EXPECT_EQ(o.out, "");
    EXPECT_EQ(o.err.rfind("tavrino-path: Cannot write " + image + ": ", 0), 0u) << o.err;
    EXPECT_NE(o.err.find("tavrino-path-drawing.so could not be loaded"), std::string::npos)
        << o.err;
    EXPECT_FALSE(QFileInfo::exists(dir.filePath(QStringLiteral("sky.bmp"))));

    o = RunProcess(run, {"--date", "20240621", "--chart", "x.svg"}, run);
    EXPECT_EQ(o.status, 1);
    EXPECT_NE(o.err.find("tavrino-path-drawing-svg.so could not be loaded"), std::string::npos)
        << o.err;

    o = RunProcess(run, {"--date", "20240621"}, run);
    EXPECT_EQ(o.status, 0) << o.err;
    EXPECT_NE(o.out.find("2024"), std::string::npos);
    EXPECT_EQ(RunProcess(run, {"--help"}, run).status, 0);
}

}  // namespace
}  // namespace tavrino::cli
