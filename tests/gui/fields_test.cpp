// The window's text boxes hold one line, and show their text from its start when not being
// edited. Pasted through the real clipboard with Ctrl+V, as a user pastes.

#include <ostream>
#include <string>

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLineEdit>
#include <QMessageBox>
#include <QTimer>

#include "main_window_fixture.h"

namespace tavrino::gui {
namespace {

using namespace testing;

// Puts text on the system's clipboard; false when this platform keeps none.
bool PutOnClipboard(const QString& text) {
    QGuiApplication::clipboard()->setText(text);
    return QGuiApplication::clipboard()->text() == text;
}

struct PasteCase {
    const char* name;
    const char* before;  // the field's text
    int cursor;          // where the paste goes; -1: over the whole text, selected
    const char* pasted;
    const char* after;
};

void PrintTo(const PasteCase& c, std::ostream* out) {
    *out << c.name;
}

class PasteTest : public MainWindowTest, public ::testing::WithParamInterface<PasteCase> {};

TEST_P(PasteTest, KeepsTheFirstLineOnly) {
    const PasteCase& c = GetParam();
    auto window = startWindow();
    if (!PutOnClipboard(QString::fromLatin1(c.pasted))) {
        GTEST_SKIP() << "no clipboard on this platform";
    }
    for (const char* name : {"TextLocationL", "TextDate", "TextDuration"}) {
        SCOPED_TRACE(name);
        auto* edit = child<QLineEdit>(window.get(), name);
        ASSERT_NE(edit, nullptr);
        edit->setFocus();
        edit->setText(QString::fromLatin1(c.before));
        if (c.cursor < 0) {
            edit->selectAll();
        } else {
            edit->setCursorPosition(c.cursor);
        }
        QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);
        EXPECT_EQ(edit->text(), QString::fromLatin1(c.after));
    }
}

const PasteCase kPastes[] = {
    {"KeysAfterTheValue", "48.25", -1, "16.33\r\nImgWidth = 100\r\nx", "16.33"},
    {"TwoSpreadsheetCells", "48.25", -1, "16.33\n48.25", "16.33"},
    {"LoneCr", "48.25", -1, "16.33\r48.25", "16.33"},
    {"TrailingLineEnd", "48.25", -1, "16.33\r\n", "16.33"},
    {"IntoTheMiddle", "1625", 2, "33\r\n99", "163325"},
    {"OnlyALineEnd", "16", 2, "\n", "16"},
    {"OneLineStaysWhole", "", 0, "16.33", "16.33"},
};
INSTANTIATE_TEST_SUITE_P(Table, PasteTest, ::testing::ValuesIn(kPastes),
                         [](const auto& info) { return std::string(info.param.name); });

// The pasted keys never reach the settings file.
TEST_F(MainWindowTest, PastedLineBreaksNeverReachTheSettingsFile) {
    auto window = startWindow();
    if (!PutOnClipboard(QStringLiteral("9.5\r\nImgWidth = 100\r\nx"))) {
        GTEST_SKIP() << "no clipboard on this platform";
    }
    auto* edit = child<QLineEdit>(window.get(), "TextLocationL");
    edit->setFocus();
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_V, Qt::ControlModifier);

    // Yes to the question, OK to any other box, each one noted.
    QStringList prompts;
    QTimer answering;
    QObject::connect(&answering, &QTimer::timeout, &answering, [&prompts] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            prompts << box->text();
            QAbstractButton* yes = box->button(QMessageBox::Yes);
            (yes != nullptr ? yes : box->button(QMessageBox::Ok))->click();
        }
    });
    answering.start(10);
    action(window.get(), "mFSaveOptions")->trigger();

    ASSERT_EQ(prompts.size(), 1) << prompts.join(u'|').toStdString();
    EXPECT_TRUE(prompts[0].startsWith(QStringLiteral("Are you sure")));
    EXPECT_EQ(testing::BytesOf(dir_.path() + QStringLiteral("/Tavrino.INI")),
              "ImgWidth = 1024\r\nLocationL = 9.5\r\nLocationB = 48.25\r\n");
}

// A 49-pixel field narrower than its text: its start, with the sign, shows once it is left.
TEST_F(MainWindowTest, FieldsShowTheirStartWhenNotEdited) {
    auto window = startWindow();
    auto* edit = child<QLineEdit>(window.get(), "TextLocationL");
    const QString longitude = QStringLiteral("-122.4194");
    ASSERT_GT(edit->fontMetrics().horizontalAdvance(longitude), edit->width())
        << "the text fits the field: nothing to show";

    // Set by a command (start-up, or a drawing's write-back) while the field is not edited.
    window->setText(window::Field::TextLocationL, longitude);
    EXPECT_EQ(edit->cursorPosition(), 0);

    // Edited at its end, then left with Tab: from its start again.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    EXPECT_EQ(edit->cursorPosition(), longitude.size());
    QTest::keyClick(edit, Qt::Key_Tab);
    EXPECT_FALSE(edit->hasFocus());
    EXPECT_EQ(edit->cursorPosition(), 0);
    EXPECT_EQ(edit->text(), longitude);

    // Written back while it is edited: the cursor stays where the editing goes on.
    edit->setFocus();
    QTest::keyClick(edit, Qt::Key_End);
    window->setText(window::Field::TextLocationL, QStringLiteral("-122.41945"));
    EXPECT_EQ(edit->cursorPosition(), 10);
}

}  // namespace
}  // namespace tavrino::gui
