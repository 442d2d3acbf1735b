// Start-up over hostile settings files, with the scripted runtime: the exact boxes, and a window
// that is usable afterwards.

#include <string>

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "fake_view.h"
#include "support/pixels.h"
#include "support/program_folder.h"
#include "support/startup_files.h"
#include "window/form1.h"

namespace tavrino::window {
namespace {

using testing::StartupFileCase;

using testing::WhitePixels;

// Starts Form1 once for each row of kStartupFiles, on a settings file holding that row's bytes,
// and checks what the user ends up with. The prompts must match the row's list in order, and the
// fields and picture sizes its values; then one drawing must either leave white pixels in both
// pictures or give the row's one box. The file is read back last, so a change made by start-up or
// drawing would show.
class StartupFilesTest : public testing::ProgramFolderTest,
                         public ::testing::WithParamInterface<StartupFileCase> {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        putIni(GetParam().bytes());
    }

    testing::FakeView view_;
    // Built before SetUp puts the settings file in place, so it is startUp that meets the row's
    // bytes. view_ is declared first because the form takes it in its constructor.
    Form1 form_{runtime_, view_};
};

TEST_P(StartupFilesTest, EndsInAUsableWindowWithTheRightBoxes) {
    const StartupFileCase& c = GetParam();
    form_.startUp();

    QStringList prompts;
    for (const auto& box : runtime_.boxes) {
        EXPECT_EQ(box.title, QStringLiteral("Error"));
        EXPECT_EQ(box.icon, platform::Icon::Critical);
        EXPECT_EQ(box.buttons, platform::Buttons::Ok);
        // The path differs between runs, so a fixed mark replaces it before comparing; the copy is
        // needed because replace changes its string in place.
        prompts << QString(box.prompt)
                       .replace(QDir::toNativeSeparators(iniPath()), QStringLiteral("<ini>"));
    }
    ASSERT_EQ(prompts.size(), c.prompts.size());
    for (qsizetype i = 0; i < prompts.size(); ++i) {
        EXPECT_TRUE(prompts[i] == c.prompts[i])
            << "box " << i << ":\n  " << testing::Shortened(prompts[i]) << "\nexpected:\n  "
            << testing::Shortened(c.prompts[i]);
    }
    EXPECT_EQ(runtime_.beeps, static_cast<int>(c.prompts.size()));

    EXPECT_EQ(form_.ImgWidth(), c.width);
    EXPECT_EQ(form_.panorama().Picture1.width(), c.width);
    EXPECT_EQ(form_.panorama().Picture1.height(), c.width / 2);
    EXPECT_EQ(view_.text(Field::TextLocationL), QString::fromLatin1(c.longitude));
    EXPECT_EQ(view_.text(Field::TextLocationB), QString::fromLatin1(c.latitude));
    EXPECT_EQ(view_.text(Field::TextDuration), QStringLiteral("24"));

    // The window goes on: a drawing draws, or says why it cannot.
    runtime_.boxes.clear();
    form_.drawGraph();
    if (*c.drawPrompt == '\0') {
        EXPECT_TRUE(runtime_.boxes.empty());
        EXPECT_GT(WhitePixels(form_.panorama().Picture2), 0);
        EXPECT_GT(WhitePixels(form_.panorama().Picture1), 0);
    } else {
        ASSERT_EQ(runtime_.boxes.size(), 1u);
        EXPECT_EQ(runtime_.boxes[0].prompt, QString::fromLatin1(c.drawPrompt));
    }
    // The file is only read.
    QFile file(iniPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), c.bytes());
}

// The row's name becomes the end of the test's name, so names must be unique and hold only
// letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, StartupFilesTest, ::testing::ValuesIn(testing::kStartupFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::window
