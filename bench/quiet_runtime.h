#pragma once

// The host the benchmarks draw with: no window and no boxes; event pumping just blocks until its
// time is up, so that an animated drawing waits as long as it would in the window.

#include <chrono>
#include <thread>

#include <QDate>
#include <QString>

#include "platform/runtime.h"

namespace tavrino::bench {

class QuietRuntime : public platform::Runtime {
public:
    platform::Answer messageBox(const QString&, platform::Icon, platform::Buttons,
                                const QString&) override {
        return platform::Answer::Ok;
    }
    QString inputBox(const QString&, const QString&, const QString&) override { return {}; }
    QString showSave(const platform::SaveDialogRequest&) override { return {}; }
    void beep() override {}
    platform::Pointer mousePointer() const override { return pointer_; }
    void setMousePointer(platform::Pointer pointer) override { pointer_ = pointer; }
    void pumpEvents(std::chrono::milliseconds atMost) override {
        std::this_thread::sleep_for(atMost);
    }
    double monotonicSeconds() const override {
        return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
            .count();
    }
    QString programFolder() const override { return {}; }
    QDate today() const override { return QDate(2024, 6, 21); }
    void end() override {}
    bool isEnding() const override { return false; }

private:
    platform::Pointer pointer_ = platform::Pointer::Default;
};

}  // namespace tavrino::bench
