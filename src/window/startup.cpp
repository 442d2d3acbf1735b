#include "window/startup.h"

#include <QDir>

namespace tavrino::window {

QString ProgPathFrom(const QString& folder) {
    QString path = QDir::toNativeSeparators(folder);
    if (!path.endsWith(QDir::separator())) {
        path += QDir::separator();
    }
    return path;
}

}  // namespace tavrino::window
