// The floors for start-up: a Qt Widgets program that shows an empty 618 x 393 window, paints it
// once and exits; with --label, the same window holding one line of text. Both pay fontconfig's
// set-up (reading its configuration): the empty window when Qt's font database is destroyed at
// exit, the labelled one before its first paint, where it also loads a font and shapes the text.

#include <cstring>

#include <QApplication>
#include <QLabel>
#include <QTimer>
#include <QWidget>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QWidget window;
    window.resize(618, 393);
    if (argc > 1 && std::strcmp(argv[1], "--label") == 0) {
        auto* label = new QLabel(QStringLiteral("Longitude"), &window);
        label->move(10, 10);
    }
    window.show();
    QTimer::singleShot(0, &window, [&window] {
        window.repaint();
        QCoreApplication::exit(0);
    });
    return app.exec();
}
