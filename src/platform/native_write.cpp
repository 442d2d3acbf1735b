#include "platform/native_write.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <system_error>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QRandomGenerator>

namespace tavrino::platform::detail {
namespace {

QString ReasonOf(int systemError) {
    return QString::fromStdString(std::generic_category().message(systemError));
}

// Writes every byte, going on after a short count; zero, else the errno of the failure.
int WriteAll(int fd, QByteArrayView bytes) {
    const char* next = bytes.data();
    qsizetype left = bytes.size();
    while (left > 0) {
        const ssize_t written = ::write(fd, next, static_cast<std::size_t>(left));
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return written < 0 ? errno : EIO;
        }
        next += written;
        left -= written;
    }
    return 0;
}

// Every piece in turn, each written whole before the next is made.
int WriteAll(int fd, const ByteChunks& chunks) {
    for (QByteArrayView piece = chunks(); !piece.isEmpty(); piece = chunks()) {
        if (const int error = WriteAll(fd, piece); error != 0) {
            return error;
        }
    }
    return 0;
}

// Writes, then closes; zero, else the errno of the first failure.
int WriteAndClose(int fd, const ByteChunks& chunks, bool sync) {
    int error = WriteAll(fd, chunks);
    if (error == 0 && sync && ::fsync(fd) != 0) {
        error = errno;
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    return error;
}

// A device, a pipe or a socket: the bytes go into it (see writeIntoNode in files.cpp).
std::optional<QString> IntoNode(const QByteArray& name, const ByteChunks& chunks, bool fifo,
                                bool wait) {
    const bool probe = fifo && !wait;
    const int fd = ::open(name.constData(), O_WRONLY | O_CLOEXEC | (probe ? O_NONBLOCK : 0));
    if (fd < 0) {
        return probe && errno == ENXIO ? QStringLiteral("no program is reading the pipe")
                                       : ReasonOf(errno);
    }
    if (probe) {
        ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) & ~O_NONBLOCK);
    }
    if (const int error = WriteAndClose(fd, chunks, false); error != 0) {
        return ReasonOf(error);
    }
    return std::nullopt;
}

// A free temporary name beside target, opened; -1 with errno set when none could be made.
int OpenTemporary(const QByteArray& target, QByteArray& temporary) {
    for (int attempt = 0; attempt < 100; ++attempt) {
        temporary = target + '.' + QByteArray::number(QRandomGenerator::global()->generate(), 36);
        const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666);
        if (fd >= 0 || errno != EEXIST) {
            return fd;
        }
    }
    return -1;
}

// A regular file replaced, or a missing one made.
std::optional<QString> ReplaceFile(const QByteArray& name, const ByteChunks& chunks,
                                   const struct stat* existing) {
    QByteArray target = name;
    char resolved[PATH_MAX];
    if (existing != nullptr && ::realpath(name.constData(), resolved) != nullptr) {
        target = resolved;  // a link's target is replaced, not the link
    }
    QByteArray temporary;
    const int fd = OpenTemporary(target, temporary);
    if (fd < 0) {
        const int error = errno;
        // A folder that takes no temporary file: the file itself is rewritten in place.
        const bool locked = error == EACCES || error == EPERM || error == EROFS;
        const int direct = locked && existing != nullptr
                               ? ::open(target.constData(), O_WRONLY | O_TRUNC | O_CLOEXEC)
                               : -1;
        if (direct < 0) {
            return ReasonOf(locked && existing != nullptr ? errno : error);
        }
        const int written = WriteAndClose(direct, chunks, true);
        return written == 0 ? std::nullopt : std::optional<QString>(ReasonOf(written));
    }
    if (existing != nullptr) {
        ::fchmod(fd, existing->st_mode & 07777);  // the replaced file's permissions stay
    }
    int error = WriteAndClose(fd, chunks, true);
    if (error == 0 && ::rename(temporary.constData(), target.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.constData());
        return ReasonOf(error);
    }
    return std::nullopt;
}

}  // namespace

std::optional<QString> WriteAtNativeName(const QByteArray& name, const ByteChunks& chunks,
                                         OtherNodes others) {
    struct stat status {};
    if (::stat(name.constData(), &status) != 0) {
        return ReplaceFile(name, chunks, nullptr);
    }
    if (S_ISDIR(status.st_mode)) {
        return ReasonOf(EISDIR);
    }
    if (S_ISREG(status.st_mode)) {
        return ReplaceFile(name, chunks, &status);
    }
    if (others == OtherNodes::Refuse) {
        return QStringLiteral("it is not a regular file");
    }
    return IntoNode(name, chunks, S_ISFIFO(status.st_mode), others == OtherNodes::WriteInto);
}

}  // namespace tavrino::platform::detail
