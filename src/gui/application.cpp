#include "gui/application.h"

#include <QApplication>
#include <QImageReader>
#include <QThreadPool>

namespace tavrino::gui {

void SetUpApplication() {
    // The installed menu entry is tavrino.desktop, with StartupWMClass=tavrino: the name is the
    // window's class on X11 whatever the program file is called, and the desktop file name is how
    // Wayland docks find the entry and its icon.
    QApplication::setApplicationName(QStringLiteral("tavrino"));
    QApplication::setDesktopFileName(QStringLiteral("tavrino"));
    // The first image the style reads (the frame around the fields) loads every image format
    // plugin Qt has, and with them Qt Svg and libjpeg: about 4 ms of the start-up on the one
    // thread that builds the window. Asking for the formats on the pool loads the same plugins
    // on the other core meanwhile; the plugin loader is shared and locked, so the style then
    // finds them loaded, or waits for the load it would have done itself. The pool finishes the
    // task before the application ends.
    QThreadPool::globalInstance()->start([] { QImageReader::supportedImageFormats(); });
}

}  // namespace tavrino::gui
