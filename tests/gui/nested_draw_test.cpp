// Ctrl+D held down during an animated drawing, in the real window: every press while a drawing
// waits starts another one nested inside it, on the same stack. Some thousands of them used to
// run the stack out and end the program; beyond the bound a press only beeps.

#include <algorithm>
#include <functional>
#include <memory>

#include <QCheckBox>
#include <QLineEdit>
#include <QTimer>

#include "main_window_fixture.h"

namespace tavrino::gui {
namespace {

using namespace testing;

// The real window's runtime, with its beeps counted.
class BeepCountingRuntime : public QtRuntime {
public:
    using QtRuntime::QtRuntime;
    void beep() override { ++beeps; }
    int beeps = 0;
};

TEST_F(MainWindowTest, HeldDownDrawNestsUpToTheBoundThenOnlyBeeps) {
    auto owned = std::make_unique<BeepCountingRuntime>(dir_.path());
    BeepCountingRuntime& runtime = *owned;
    MainWindow window(std::move(owned));
    QSignalSpy started(&window, &MainWindow::started);
    window.show();
    ASSERT_TRUE(started.wait(5000));
    window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
    // One disc and one half-second wait per drawing.
    child<QLineEdit>(&window, "TextDate")->setText(QStringLiteral("20240621"));
    child<QLineEdit>(&window, "TextInterval")->setText(QStringLiteral("2"));
    child<QLineEdit>(&window, "TextDuration")->setText(QStringLiteral("1"));
    child<QCheckBox>(&window, "CheckAnim")->setChecked(true);

    // Far more presses than the stack held before the bound: about 3,100 ended the program.
    constexpr int kPresses = 6000;
    int presses = 0;
    int deepest = 0;
    // Each press first asks for the next one, which then comes inside the wait of the drawing
    // this press starts. (A timer is never run again while its own handler runs, so every press
    // is a timer of its own.)
    std::function<void()> press = [&] {
        if (presses == kPresses) {
            return;
        }
        ++presses;
        deepest = std::max(deepest, window.form().drawingsUnderWay());
        QTimer::singleShot(0, &window, press);
        QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    };
    QTimer::singleShot(0, &window, press);
    ASSERT_TRUE(QTest::qWaitFor(
        [&] { return presses == kPresses && window.form().drawingsUnderWay() == 0; }, 20000))
        << presses << " presses, " << window.form().drawingsUnderWay() << " drawings under way";

    EXPECT_EQ(deepest, window::Form1::kMaxDrawingsUnderWay);
    EXPECT_GT(runtime.beeps, 0);
    EXPECT_LT(runtime.beeps, kPresses);
    EXPECT_EQ(runtime.mousePointer(), platform::Pointer::Default);
    EXPECT_GT(shownWhite(window), 0);

    // The window goes on: a Draw draws again, without a beep.
    child<QCheckBox>(&window, "CheckAnim")->setChecked(false);
    runtime.beeps = 0;
    QTest::keyClick(&window, Qt::Key_D, Qt::ControlModifier);
    EXPECT_EQ(runtime.beeps, 0);
    EXPECT_EQ(window.form().drawingsUnderWay(), 0);
}

}  // namespace
}  // namespace tavrino::gui
