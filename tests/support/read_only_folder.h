#pragma once

// A real read-only folder for write tests, also as root. The folder loses its write permission;
// root ignores permission bits, so for root the work runs on a thread of its own that has given
// up the right to ignore them (capabilities belong to a thread on Linux). The system then
// refuses a new file in the folder with "Permission denied", as it does for any other user, while
// a writable file inside can still be written.

#include <cerrno>
#include <cstring>
#include <functional>
#include <thread>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>
#include <QString>

namespace tavrino::testing {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(path)) {
        struct stat st {};
        ok_ = stat(path_.constData(), &st) == 0 && chmod(path_.constData(), 0555) == 0;
        mode_ = st.st_mode & 07777;
        if (!ok_) {
            why_ = QStringLiteral("cannot make %1 read-only: %2")
                       .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
        }
    }
    ~ReadOnlyFolder() {
        if (ok_) {
            chmod(path_.constData(), mode_);
        }
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool ok() const { return ok_; }
    const QString& why() const { return why_; }

    // Runs work as a user to whom the folder is read-only. False (and why() says so) when the
    // thread could not give up root's right to ignore permissions; work has not run then.
    bool run(const std::function<void()>& work) {
        if (geteuid() != 0) {
            work();
            return true;
        }
        bool dropped = false;
        std::thread thread([&] {
            dropped = dropPermissionOverride();
            if (dropped) {
                work();
            }
        });
        thread.join();
        if (!dropped) {
            why_ = QStringLiteral("cannot give up the permission override here");
        }
        return dropped;
    }

private:
    // Clears CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from this thread's effective set.
    static bool dropPermissionOverride() {
        __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
        __user_cap_data_struct data[2]{};
        if (syscall(SYS_capget, &header, data) != 0) {
            return false;
        }
        data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
        return syscall(SYS_capset, &header, data) == 0;
    }

    QByteArray path_;
    bool ok_ = false;
    mode_t mode_ = 0755;
    QString why_;
};

}  // namespace tavrino::testing
