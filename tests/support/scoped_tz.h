#pragma once

// The TZ variable set for one case of a test, for the code that reads this computer's zone.

#include <ctime>
#include <optional>

#include <QByteArray>
#include <QtGlobal>

namespace tavrino::testing {

// Sets TZ (or unsets it, for nullopt) for the life of the object, then puts back what was there.
class ScopedTz {
public:
    explicit ScopedTz(std::optional<QByteArray> value)
        : old_(qgetenv("TZ")), had_(qEnvironmentVariableIsSet("TZ")) {
        value ? qputenv("TZ", *value) : qunsetenv("TZ");
        tzset();
    }
    ~ScopedTz() {
        had_ ? qputenv("TZ", old_) : qunsetenv("TZ");
        tzset();
    }
    ScopedTz(const ScopedTz&) = delete;
    ScopedTz& operator=(const ScopedTz&) = delete;

private:
    QByteArray old_;
    bool had_ = false;
};

}  // namespace tavrino::testing
