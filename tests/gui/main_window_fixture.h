#pragma once

// A started main window over a program folder of its own, and helpers to look at it.

#include <sys/resource.h>

#include <gtest/gtest.h>
#include <QAction>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include "gui/main_window.h"
#include "support/files.h"
#include "support/modal.h"
#include "support/pixels.h"
#include "window/form1.h"

namespace tavrino::testing {

// Processor time of this process, user and system, in seconds.
inline double CpuSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_utime.tv_sec + usage.ru_stime.tv_sec +
           (usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

class MainWindowTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(dir_.isValid());
        // Remembered view choices of this case alone: every case starts as a first start.
        ASSERT_TRUE(config_.isValid());
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        Put(dir_.path() + QStringLiteral("/Tavrino.INI"), kDefaultIni);
    }

    // A started window with the settings file of the fixture.
    std::unique_ptr<gui::MainWindow> startWindow() {
        auto window = std::make_unique<gui::MainWindow>(dir_.path());
        QSignalSpy started(window.get(), &gui::MainWindow::started);
        window->show();
        EXPECT_TRUE(started.wait(5000));
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        return window;
    }
    template <typename T>
    static T* child(QWidget* window, const char* name) {
        T* found = window->findChild<T*>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << name;
        return found;
    }
    static QAction* action(QWidget* window, const char* name) {
        return child<QAction>(window, name);
    }
    static int shownWhite(gui::MainWindow& window) {
        return WhitePixels(window.form().panorama().Picture2.image());
    }

    // The program folder, holding Tavrino.INI.
    QTemporaryDir dir_;
    // The user's configuration folder ($XDG_CONFIG_HOME), holding tavrino/view.conf.
    QTemporaryDir config_;
};

}  // namespace tavrino::testing
