// main() for tests that paint text: fonts come with a QGuiApplication (no widgets).

#include <gtest/gtest.h>
#include <QGuiApplication>

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "offscreen");  // no display needed, run by hand too
    }
    QGuiApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
