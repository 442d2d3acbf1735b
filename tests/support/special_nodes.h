#pragma once

// Real nodes that are not regular files, made in a test's own folder: a named pipe (mkfifo), the
// null and full devices (mknod, root only), a socket, and links to them. A test asks for one
// and skips with the reason when this system or user cannot make it.

#include <optional>

#include <sys/types.h>

#include <QByteArray>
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

const char* NodeName(Node node);

// Makes node at path (and, for a link, its target at path + ".target"). Empty when done, else
// why it could not be made here, for the test's skip message.
std::optional<QString> MakeNode(Node node, const QString& path);

// What a node is, without following a link: a node that was removed, renamed over or replaced
// by a regular file no longer compares equal.
struct NodeIdentity {
    dev_t device = 0;
    ino_t inode = 0;
    mode_t mode = 0;
    dev_t deviceNumber = 0;  // of a device node
    bool operator==(const NodeIdentity&) const = default;
};

NodeIdentity IdentityOf(const QString& path);

// The read end of a named pipe, opened without waiting for a writer, so that a writer's open
// does not wait either. available() takes whatever has been written so far.
class FifoReader {
public:
    explicit FifoReader(const QString& path);
    ~FifoReader();
    FifoReader(const FifoReader&) = delete;
    FifoReader& operator=(const FifoReader&) = delete;

    bool ok() const { return fd_ >= 0; }
    QByteArray available();

    // Everything a writer writes, once the writer has come and gone; what came so far when
    // none has finished within seconds. Meant for a thread of its own while the writer runs.
    QByteArray readUntilTheWriterCloses(int seconds);

private:
    int fd_ = -1;
};

// Lets a reader that is stuck in opening a named pipe go on: opens the write end for a moment.
void ReleaseFifoReader(const QString& path);

}  // namespace tavrino::testing
