// Tavrino's window as the program starts it, ended right after start-up has painted it: the
// process that the start-up benchmark times. The settings folder comes from argv[1].

#include <QApplication>
#include <QTimer>

#include "gui/application.h"
#include "gui/main_window.h"
#include "window/form1.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    tavrino::gui::SetUpApplication();
    const QString folder = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    tavrino::gui::MainWindow window(folder);
    QObject::connect(&window, &tavrino::gui::MainWindow::started, &window, [&window] {
        window.repaint();
        window.form().exitProgram();
    });
    window.show();
    return app.exec();
}
