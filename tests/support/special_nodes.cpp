/*
 * Makes special file system nodes with raw system calls and reads what arrives in a named pipe.
 * MakeNode encodes the path once and picks the call for the kind of node; a link first makes its
 * target through MakeNode itself. Failure comes back as text built from errno, and an empty
 * optional means the node exists. FifoReader owns the read end of a pipe for its lifetime, while
 * ReleaseFifoReader touches the write end only briefly.
 */
#include "support/special_nodes.h"

#include <cerrno>
#include <chrono>
#include <cstring>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QFile>

namespace tavrino::testing {

const char* NodeName(Node node) {
    switch (node) {
        case Node::Fifo:
            return "Fifo";
        case Node::NullDevice:
            return "NullDevice";
        case Node::FullDevice:
            return "FullDevice";
        case Node::Socket:
            return "Socket";
        case Node::LinkToFifo:
            return "LinkToFifo";
        case Node::LinkToNullDevice:
            return "LinkToNullDevice";
    }
    return "?";
}

namespace {

// Reads errno, so it must run straight after the failed call, before another call can overwrite
// it.
QString SystemReason(const char* what) {
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

std::optional<QString> MakeDevice(const QByteArray& path, unsigned minorNumber) {
    if (geteuid() != 0) {
        return QStringLiteral("making a device node needs root");
    }
    if (mknod(path.constData(), S_IFCHR | 0666, makedev(1, minorNumber)) != 0) {
        return SystemReason("mknod");
    }
    return std::nullopt;
}

std::optional<QString> MakeSocket(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The >= keeps one byte of the zeroed sun_path free as terminator: with the 108 bytes of
    // Linux, a path of 107 bytes passes and one of 108 is refused.
    if (static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) {
        return QStringLiteral("the folder's path is too long for a socket");
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return SystemReason("socket");
    }
    // The node stays after the socket is closed.
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    // The reason is taken before close(), which may change errno.
    const std::optional<QString> why =
        bound ? std::nullopt : std::optional<QString>(SystemReason("bind"));
    close(fd);
    return why;
}

}  // namespace

std::optional<QString> MakeNode(Node node, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const QByteArray target = name + ".target";
    switch (node) {
        case Node::Fifo:
            if (mkfifo(name.constData(), 0666) != 0) {
                return SystemReason("mkfifo");
            }
            return std::nullopt;
        case Node::NullDevice:
            return MakeDevice(name, 3);
        case Node::FullDevice:
            return MakeDevice(name, 7);
        case Node::Socket:
            return MakeSocket(name);
        case Node::LinkToFifo:
        case Node::LinkToNullDevice: {
            // Recursion ends after one level, since only Fifo or NullDevice is passed on. The
            // target is decoded because the inner call encodes its path again.
            const auto made = MakeNode(node == Node::LinkToFifo ? Node::Fifo : Node::NullDevice,
                                       QFile::decodeName(target));
            if (made) {
                return made;
            }
            if (symlink(target.constData(), name.constData()) != 0) {
                return SystemReason("symlink");
            }
            return std::nullopt;
        }
    }
    return QStringLiteral("unknown node");
}

NodeIdentity IdentityOf(const QString& path) {
    struct stat st {};
    // A path that lstat cannot read yields the all-zero identity, which differs from that of an
    // existing node because a real mode carries type bits.
    if (lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return {};
    }
    return {st.st_dev, st.st_ino, st.st_mode, st.st_rdev};
}

FifoReader::FifoReader(const QString& path)
    : fd_(open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}

FifoReader::~FifoReader() {
    if (fd_ >= 0) {
        close(fd_);
    }
}

QByteArray FifoReader::available() {
    QByteArray bytes;
    char buffer[4096];
    ssize_t got = 0;
    // Ends on 0 (no writer) as well as on -1 (a writer is there but nothing is waiting), so it
    // never blocks.
    while ((got = read(fd_, buffer, sizeof buffer)) > 0) {
        bytes.append(buffer, got);
    }
    return bytes;
}

QByteArray FifoReader::readUntilTheWriterCloses(int seconds) {
    QByteArray bytes;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
    while (std::chrono::steady_clock::now() < deadline) {
        pollfd ready{fd_, POLLIN, 0};
        // Waits at most 100 ms at a time so that the deadline is checked again. The result can be
        // ignored because the descriptor is non-blocking and the read below settles what happened.
        // A writer that closes without sending a byte does not end the loop; the deadline does.
        poll(&ready, 1, 100);
        char buffer[65536];
        const ssize_t got = read(fd_, buffer, sizeof buffer);
        if (got > 0) {
            bytes.append(buffer, got);
        } else if (got == 0 && !bytes.isEmpty()) {
            break;  // no writer any more: a pipe that never had one reads as ended too
        }
    }
    return bytes;
}

void ReleaseFifoReader(const QString& path) {
    // With O_NONBLOCK this open fails at once when nobody is reading, so a call without a stuck
    // reader does nothing.
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        close(fd);
    }
}

}  // namespace tavrino::testing
