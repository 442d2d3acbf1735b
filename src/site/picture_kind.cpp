#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "platform/files.h"
#include "site/picture_skyline.h"

namespace tavrino::site {

bool IsPictureSkyline(const QString& path) {
    switch (platform::KindOfNode(path)) {
        case platform::NodeKind::Folder:
            return QFileInfo::exists(QDir(path).filePath(QStringLiteral("landscape.ini")));
        case platform::NodeKind::RegularFile:
            break;
        default:
            return false;  // a pipe is read once, by the text reader
    }
    QFile file;
    if (platform::OpenToRead(file, path)) {
        return false;
    }
    const QByteArray start = file.read(4096);
    if (start.startsWith("\xFF\xD8\xFF") || start.startsWith("\x89PNG\r\n\x1A\n") ||
        start.startsWith("PK\x03\x04")) {
        return true;
    }
    // A landscape's ini names its section at the start, perhaps after comments.
    for (const QByteArray& line : start.split('\n')) {
        const QByteArray text = line.trimmed();
        if (text.isEmpty() || text.startsWith('#') || text.startsWith(';')) {
            continue;
        }
        return text.compare("[landscape]", Qt::CaseInsensitive) == 0;
    }
    return false;
}

}  // namespace tavrino::site
