/*
 * Drives a started main window the way a user would and checks what it then shows: controls,
 * menus, tab order, drawing, boxes, the first start and the cost of waiting. Cases get their
 * window from startWindow, which returns after the started signal and a wait for activation, so
 * that key clicks and focus reach an active window. Widgets and actions are looked up by object
 * name, which makes those names part of what is tested. Where a box is expected, AnswerNextModal
 * is set up before the step that opens it, because a modal box holds up that step until it is
 * closed.
 */
#include <cstdio>

#include "main_window_fixture.h"

#include <sys/resource.h>

#include <gtest/gtest.h>
#include <QAction>
#include <QCheckBox>
#include <QDialog>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "support/modal.h"
#include "window/form1.h"

namespace tavrino::gui {
namespace {

using namespace testing;

using testing::AnswerNextModal;

TEST_F(MainWindowTest, WindowIsFixedCentredAndCarriesEveryControl) {
    auto window = startWindow();
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Tavrino"));
    EXPECT_FALSE(window->windowIcon().isNull());
    // Painted when asked for, at the size asked for: the sun's pale core at the centre, the
    // corners all but clear around the rounded square.
    for (int side : {16, 48, 128}) {
        // Integer arithmetic puts the sampled row a little above the middle: 6 of 16, 20 of 48 and
        // 53 of 128.
        const QImage icon = window->windowIcon().pixmap(side, side).toImage();
        ASSERT_EQ(icon.size(), QSize(side, side));
        EXPECT_EQ(icon.pixel(side / 2, side * 42 / 100), qRgb(255, 244, 200)) << side;
        // Below 128 means less than half opaque, which leaves room for a softened edge at the
        // smallest size.
        EXPECT_LT(qAlpha(icon.pixel(0, 0)), 128) << side;
    }
    // A request far beyond the limit is answered with 1024 by 1024, so the icon has a largest size
    // although it is painted on demand.
    EXPECT_EQ(window->windowIcon().actualSize(QSize(50000, 50000)), QSize(1024, 1024));
    // The central widget is measured, not the window, so the height of the menu bar does not
    // count. The height is that of the frame's lower edge plus a margin: 320 + 65 + 8 = 393.
    EXPECT_EQ(window->centralWidget()->size(), QSize(618, 393));
    // Equal minimum and maximum sizes are what keep the user from resizing the window.
    EXPECT_EQ(window->minimumSize(), window->maximumSize());
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);

    // Geometry is relative to the parent widget. That is why the fields stand at y 16 or 40
    // although Frame1 itself starts at 320.
    struct Control {
        const char* name;
        QRect geometry;  // an empty size: fits its caption
        const char* caption;
        const char* tip;
    };
    const Control controls[] = {
        {"Picture2", {8, 8, 600, 300}, "", "reduced size image"},
        {"Frame1", {8, 320, 601, 65}, "", ""},
        {"TextLocationL", {64, 16, 49, 19}, "", "location longitude (decimal, E=+)"},
        {"TextLocationB", {64, 40, 49, 19}, "", "location latitude (decimal, N=+)"},
        {"TextDate", {168, 16, 65, 19}, "", "date (jjjjmmdd)"},
        {"TextTime", {168, 40, 65, 19}, "", "starttime UT (hhmm)"},
        {"TextInterval", {304, 16, 49, 19}, "", "interval in hours (decimal)"},
        {"TextDuration", {304, 40, 49, 19}, "", "duration in hours (decimal)"},
        {"CheckAnim", {376, 16, 73, 17}, "Animated", "animated drawing"},
        {"CommandDraw", {480, 16, 113, 27}, "Draw!", "draw the graph"},
    };
    for (const Control& c : controls) {
        auto* widget = child<QWidget>(window.get(), c.name);
        ASSERT_NE(widget, nullptr);
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
        EXPECT_EQ(widget->toolTip(), QString::fromLatin1(c.tip)) << c.name;
        // Captions are compared for buttons only, here CheckAnim and CommandDraw. For the other
        // widgets the cast gives null and the caption in the table is not looked at.
        if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            EXPECT_EQ(button->text(), QString::fromLatin1(c.caption)) << c.name;
        }
    }
    // The lengths match the formats named in the tips: eight digits for jjjjmmdd, four for hhmm.
    EXPECT_EQ(child<QLineEdit>(window.get(), "TextDate")->maxLength(), 8);
    EXPECT_EQ(child<QLineEdit>(window.get(), "TextTime")->maxLength(), 4);
    EXPECT_FALSE(child<QCheckBox>(window.get(), "CheckAnim")->isChecked());
    // Right to left places the box to the right of its caption.
    EXPECT_EQ(child<QCheckBox>(window.get(), "CheckAnim")->layoutDirection(), Qt::RightToLeft);

