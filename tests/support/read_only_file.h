#pragma once

// A real read-only file for write-fault tests, also as root. Root ignores permission bits, so
// for root the file is made immutable (what chattr +i does), which the system enforces for
// everyone; for other users it loses its write permission. Both are undone when the guard goes,
// so that the test can mend the fault and its folder can be removed.

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace tavrino::testing {

class ReadOnlyFile {
public:
    explicit ReadOnlyFile(const QString& path);
    ~ReadOnlyFile();
    ReadOnlyFile(const ReadOnlyFile&) = delete;
    ReadOnlyFile& operator=(const ReadOnlyFile&) = delete;

    // False when the system or the file system has no way to make the file read-only for this
    // user (a file system without the immutable flag, or root without the right to set it);
    // why() then says so, for the test's skip message.
    bool ok() const { return ok_; }
    const QString& why() const { return why_; }

private:
    bool setImmutable(bool on);

    QByteArray path_;
    bool ok_ = false;
    bool immutable_ = false;
    mode_t mode_ = 0644;
    QString why_;
};

}  // namespace tavrino::testing
