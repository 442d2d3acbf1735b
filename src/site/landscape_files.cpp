/*
 * Finds and reads a landscape's files in a folder on disk. Names pass through pathOf both for
 * reading and for messages, so an error shows the path that was tried.
 */
#include "site/landscape_files.h"

#include <QFile>

#include "platform/file_names.h"
#include "platform/files.h"

namespace tavrino::site {

// "." is stored as empty, so messages show "my.ini" and not "./my.ini".
FolderFiles::FolderFiles(const QString& folder, const QString& iniName, const QString& given)
    : folder_(folder == u"." ? QString() : folder), iniName_(iniName), given_(given) {}

QString FolderFiles::pathOf(const QString& name) const {
    if (folder_.isEmpty() || name.startsWith(u'/')) {
        return name;
    }
    return folder_.endsWith(u'/') ? folder_ + name : folder_ + u'/' + name;
}

FileBytes FolderFiles::read(const QString& name, qint64 maxBytes) const {
    const QString path = pathOf(name);
    FileBytes result;
    if (platform::KindOfNode(path) == platform::NodeKind::Folder) {
        result.error = QStringLiteral("it is a folder");
        return result;
    }
    QFile file;
    if (const auto reason = platform::OpenToRead(file, path)) {
        result.error = *reason;
        return result;
    }
    // In pieces up to the bound, so that a pipe is read once and an endless one not for ever.
    while (result.bytes.size() <= maxBytes) {
        // One byte beyond the bound is asked for, to tell a full file from a longer one: with a
        // bound of 10, a 10-byte file ends on an empty piece, while an 11th byte ends the loop and
        // sets tooLong.
        const QByteArray piece = file.read(maxBytes + 1 - result.bytes.size());
        if (piece.isEmpty()) {
            break;
        }
        result.bytes += piece;
    }
    // An empty piece means the end or a failure, so the error is checked before the length.
    if (file.error() != QFileDevice::NoError) {
        result.error = file.errorString();
    } else if (result.bytes.size() > maxBytes) {
        result.bytes.truncate(maxBytes);
        result.tooLong = true;
    }
    return result;
}

QString FolderFiles::shown(const QString& name) const {
    return platform::ShownFileName(pathOf(name));
}

QString FolderFiles::shownWhole() const {
    return platform::ShownFileName(given_);
}

}  // namespace tavrino::site
