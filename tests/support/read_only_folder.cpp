/*
 * Takes write permission from a folder until the guard goes, and runs work directly for ordinary
 * users or, for root, on a short-lived thread with reduced capabilities.
 */
#include "support/read_only_folder.h"

#include <cerrno>
#include <cstring>
#include <thread>

#include <linux/capability.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <QFile>

namespace tavrino::testing {
namespace {

// Clears CAP_DAC_OVERRIDE and CAP_DAC_READ_SEARCH from this thread's effective set.
bool DropPermissionOverride() {
    // Pid 0 means the calling thread, so this has to be called on the thread that will do the
    // work.
    __user_cap_header_struct header{_LINUX_CAPABILITY_VERSION_3, 0};
    __user_cap_data_struct data[2]{};
    if (syscall(SYS_capget, &header, data) != 0) {
        return false;
    }
    // Version 3 splits each set into two 32-bit words; both capabilities are numbered below 32, so
    // only data[0] changes.
    data[0].effective &= ~((1u << CAP_DAC_OVERRIDE) | (1u << CAP_DAC_READ_SEARCH));
    return syscall(SYS_capset, &header, data) == 0;
}

}  // namespace

ReadOnlyFolder::ReadOnlyFolder(const QString& path) : path_(QFile::encodeName(path)) {
    struct stat st {};
    ok_ = stat(path_.constData(), &st) == 0 && chmod(path_.constData(), 0555) == 0;
    mode_ = st.st_mode & 07777;
    if (!ok_) {
        why_ = QStringLiteral("cannot make %1 read-only: %2")
                   .arg(path, QString::fromLocal8Bit(std::strerror(errno)));
    }
}

ReadOnlyFolder::~ReadOnlyFolder() {
    if (ok_) {
        chmod(path_.constData(), mode_);
    }
}

bool ReadOnlyFolder::run(const std::function<void()>& work) {
    if (geteuid() != 0) {
        work();
        return true;
    }
    bool dropped = false;
    std::thread thread([&] {
        dropped = DropPermissionOverride();
        if (dropped) {
            work();
        }
    });
    // The lambda uses dropped and work by reference, so the thread must end before dropped is
    // read.
    thread.join();
    if (!dropped) {
        why_ = QStringLiteral("cannot give up the permission override here");
    }
    return dropped;
}

}  // namespace tavrino::testing
