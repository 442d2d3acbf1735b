// Each case ends the program's event loops for good, so each runs in a process of its own.

#include <QCheckBox>
#include <QEventLoop>
#include <QLineEdit>
#include <QPushButton>

#include "main_window_fixture.h"

namespace tavrino::gui {
namespace {

using namespace testing;

// An animated drawing is ended by Exit or by the close box during its wait: the event loops
// unwind, no further disc is drawn, and nothing touches a destroyed window.
class EndDuringWaitTest : public MainWindowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(EndDuringWaitTest, StopsTheDrawingAtOnce) {
    const bool byCloseBox = GetParam();
    auto window = startWindow();
    child<QLineEdit>(window.get(), "TextDate")->setText(QStringLiteral("20240621"));
    child<QCheckBox>(window.get(), "CheckAnim")->setChecked(true);
    int whiteAtEnd = -1;
    QTimer::singleShot(0, window.get(),
                       [&] { child<QPushButton>(window.get(), "CommandDraw")->click(); });
    // Inside the first wait (after the first disc, before the second).
    QTimer::singleShot(250, window.get(), [&] {
        whiteAtEnd = shownWhite(*window);
        if (byCloseBox) {
            window->close();
        } else {
            action(window.get(), "mFExit")->trigger();
        }
    });
    QEventLoop loop;
    loop.exec();  // left when the program ends
    EXPECT_TRUE(window->runtime().isEnding());
    EXPECT_GT(whiteAtEnd, 0);
    EXPECT_EQ(shownWhite(*window), whiteAtEnd);  // nothing drawn after the end
    EXPECT_EQ(window->runtime().mousePointer(), platform::Pointer::Default);
}
INSTANTIATE_TEST_SUITE_P(ExitOrClose, EndDuringWaitTest, ::testing::Values(false, true));

}  // namespace
}  // namespace tavrino::gui
