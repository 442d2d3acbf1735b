#pragma once

// A real read-only folder for write tests, also as root. The folder loses its write permission;
// root ignores permission bits, so for root the work runs on a thread of its own that has given
// up the right to ignore them (capabilities belong to a thread on Linux). The system then
// refuses a new file in the folder with "Permission denied", as it does for any other user, while
// a writable file inside can still be written.

#include <functional>

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace tavrino::testing {

class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path);
    ~ReadOnlyFolder();
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool ok() const { return ok_; }
    const QString& why() const { return why_; }

    // Runs work as a user to whom the folder is read-only. False (and why() says so) when the
    // thread could not give up root's right to ignore permissions; work has not run then.
    bool run(const std::function<void()>& work);

private:
    QByteArray path_;
    bool ok_ = false;
    mode_t mode_ = 0755;
    QString why_;
};

}  // namespace tavrino::testing
