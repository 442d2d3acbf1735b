#include <QApplication>

#include "gui/main_window.h"

int main(int argc, char* argv[]) {
    // The program reads no command line, and Qt gets none of it either: its own options
    // (-qwindowtitle, -reverse, -stylesheet, -platform, ...) would change the window's title,
    // layout and look. Only the program's name is handed on.
    Q_UNUSED(argc);
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    // The installed menu entry is tavrino.desktop, with StartupWMClass=tavrino: the name is the
    // window's class on X11 whatever the program file is called, and the desktop file name is how
    // Wayland docks find the entry and its icon.
    QApplication::setApplicationName(QStringLiteral("tavrino"));
    QApplication::setDesktopFileName(QStringLiteral("tavrino"));
    tavrino::gui::MainWindow window;
    window.show();
    return app.exec();
}
