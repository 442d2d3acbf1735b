// main() for tests that need a QApplication: widgets, dialogs, event loops, and fonts for painted
// text.

#include <gtest/gtest.h>
#include <QApplication>
#include <QTemporaryDir>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the cases (ctest asks for them) needs no display.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed, run by hand too
    }
    // The window remembers view choices in the user's configuration folder: an empty one of the
    // run's own, so that nothing a user or an earlier run chose reaches the tests, and nothing
    // they choose stays behind. Fixtures that start windows give each case a folder of its own.
    QTemporaryDir config;
    if (!config.isValid()) {
        return 1;
    }
    qputenv("XDG_CONFIG_HOME", config.path().toLocal8Bit());
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
