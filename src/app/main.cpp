#include <QApplication>

#include "platform/qt/main_window.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tavrino::platform::qt::MainWindow window;
    window.show();
    return app.exec();
}
