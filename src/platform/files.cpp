#include "platform/files.h"

#include <cerrno>
#include <system_error>  // generic_category: the system's text for an errno value

#if defined(Q_OS_UNIX)
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#endif

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/file_names.h"
#include "platform/native_write.h"

namespace tavrino::platform {
namespace {

QString Shown(const QString& path) {
    return ShownFileName(path);
}

QString CannotRead(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot read %1: %2").arg(Shown(path), reason);
}

QString CannotWrite(const QString& path, const QString& reason) {
    return QStringLiteral("Cannot write %1: %2").arg(Shown(path), reason);
}

QStringList SplitLines(const QString& text) {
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

QString NotRegular() {
    return QStringLiteral("it is not a regular file");
}

// Writes all of bytes to an open, unbuffered file; the reason when not all of them went.
std::optional<QString> WriteAll(QFileDevice& file, QByteArrayView bytes) {
    if (bytes.isEmpty()) {
        return std::nullopt;
    }
    errno = 0;
    const qint64 written = file.write(bytes.data(), bytes.size());
    const int systemError = errno;
    if (written == bytes.size() && file.error() == QFileDevice::NoError) {
        return std::nullopt;
    }
    // A short write leaves the device without an error of its own; the system's reason is then
    // in errno, from the call that took nothing more.
    if (file.error() != QFileDevice::NoError) {
        return file.errorString();
    }
    if (systemError != 0) {
        return QString::fromStdString(std::generic_category().message(systemError));
    }
    return QStringLiteral("only %1 of %2 bytes were written")
        .arg(qMax<qint64>(written, 0))
        .arg(bytes.size());
}

// Every piece in turn, each written whole before the next is made.
std::optional<QString> WriteAll(QFileDevice& file, const ByteChunks& chunks) {
    for (QByteArrayView piece = chunks(); !piece.isEmpty(); piece = chunks()) {
        if (auto reason = WriteAll(file, piece)) {
            return reason;
        }
    }
    return std::nullopt;
}

// A device, a pipe or a socket takes the bytes as they are written: nothing can be replaced
// there, and removing or renaming over the node would destroy it (for /dev/null, for the whole
// machine). ExistingOnly: should the node vanish meanwhile, no regular file takes its place.
// Opening a named pipe waits until a reader opens it, as it does for every program that writes
// one, unless waiting is ruled out.
std::optional<QString> WriteIntoNode(const QString& path, const ByteChunks& chunks, bool wait) {
    QFile file(path);
#if defined(Q_OS_UNIX)
    struct stat status {};
    const QByteArray native = QFile::encodeName(path);
    if (!wait && ::stat(native.constData(), &status) == 0 && S_ISFIFO(status.st_mode)) {
        // A non-blocking open of a pipe fails at once with ENXIO when nobody reads it. Once
        // open, the writes block again, so that a slow reader still gets every byte.
        const int fd = ::open(native.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            const int systemError = errno;
            return CannotWrite(
                path, systemError == ENXIO
                          ? QStringLiteral("no program is reading the pipe")
                          : QString::fromStdString(std::generic_category().message(systemError)));
        }
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
        if (!file.open(fd, QIODevice::WriteOnly | QIODevice::Unbuffered,
                       QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return CannotWrite(path, file.errorString());
        }
    }
#else
    Q_UNUSED(wait);
#endif
    if (!file.isOpen() &&
        !file.open(QIODevice::WriteOnly | QIODevice::Unbuffered | QIODevice::ExistingOnly)) {
        return CannotWrite(path, file.errorString());
    }
    if (auto reason = WriteAll(file, chunks)) {
        return CannotWrite(path, *reason);
    }
    file.close();
    if (file.error() != QFileDevice::NoError) {
        return CannotWrite(path, file.errorString());
    }
    return std::nullopt;
}

}  // namespace

NodeKind KindOfNode(const QString& path) {
    if (path.isEmpty()) {
        return NodeKind::Missing;
    }
#if defined(Q_OS_UNIX)
    if (KeepsNativeBytes(path)) {
        // QFileInfo would look up another name: the system's stat takes the very bytes.
        struct stat status {};
        if (::stat(NativeFileName(path).constData(), &status) != 0) {
            return NodeKind::Missing;
        }
        return S_ISDIR(status.st_mode)   ? NodeKind::Folder
               : S_ISREG(status.st_mode) ? NodeKind::RegularFile
                                         : NodeKind::Other;
    }
#endif
    const QFileInfo info(path);  // follows links, as opening the path would
    if (!info.exists()) {
        return NodeKind::Missing;
    }
    if (info.isDir()) {
        return NodeKind::Folder;
    }
    // isFile() holds for regular files only; devices, pipes and sockets exist without it.
    return info.isFile() ? NodeKind::RegularFile : NodeKind::Other;
}

bool FileExists(const QString& path) {
    const NodeKind kind = KindOfNode(path);
    return kind == NodeKind::RegularFile || kind == NodeKind::Other;
}

std::optional<QString> OpenToRead(QFile& file, const QString& path) {
#if defined(Q_OS_UNIX)
    if (KeepsNativeBytes(path)) {
        const int fd = ::open(NativeFileName(path).constData(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) {
            return QString::fromStdString(std::generic_category().message(errno));
        }
        if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
            ::close(fd);
            return file.errorString();
        }
        return std::nullopt;
    }
#endif
    file.setFileName(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return file.errorString();
    }
    return std::nullopt;
}

TextLines ReadTextLines(const QString& path) {
    // Asked before opening: opening a named pipe for reading waits for a writer, for ever.
    if (KindOfNode(path) == NodeKind::Other) {
        return {{}, CannotRead(path, NotRegular())};
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return {{}, CannotRead(path, file.errorString())};
    }
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return {{}, CannotRead(path, file.errorString())};
    }
    // fromUtf8 skips a leading byte order mark and turns every invalid byte into U+FFFD.
    return {SplitLines(QString::fromUtf8(bytes)), std::nullopt};
}

QString WhyNotWritable(const QString& path) {
    const QFileInfo file(path);
    // The nearest part of the file's path that exists.
    QFileInfo existing(file.absolutePath());
    while (!existing.exists() && existing.absoluteFilePath() != existing.absolutePath()) {
        existing = QFileInfo(existing.absolutePath());
    }
    if (existing.exists() && !existing.isDir()) {
        return QStringLiteral("%1 is a file, not a folder").arg(Shown(existing.absoluteFilePath()));
    }
    if (file.exists()) {
        // Opened to append and closed at once: the file stays as it is.
        QFile probe(path);
        if (!probe.open(QIODevice::Append | QIODevice::ExistingOnly)) {
            return probe.errorString();
        }
    }
    if (existing.exists() && !existing.isWritable()) {
        return QString::fromStdString(std::generic_category().message(EACCES));
    }
    return QStringLiteral("the system did not take it (is the disk full?)");
}

std::optional<QString> WriteFileAtomically(const QString& path, QByteArrayView bytes,
                                           OtherNodes others) {
    bool given = false;
    return WriteFileAtomically(
        path,
        [&]() {
            const QByteArrayView piece = given ? QByteArrayView() : bytes;
            given = true;
            return piece;
        },
        others);
}

std::optional<QString> WriteFileAtomically(const QString& path, const ByteChunks& chunks,
                                           OtherNodes others) {
    if (KeepsNativeBytes(path)) {
        // Qt would write under another name: the system's calls take the very bytes.
        if (auto reason = detail::WriteAtNativeName(NativeFileName(path), chunks, others)) {
            return CannotWrite(path, *reason);
        }
        return std::nullopt;
    }
    if (KindOfNode(path) == NodeKind::Other) {
        if (others == OtherNodes::Refuse) {
            return CannotWrite(path, NotRegular());
        }
        return WriteIntoNode(path, chunks, others == OtherNodes::WriteInto);
    }
    QSaveFile file(path);
    // A folder that lets no temporary file be made (a locked-down install where only the
    // settings file itself is writable) would otherwise leave the file impossible to update.
    // Qt then opens the file itself and empties it. The same bytes go in through the same
    // checked write, and a failure is still reported; what is lost is only the atomicity: a
    // write cut short (a full disk, a power cut) now leaves a short file rather than the old one.
    file.setDirectWriteFallback(true);
    // Unbuffered, so that write() reports what the system took rather than what a buffer took:
    // a disk that fills up or a file-size limit then shows as a short count here, while a
    // buffered write would only fail, unnoticed, inside commit().
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        return CannotWrite(path, file.errorString());
    }
    if (auto reason = WriteAll(file, chunks)) {
        file.cancelWriting();
        return CannotWrite(path, *reason);
    }
    if (!file.commit()) {
        return CannotWrite(path, file.errorString());
    }
    return std::nullopt;
}

}  // namespace tavrino::platform
