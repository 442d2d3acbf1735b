#pragma once

// A real write fault that works as root too: while a FileSizeLimit lives, no file of this process
// may grow beyond the given size. A write that crosses the limit is cut short and the next one
// fails with EFBIG; SIGXFSZ, which would end the process, is ignored meanwhile. Both are restored
// when it goes. Output to a terminal or a pipe is not limited, so the test's report still works.

#include <csignal>

#include <sys/resource.h>

namespace tavrino::testing {

class FileSizeLimit {
public:
    explicit FileSizeLimit(rlim_t bytes) {
        getrlimit(RLIMIT_FSIZE, &old_);
        oldHandler_ = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limited = old_;
        limited.rlim_cur = bytes;
        ok_ = setrlimit(RLIMIT_FSIZE, &limited) == 0;
    }
    ~FileSizeLimit() {
        setrlimit(RLIMIT_FSIZE, &old_);
        std::signal(SIGXFSZ, oldHandler_);
    }
    FileSizeLimit(const FileSizeLimit&) = delete;
    FileSizeLimit& operator=(const FileSizeLimit&) = delete;

    // False when the system refused the limit; a test then cannot make its fault.
    bool ok() const { return ok_; }

private:
    rlimit old_{};
    void (*oldHandler_)(int) = SIG_DFL;
    bool ok_ = false;
};

}  // namespace tavrino::testing
