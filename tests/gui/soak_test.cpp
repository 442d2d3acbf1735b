// A long session in one process: 1,000 drawings, each followed by a New image, with a save of
// the image and of the options now and then, in the real window (offscreen). Memory stays flat
// once the first hundred have warmed everything up, and no file handle or temporary file is
// left behind.

#include <dirent.h>
#include <unistd.h>

#include <cstdio>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include <QDir>
#include <QLineEdit>
#include <QPushButton>

#include "main_window_fixture.h"
#include "support/files.h"

#if defined(__SANITIZE_ADDRESS__)
#define TAVRINO_ADDRESS_SANITIZER 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define TAVRINO_ADDRESS_SANITIZER 1
#endif
#endif

namespace tavrino::gui {
namespace {

using namespace testing;

// Resident memory of this process, in kilobytes.
long ResidentKb() {
    long pages = 0;
    long resident = 0;
    if (FILE* statm = std::fopen("/proc/self/statm", "r")) {
        if (std::fscanf(statm, "%ld %ld", &pages, &resident) != 2) {
            resident = 0;
        }
        std::fclose(statm);
    }
    return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// Open file descriptors of this process.
int OpenFiles() {
    int count = 0;
    if (DIR* fds = opendir("/proc/self/fd")) {
        while (const dirent* entry = readdir(fds)) {
            count += entry->d_name[0] != '.';
        }
        closedir(fds);
    }
    return count - 1;  // the listing's own
}

// The real window with the user's answers given at once: the width for New, the file for Save
// image, and Yes for the questions.
class SoakRuntime : public QtRuntime {
public:
    using QtRuntime::QtRuntime;
    QString width;
    QString saveAs;
    int boxes = 0;

    QString inputBox(const QString&, const QString&, const QString&) override { return width; }
    QString showSave(const platform::SaveDialogRequest&) override { return saveAs; }
    platform::Answer messageBox(const QString&, platform::Icon, platform::Buttons,
                                const QString&) override {
        ++boxes;
        return platform::Answer::Yes;
    }
};

using testing::EntriesOf;

struct Sample {
    int after;
    long residentKb;
    int openFiles;
};

TEST_F(MainWindowTest, ThousandDrawingsAndClearingsLeaveMemoryFlatAndNothingOpen) {
    QTemporaryDir temp;
    ASSERT_TRUE(temp.isValid());
    const QByteArray oldTemp = qgetenv("TMPDIR");
    qputenv("TMPDIR", QFile::encodeName(temp.path()));

    auto owned = std::make_unique<SoakRuntime>(dir_.path());
    SoakRuntime& answers = *owned;
    MainWindow window(std::move(owned));
    QSignalSpy started(&window, &MainWindow::started);
    window.show();
    ASSERT_TRUE(started.wait(5000));
    answers.saveAs = dir_.path() + QStringLiteral("/sky");
    auto* draw = child<QPushButton>(&window, "CommandDraw");
    auto* date = child<QLineEdit>(&window, "TextDate");
    const char* const widths[] = {"600", "1024", "2000"};

    std::vector<Sample> samples;
    for (int i = 1; i <= 1000; ++i) {
        // Another day each time, so that every path is drawn afresh.
        date->setText(QDate(2024, 1, 1).addDays(i % 366).toString(QStringLiteral("yyyyMMdd")));
        draw->click();
        QCoreApplication::processEvents();  // the repaint of the shown image
        if (i % 100 == 0) {
            ASSERT_GT(shownWhite(window), 0) << "drawing " << i;
        }
        if (i % 50 == 0) {
            action(&window, "mFSave")->trigger();
            action(&window, "mFSaveOptions")->trigger();
        }
        answers.width = QString::fromLatin1(widths[i % 3]);
        action(&window, "mFNew")->trigger();
        QCoreApplication::processEvents();
        if (i == 100 || i == 400 || i == 700 || i == 1000) {
            samples.push_back({i, ResidentKb(), OpenFiles()});
        }
    }
    qputenv("TMPDIR", oldTemp);

    for (const Sample& s : samples) {
        std::cout << "after " << s.after << ": resident " << s.residentKb << " kB, " << s.openFiles
                  << " open files\n";
        RecordProperty("resident_kb_after_" + std::to_string(s.after),
                       std::to_string(s.residentKb));
    }
    // Only the questions, never an error: Save options asks each of the 20 times, Save image
    // each time but the first, when no image file stood there yet.
    EXPECT_EQ(answers.boxes, 20 + 19);
    EXPECT_EQ(shownWhite(window), 0);  // the last command was a clearing
    for (const Sample& s : samples) {
        EXPECT_EQ(s.openFiles, samples.front().openFiles) << "after " << s.after;
    }
#ifndef TAVRINO_ADDRESS_SANITIZER
    // A generous margin: the largest image is 2 MB, and 900 drawings that each kept a few
    // kilobytes would pass it. The address sanitizer holds freed memory back on purpose, so its
    // build checks leaks by its own means instead.
    EXPECT_LT(samples.back().residentKb - samples.front().residentKb, 8 * 1024);
#endif
    EXPECT_EQ(EntriesOf(dir_.path()), (QStringList{"sky.BMP", "Tavrino.INI"}));
    EXPECT_TRUE(EntriesOf(temp.path()).isEmpty())
        << EntriesOf(temp.path()).join(u' ').toStdString();
}

}  // namespace
}  // namespace tavrino::gui
