#pragma once

// How many threads the program's split work uses, set for one case of a test.

#include <cstdlib>
#include <string>

#include "platform/work_split.h"

namespace tavrino::testing {

// Sets the variable (unsets it for null) for as long as this lives, and puts back what was
// there.
class ThreadsVariable {
public:
    explicit ThreadsVariable(const char* value) {
        if (const char* was = std::getenv(platform::kThreadsVariable)) {
            had_ = true;
            was_ = was;
        }
        set(value);
    }
    ~ThreadsVariable() { set(had_ ? was_.c_str() : nullptr); }
    ThreadsVariable(const ThreadsVariable&) = delete;
    ThreadsVariable& operator=(const ThreadsVariable&) = delete;

private:
    static void set(const char* value) {
        if (value) {
            setenv(platform::kThreadsVariable, value, 1);
        } else {
            unsetenv(platform::kThreadsVariable);
        }
    }

    bool had_ = false;
    std::string was_;
};

}  // namespace tavrino::testing