    const struct {
        const char* name;
        QPoint pos;
        const char* caption;
        int fieldX;  // where the field beside it starts
    } labels[] = {
        {"Label3", {8, 16}, "Loc. Long.:", 64},  {"Label4", {8, 40}, "Loc. Lat.:", 64},
        {"Label6", {136, 16}, "Date:", 168},     {"Label5", {136, 40}, "Time:", 168},
        {"Label1", {256, 16}, "Interval:", 304}, {"Label2", {256, 40}, "Duration:", 304},
    };
    for (const auto& l : labels) {
        auto* label = child<QLabel>(window.get(), l.name);
        ASSERT_NE(label, nullptr);
        EXPECT_EQ(label->text(), QString::fromLatin1(l.caption));
        EXPECT_EQ(label->x(), l.pos.x()) << l.name;
        // The column must be exact, but the row may differ by up to 3 pixels either way.
        EXPECT_NEAR(label->y(), l.pos.y(), 3) << l.name;
        EXPECT_TRUE(label->toolTip().isEmpty());
        // The caption fits beside its field.
        EXPECT_LE(label->x() + label->sizeHint().width(), l.fieldX) << l.name;
    }
}

TEST_F(MainWindowTest, MenusHaveTheirCaptionsSeparatorsAndShortcuts) {
    auto window = startWindow();
    // An empty QKeySequence is checked too: such an item must have no shortcut. The ampersands
    // belong to the expected text, since they mark the access keys.
    const struct {
        const char* name;
        const char* caption;
        QKeySequence shortcut;
    } items[] = {
        {"mFNew", "&New ...", QKeySequence(Qt::CTRL | Qt::Key_N)},
        {"mFDraw", "&Draw the graph", QKeySequence(Qt::CTRL | Qt::Key_D)},
        {"mFSave", "Save Image &As ...", QKeySequence(Qt::CTRL | Qt::Key_S)},
        {"mFSaveOptions", "&Save Options ...", QKeySequence()},
        {"mFExit", "E&xit", QKeySequence()},
        {"mVGrid", "&Grid and Labels", QKeySequence(Qt::CTRL | Qt::Key_G)},
        {"mHAbout", "&About", QKeySequence(Qt::SHIFT | Qt::Key_F1)},
    };
    for (const auto& item : items) {
        QAction* a = action(window.get(), item.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text(), QString::fromLatin1(item.caption));
        EXPECT_EQ(a->shortcut(), item.shortcut) << item.name;
    }
    const auto menus = window->menuBar()->actions();
    // Stops the case here if the count is wrong, because the lines below index the list up to 2.
    ASSERT_EQ(menus.size(), 3);
    EXPECT_EQ(menus[0]->text(), QStringLiteral("&File"));
    EXPECT_EQ(menus[1]->text(), QStringLiteral("&View"));
    EXPECT_EQ(menus[2]->text(), QStringLiteral("&Help"));
    QStringList file;
    // Separators become "-", so that one comparison covers the items, their order and the places
    // of the separators.
    for (QAction* a : menus[0]->menu()->actions()) {
        file << (a->isSeparator() ? QStringLiteral("-") : a->objectName());
    }
    EXPECT_EQ(file,
              (QStringList{"mFNew", "mFDraw", "mFSave", "-", "mFSaveOptions", "-", "mFExit"}));
}

TEST_F(MainWindowTest, TabMovesThroughTheFieldsColumnByColumn) {
    auto window = startWindow();
    // Each column runs from top to bottom before the next begins: longitude, latitude, then date,
    // time. The picture comes first, so it must accept focus as well.
    const char* order[] = {"Picture2",     "TextLocationL", "TextLocationB",
                           "TextDate",     "TextTime",      "TextInterval",
                           "TextDuration", "CheckAnim",     "CommandDraw"};
    child<QWidget>(window.get(), order[0])->setFocus();
    for (std::size_t i = 1; i < std::size(order); ++i) {
        // The key goes to whichever widget has the focus now, so each round goes on from where the
        // last one ended. The null check below also protects the next round.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        EXPECT_EQ(QApplication::focusWidget()->objectName(), QString::fromLatin1(order[i]));
    }
}

// The button, the menu item and Ctrl+D all run the same drawing.
class DrawWaysTest : public MainWindowTest, public ::testing::WithParamInterface<int> {};

