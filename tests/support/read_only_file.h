#pragma once

// A real read-only file for write-fault tests, also as root. Root ignores permission bits, so
// for root the file is made immutable (what chattr +i does), which the system enforces for
// everyone; for other users it loses its write permission. Both are undone when the guard goes,
// so that the test can mend the fault and its folder can be removed.

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace tavrino::testing {

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path) : path_(QFile::encodeName(path)) {
        if (geteuid() != 0) {
            struct stat st {};
            ok_ = stat(path_.constData(), &st) == 0 && chmod(path_.constData(), 0444) == 0;
            mode_ = st.st_mode & 07777;
            immutable_ = false;
        } else {
            ok_ = setImmutable(true);
            immutable_ = true;
        }
        if (!ok_) {
            why_ = QStringLiteral("cannot make %1 read-only here: %2")
                       .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    ~ReadOnlyFile() {
        if (!ok_) {
            return;
        }
        if (immutable_) {
            setImmutable(false);
        } else {
            chmod(path_.constData(), mode_);
        }
    }
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // False when the system or the file system has no way to make the file read-only for this
    // user (a file system without the immutable flag, or root without the right to set it);
    // why() then says so, for the test's skip message.
    bool ok() const { return ok_; }
    const QString& why() const { return why_; }

private:
    bool setImmutable(bool on) {
        const int fd = open(path_.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
        if (fd < 0) {
            return false;
        }
        int flags = 0;
        bool done = ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? (flags | FS_IMMUTABLE_FL) : (flags & ~FS_IMMUTABLE_FL);
            done = ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        const int error = errno;
        close(fd);
        errno = error;
        return done;
    }

    QByteArray path_;
    bool ok_ = false;
    bool immutable_ = false;
    mode_t mode_ = 0644;
    QString why_;
};

}  // namespace tavrino::testing
