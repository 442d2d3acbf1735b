// Start-up over hostile settings files in the real window: every box it shows is answered, the
// window comes up and draws. A box too large to lay out would keep start-up from ever ending.

#include <string>

#include <gtest/gtest.h>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>

#include "main_window_fixture.h"
#include "support/startup_files.h"

namespace tavrino::gui {
namespace {

using namespace testing;

using testing::StartupFileCase;

class StartupFilesWindowTest : public MainWindowTest,
                               public ::testing::WithParamInterface<StartupFileCase> {};

TEST_P(StartupFilesWindowTest, ComesUpAndDraws) {
    const StartupFileCase& c = GetParam();
    testing::Put(dir_.path() + QStringLiteral("/Tavrino.INI"), c.bytes());
    // Answers every box as it comes, for as long as the test runs.
    int answered = 0;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, &answering, [&answered] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            ++answered;
            box->accept();
        }
    });
    answering.start(10);

    auto window = startWindow();
    EXPECT_EQ(answered, static_cast<int>(c.prompts.size()));
    EXPECT_EQ(window->form().ImgWidth(), c.width);
    EXPECT_EQ(window->text(window::Field::TextLocationL), QString::fromLatin1(c.longitude));

    answered = 0;
    QTest::mouseClick(child<QPushButton>(window.get(), "CommandDraw"), Qt::LeftButton);
    if (*c.drawPrompt == '\0') {
        EXPECT_EQ(answered, 0);
        EXPECT_GT(shownWhite(*window), 0);
    } else {
        EXPECT_EQ(answered, 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Table, StartupFilesWindowTest, ::testing::ValuesIn(testing::kStartupFiles),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::gui