TEST_P(DrawWaysTest, DrawsThePath) {
    auto window = startWindow();
    child<QLineEdit>(window.get(), "TextDate")->setText(QStringLiteral("20240621"));
    // Typed with a decimal comma on purpose: the drawing is expected to write the value back with
    // a point, as checked at the end.
    child<QLineEdit>(window.get(), "TextLocationB")->setText(QStringLiteral("48,25"));
    // The picture must start without white pixels, or the count after the drawing would prove
    // nothing.
    ASSERT_EQ(shownWhite(*window), 0);
    // The parameter picks the way: 0 the button, 1 the menu item, 2 the shortcut. A new value
    // needs a case here, otherwise nothing is drawn and the check for white pixels fails.
    switch (GetParam()) {
        case 0:
            QTest::mouseClick(child<QPushButton>(window.get(), "CommandDraw"), Qt::LeftButton);
            break;
        case 1:
            action(window.get(), "mFDraw")->trigger();
            break;
        case 2:
            QTest::keyClick(window.get(), Qt::Key_D, Qt::ControlModifier);
            break;
    }
    // Checked without waiting: with the animation off, the drawing is expected to be complete when
    // the click, trigger or key press returns.
    EXPECT_GT(shownWhite(*window), 0);
    EXPECT_EQ(child<QLineEdit>(window.get(), "TextLocationB")->text(), QStringLiteral("48.25"));
    // The pointer must be back to normal both in the runtime's own record and on the real window.
    EXPECT_EQ(window->runtime().mousePointer(), platform::Pointer::Default);
    EXPECT_EQ(window->cursor().shape(), Qt::ArrowCursor);
}
INSTANTIATE_TEST_SUITE_P(ButtonMenuShortcut, DrawWaysTest, ::testing::Values(0, 1, 2));

TEST_F(MainWindowTest, ShortcutsOpenTheirBoxes) {
    auto window = startWindow();
    const struct {
        QKeyCombination key;
        const char* title;
    } keys[] = {
        {Qt::CTRL | Qt::Key_N, "New"},
        {Qt::SHIFT | Qt::Key_F1, "About"},
        {Qt::CTRL | Qt::Key_S, ""},  // the save dialog
    };
    for (const auto& k : keys) {
        // The box of the previous round took the activation away, and a shortcut works only in an
        // active window.
        window->activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(window.get()));
        // A marker that no box sets, so that a box with an empty title can be told from no box at
        // all.
        QString seen = QStringLiteral("<none>");
        const auto answering = AnswerNextModal([&seen](QWidget* modal) {
            seen = modal->windowTitle();
            if (auto* dialog = qobject_cast<QDialog*>(modal)) {
                dialog->reject();
            } else {
                modal->close();
            }
        });
        QTest::keyClick(window.get(), k.key.key(), k.key.keyboardModifiers());
        // An empty title in the table accepts any box, as long as one came up.
        if (*k.title) {
            EXPECT_EQ(seen, QString::fromLatin1(k.title));
        } else {
            EXPECT_NE(seen, QStringLiteral("<none>"));
        }
    }
    EXPECT_EQ(window->form().ImgWidth(), 1024);  // New was cancelled
}

TEST_F(MainWindowTest, FirstStartWithoutSettingsShowsTheMessageAndFillsTheFields) {
    // SetUp has already written the settings file, so it is removed to get a start without one.
    QFile::remove(dir_.path() + QStringLiteral("/Tavrino.INI"));
    QString prompt;
    // Set up before startWindow, because the message comes up while the window is starting.
    const auto answering = AnswerNextModal([&prompt](QWidget* modal) {
        if (auto* box = qobject_cast<QMessageBox*>(modal)) {
            prompt = box->text();
            box->accept();
        }
    });
    auto window = startWindow();
    EXPECT_EQ(prompt, QStringLiteral("INI not found. INI was created!"));
    EXPECT_EQ(QFile(dir_.path() + QStringLiteral("/Tavrino.INI")).size(), 55);
    EXPECT_EQ(child<QLineEdit>(window.get(), "TextLocationL")->text(), QStringLiteral("16.33"));
    EXPECT_EQ(child<QLineEdit>(window.get(), "TextTime")->text(), QStringLiteral("0000"));
    EXPECT_EQ(child<QLineEdit>(window.get(), "TextDate")->text(),
              QDate::currentDate().toString(QStringLiteral("yyyyMMdd")));
}

TEST_F(MainWindowTest, WaitingASecondCostsLittleProcessorTime) {
    auto window = startWindow();
    // Processor time is read outside the two clock readings, so that it covers the whole wait.
    const double before = CpuSeconds();
    const double start = window->runtime().monotonicSeconds();
    window->runtime().pumpEvents(std::chrono::milliseconds(1000));
    const double waited = window->runtime().monotonicSeconds() - start;
    const double used = CpuSeconds() - before;
    // The wait must really have lasted, since a wait that returned early would also use little
    // processor time.
    EXPECT_GE(waited, 0.99);
    EXPECT_LT(used, 0.1) << "the wait spins instead of sleeping";
    // Scaled to one second of waiting, so that runs can be compared: 0.05 s used over 1.25 s
    // waited gives 40.
    RecordProperty("processor_ms_per_second_waited", static_cast<int>(used * 1000 / waited));
    std::printf("processor time of a one-second wait: %.2f ms\n", used * 1000);
}

}  // namespace
}  // namespace tavrino::gui
