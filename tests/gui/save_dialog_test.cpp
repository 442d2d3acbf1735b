/*
 * Checks how a bar-separated filter text becomes Qt name filters, and what the save dialog is set
 * to and returns. The filter cases come from a table and need no dialog. ShowSaveDialog does not
 * return until its dialog is closed, so the dialog cases first queue a handler with
 * WhenTheDialogShows, which then inspects and closes the dialog from within.
 */
#include "gui/save_dialog.h"

#include <functional>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QTemporaryDir>
#include <QTimer>

namespace tavrino::gui {
namespace {

// The name becomes part of the test's name, so it may hold only letters, digits and underscores
// and must be unique in the table.
struct FilterCase {
    const char* name;
    const char16_t* filter;
    std::vector<std::u16string> expected;
};

// Descriptions and patterns alternate. A pattern is appended in brackets unless the description
// already names it, and *.* becomes *, so "Alle|*.*|" gives "Alle (*)".
const FilterCase kFilters[] = {
    {"TheSaveCommandsFilter",
     u"Alle Dateien (*.*)|*.*|Bilder (*.bmp)|*.bmp|",
     {u"Alle Dateien (*)", u"Bilder (*.bmp)"}},
    {"WithoutTheLastBar", u"Bilder (*.bmp)|*.bmp", {u"Bilder (*.bmp)"}},
    {"DescriptionWithoutItsPattern", u"Bilder|*.bmp|", {u"Bilder (*.bmp)"}},
    {"DescriptionNamingAnotherPattern", u"Bilder (*.bmp)|*.dib|", {u"Bilder (*.bmp) (*.dib)"}},
    {"EveryFileWithoutItsPattern", u"Alle|*.*|", {u"Alle (*)"}},
    {"EmptyPairIsSkipped", u"||Bilder|*.bmp|", {u"Bilder (*.bmp)"}},
    {"DescriptionWithoutPatternIsDropped", u"Bilder (*.bmp)|*.bmp|Rest", {u"Bilder (*.bmp)"}},
    {"Empty", u"", {}},
};

class NameFiltersTest : public ::testing::TestWithParam<FilterCase> {};

TEST_P(NameFiltersTest, FromBarSeparatedPairs) {
    QStringList expected;
    for (const std::u16string& f : GetParam().expected) {
        expected.append(QString::fromStdU16String(f));
    }
    const QStringList got = NameFiltersFrom(QString::fromUtf16(GetParam().filter));
    // Joined into one text, so that a failure prints both lists in full.
    EXPECT_EQ(got.join(u'\n').toStdString(), expected.join(u'\n').toStdString());
}

INSTANTIATE_TEST_SUITE_P(Table, NameFiltersTest, ::testing::ValuesIn(kFilters),
                         [](const auto& info) { return std::string(info.param.name); });

// Runs handle on the dialog once it is up, from inside its own event loop.
void WhenTheDialogShows(const std::function<void(QFileDialog&)>& handle) {
    // The handler is copied into the timer, because the function object passed in may be gone by
    // the time the timer fires.
    QTimer::singleShot(0, qApp, [handle] {
        if (auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget())) {
            handle(*dialog);
        } else {
            // No file dialog is up yet, so try again on a later pass of the event loop.
            WhenTheDialogShows(handle);
        }
    });
}

class SaveDialogTest : public ::testing::Test {
protected:
    platform::SaveDialogRequest request() const {
        platform::SaveDialogRequest r;
        r.InitDir = dir_.path();
        r.Filter = QStringLiteral("Alle Dateien (*.*)|*.*|Bilder (*.bmp)|*.bmp|");
        // Counted from 1: 2 selects the second pair, "Bilder (*.bmp)".
        r.FilterIndex = 2;
        return r;
    }

    QTemporaryDir dir_;
};

// The program asks its own question after adding ".BMP", so the dialog must not ask one and must
// give the name as typed, without an ending of its own.
TEST_F(SaveDialogTest, GivesAnExistingFileAsTypedWithoutAskingAndPreselectsTheFilter) {
    const QString existing = dir_.filePath(QStringLiteral("sky"));
    QFile file(existing);
    // The file must exist, or there would be no overwriting to ask about.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    bool shown = false;
    WhenTheDialogShows([&](QFileDialog& dialog) {
        shown = true;
        EXPECT_EQ(dialog.acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(dialog.testOption(QFileDialog::DontConfirmOverwrite));
        EXPECT_EQ(dialog.nameFilters(), (QStringList{"Alle Dateien (*)", "Bilder (*.bmp)"}));
        EXPECT_EQ(dialog.selectedNameFilter(), u"Bilder (*.bmp)");
        EXPECT_EQ(dialog.directory().absolutePath(), dir_.path());
        if (!dialog.testOption(QFileDialog::DontConfirmOverwrite)) {
            dialog.reject();  // accepting would wait for an answer that never comes
            return;
        }
        dialog.selectFile(existing);
        static_cast<QDialog&>(dialog).accept();  // public there, and virtual
    });

    EXPECT_EQ(ShowSaveDialog(nullptr, request()), existing);
    // The checks inside the handler count only if it ran.
    EXPECT_TRUE(shown);
}

TEST_F(SaveDialogTest, CancelledGivesTheEmptyText) {
    WhenTheDialogShows([](QFileDialog& dialog) { dialog.reject(); });

    // A null and an empty QString compare equal, so either would pass.
    EXPECT_EQ(ShowSaveDialog(nullptr, request()), QString());
}

}  // namespace
}  // namespace tavrino::gui
