/*
 * Makes one file unwritable for the guard's life: the constructor chooses chmod or the immutable
 * flag by effective user, and the destructor reverses that same choice, or does nothing if the
 * constructor failed.
 */
#include "support/read_only_file.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>

namespace tavrino::testing {

ReadOnlyFile::ReadOnlyFile(const QString& path) : path_(QFile::encodeName(path)) {
    if (geteuid() != 0) {
        struct stat st {};
        ok_ = stat(path_.constData(), &st) == 0 && chmod(path_.constData(), 0444) == 0;
        // Drops the file type bits, so 0100644 is kept as 0644 for the destructor's chmod.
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

ReadOnlyFile::~ReadOnlyFile() {
    if (!ok_) {
        return;
    }
    if (immutable_) {
        setImmutable(false);
    } else {
        chmod(path_.constData(), mode_);
    }
}

bool ReadOnlyFile::setImmutable(bool on) {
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
    // A successful or failed close may change errno, and the constructor still needs the ioctl's
    // error for why_.
    const int error = errno;
    close(fd);
    errno = error;
    return done;
}

}  // namespace tavrino::testing
