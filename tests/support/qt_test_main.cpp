// main() for tests that need a QApplication: widgets, dialogs, event loops, and fonts for painted
// text.

#include <gtest/gtest.h>
#include <QApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Listing the cases (ctest asks for them) needs no display.
    if (::testing::GTEST_FLAG(list_tests)) {
        return RUN_ALL_TESTS();
    }
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed, run by hand too
    }
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
