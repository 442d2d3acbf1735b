#pragma once

// Answers the next modal box or dialog as soon as it shows, so that no test waits on one.

#include <functional>
#include <memory>

#include <QApplication>
#include <QPointer>
#include <QTimer>
#include <QWidget>

namespace tavrino::testing {

// Calls answer with the next modal widget once one is open, polling every 10 ms, for as long as
// the returned guard lives (at most 10 s).
[[nodiscard]] inline std::shared_ptr<QTimer> AnswerNextModal(std::function<void(QWidget*)> answer) {
    auto timer = std::make_shared<QTimer>();
    auto tries = std::make_shared<int>(0);
    QTimer* raw = timer.get();
    QObject::connect(raw, &QTimer::timeout, raw, [raw, tries, answer] {
        if (QWidget* modal = QApplication::activeModalWidget()) {
            raw->stop();
            answer(modal);
        } else if (++*tries > 1000) {
            raw->stop();
        }
    });
    raw->start(10);
    return timer;
}

}  // namespace tavrino::testing
