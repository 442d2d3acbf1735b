#include <QApplication>

#include "gui/application.h"
#include "gui/main_window.h"

int main(int argc, char* argv[]) {
    // The program reads no command line, and Qt gets none of it either: its own options
    // (-qwindowtitle, -reverse, -stylesheet, -platform, ...) would change the window's title,
    // layout and look. Only the program's name is handed on.
    Q_UNUSED(argc);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    tavrino::gui::SetUpApplication();
    tavrino::gui::MainWindow window;
    window.show();
    return app.exec();
}
