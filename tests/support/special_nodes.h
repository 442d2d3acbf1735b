#pragma once

// Real nodes that are not regular files, made in a test's own folder: a named pipe (mkfifo), the
// null and full devices (mknod, root only), a socket, and links to them. A test asks for one
// and skips with the reason when this system or user cannot make it.

#include <cerrno>
#include <chrono>
#include <cstring>
#include <optional>

#include <fcntl.h>
#include <poll.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

#include <QByteArray>
#include <QFile>
#include <QString>

namespace tavrino::testing {

enum class Node {
    Fifo,
    NullDevice,  // character device 1,3: takes every byte
    FullDevice,  // character device 1,7: every write fails with "No space left on device"
    Socket,
    LinkToFifo,
    LinkToNullDevice,
};

inline const char* nodeName(Node node) {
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

namespace detail {

inline QString systemReason(const char* what) {
    return QStringLiteral("%1: %2").arg(QString::fromLatin1(what),
                                        QString::fromLocal8Bit(std::strerror(errno)));
}

inline std::optional<QString> makeDevice(const QByteArray& path, unsigned minorNumber) {
    if (geteuid() != 0) {
        return QStringLiteral("making a device node needs root");
    }
    if (mknod(path.constData(), S_IFCHR | 0666, makedev(1, minorNumber)) != 0) {
        return systemReason("mknod");
    }
    return std::nullopt;
}

inline std::optional<QString> makeSocket(const QByteArray& path) {
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    if (static_cast<std::size_t>(path.size()) >= sizeof(address.sun_path)) {
        return QStringLiteral("the folder's path is too long for a socket");
    }
    std::memcpy(address.sun_path, path.constData(), static_cast<std::size_t>(path.size()));
    const int fd = socket(AF_UNIX, SOCK_STREAM, 0);
    if (fd < 0) {
        return systemReason("socket");
    }
    // The node stays after the socket is closed.
    const bool bound = bind(fd, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    const std::optional<QString> why =
        bound ? std::nullopt : std::optional<QString>(systemReason("bind"));
    close(fd);
    return why;
}

}  // namespace detail

// Makes node at path (and, for a link, its target at path + ".target"). Empty when done, else
// why it could not be made here, for the test's skip message.
inline std::optional<QString> makeNode(Node node, const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    const QByteArray target = name + ".target";
    switch (node) {
        case Node::Fifo:
            if (mkfifo(name.constData(), 0666) != 0) {
                return detail::systemReason("mkfifo");
            }
            return std::nullopt;
        case Node::NullDevice:
            return detail::makeDevice(name, 3);
        case Node::FullDevice:
            return detail::makeDevice(name, 7);
        case Node::Socket:
            return detail::makeSocket(name);
        case Node::LinkToFifo:
        case Node::LinkToNullDevice: {
            const auto made = makeNode(node == Node::LinkToFifo ? Node::Fifo : Node::NullDevice,
                                       QFile::decodeName(target));
            if (made) {
                return made;
            }
            if (symlink(target.constData(), name.constData()) != 0) {
                return detail::systemReason("symlink");
            }
            return std::nullopt;
        }
    }
    return QStringLiteral("unknown node");
}

// What a node is, without following a link: a node that was removed, renamed over or replaced
// by a regular file no longer compares equal.
struct NodeIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    dev_t deviceNumber = 0;  // of a device node
    bool operator==(const NodeIdentity&) const = default;
};

inline NodeIdentity identityOf(const QString& path) {
    struct stat st {};
    if (lstat(QFile::encodeName(path).constData(), &st) != 0) {
        return {};
    }
    return {st.st_dev, st.st_ino, st.st_mode, st.st_rdev};
}

// The read end of a named pipe, opened without waiting for a writer, so that a writer's open
// does not wait either. available() takes whatever has been written so far.
class FifoReader {
public:
    explicit FifoReader(const QString& path)
        : fd_(open(QFile::encodeName(path).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC)) {}
    ~FifoReader() {
        if (fd_ >= 0) {
            close(fd_);
        }
    }
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool ok() const { return fd_ >= 0; }
    QByteArray available() {
        QByteArray bytes;
        char buffer[4096];
        ssize_t got = 0;
        while ((got = read(fd_, buffer, sizeof buffer)) > 0) {
            bytes.append(buffer, got);
        }
        return bytes;
    }

    // Everything a writer writes, once the writer has come and gone; what came so far when
    // none has finished within seconds. Meant for a thread of its own while the writer runs.
    QByteArray readUntilTheWriterCloses(int seconds) {
        QByteArray bytes;
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(seconds);
        while (std::chrono::steady_clock::now() < deadline) {
            pollfd ready{fd_, POLLIN, 0};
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

private:
    int fd_ = -1;
};

// Lets a reader that is stuck in opening a named pipe go on: opens the write end for a moment.
inline void releaseFifoReader(const QString& path) {
    const int fd = open(QFile::encodeName(path).constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
    if (fd >= 0) {
        close(fd);
    }
}

}  // namespace tavrino::testing
