#include "platform/files.h"

#include <cerrno>
#include <system_error>  // generic_category: the system's text for an errno value

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

namespace tavrino::platform {
namespace {

QString shown(const QString& path) {
    return QDir::toNativeSeparators(path);
}

QString cannotRead(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot read %1: %2").arg(shown(path), reason);
}

QString cannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot write %1: %2").arg(shown(path), reason);
}

QStringList splitLines(const QString& text) {
    QStringList lines;
    qsizetype start = 0;
    const qsizetype size = text.size();
    for (qsizetype i = 0; i < size; ++i) {
        const QChar c = text.at(i);
        if (c != u'\r' && c != u'\n') {
            continue;
        }
        lines.append(text.mid(start, i - start));
        if (c == u'\r' && i + 1 < size && text.at(i + 1) == u'\n') {
            ++i;
        }
        start = i + 1;
    }
    if (start < size) {
        lines.append(text.mid(start));
    }
    return lines;
}

}  // namespace

bool fileExists(const QString& path) {
    return !path.isEmpty() && QFileInfo(path).isFile();
}

TextLines readTextLines(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, cannotRead(path, file.errorString())};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {{}, cannotRead(path, file.errorString())};
    }
    // fromUtf8 skips a leading byte order mark and turns every invalid byte into U+FFFD.
    return {splitLines(QString::fromUtf8(bytes)), std::nullopt};
}

std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView bytes) {
    QSaveFile file(path);
    // Unbuffered, so that write() reports what the system took rather than what a buffer took:
    // a disk that fills up or a file-size limit then shows as a short count here, while a
    // buffered write would only fail, unnoticed, inside commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return cannotWrite(path, file.errorString());
    }
    if (!bytes.isEmpty()) {
        errno = 0;
        const qint64 written = file.write(bytes.data(), bytes.size());
        const int systemError = errno;
        if (written != bytes.size() || file.error() != QFileDevice::NoError) {
            // A short write leaves the device without an error of its own; the system's reason
            // is then in errno, from the call that took nothing more.
            QString reason;
            if (file.error() != QFileDevice::NoError) {
                reason = file.errorString();
            } else if (systemError != 0) {
                reason = QString::fromStdString(std::generic_category().message(systemError));
            } else {
                reason = QStringLiteral("only %1 of %2 bytes were written")
                             .arg(qMax<qint64>(written, 0))
                             .arg(bytes.size());
            }
            file.cancelWriting();
            return cannotWrite(path, reason);
        }
    }
    if (!file.commit()) {
        return cannotWrite(path, file.errorString());
    }
    return std::nullopt;
}

}  // namespace tavrino::platform
