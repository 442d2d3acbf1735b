/*
 * Lets code that talks to the user, waits and reads the clock run in a test without a screen or
 * real delays. The test fills the answer queues first, and each dialog call notes itself and then
 * takes the front answer of its queue. Details go to one list per kind of dialog, while events
 * keeps a single order across all kinds. Nothing is cleared between commands, so a test that runs
 * two sees the records of both.
 */
#pragma once

// A scripted Runtime for tests: answers are queued, every call is recorded, and time only moves
// when the code under test waits.

#include <deque>
#include <functional>
#include <vector>

#include "platform/runtime.h"

namespace tavrino::testing {

class FakeRuntime : public platform::Runtime {
public:
    struct Box {
        QString prompt;
        platform::Icon icon = platform::Icon::None;
        platform::Buttons buttons = platform::Buttons::Ok;
        QString title;
    };
    struct Input {
        QString prompt;
        QString title;
        QString defaultText;
    };

    // Answers, taken in order; an empty queue answers OK / empty / cancelled.
    std::deque<platform::Answer> boxAnswers;
    std::deque<QString> inputAnswers;
    std::deque<QString> saveAnswers;
    // Runs inside the next waits, one per wait: lets a test start a command during an animated
    // drawing.
    std::deque<std::function<void()>> duringWaits;

    // What happened, in order. events holds "beep", "box:<title>", "input:<title>", "save",
    // "pointer:<busy|default|n>", "wait".
    std::vector<Box> boxes;
    std::vector<Input> inputs;
    std::vector<platform::SaveDialogRequest> saves;
    std::vector<QString> events;
    int beeps = 0;

    // Folder and date are fixed so that results don't depend on the machine or the day of the run;
    // a test that needs others sets them before the call.
    QString folder = QStringLiteral("/nonexistent/");
    QDate date = QDate(2024, 3, 5);
    double clock = 0;  // seconds
    platform::Pointer pointer = platform::Pointer::Default;
    bool ending = false;

    // With no answer queued, a Yes/No box gets No and any other box Ok, so a question the test did
    // not foresee is not agreed to. A queued answer is returned without checking that the box
    // offers such a button.
    platform::Answer messageBox(const QString& prompt, platform::Icon icon,
                                platform::Buttons buttons, const QString& title) override {
        boxes.push_back({prompt, icon, buttons, title});
        events.push_back(QStringLiteral("box:") + title);
        if (boxAnswers.empty()) {
            return buttons == platform::Buttons::YesNo ? platform::Answer::No
                                                       : platform::Answer::Ok;
        }
        const platform::Answer answer = boxAnswers.front();
        boxAnswers.pop_front();
        return answer;
    }
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override {
        inputs.push_back({prompt, title, defaultText});
        events.push_back(QStringLiteral("input:") + title);
        return take(inputAnswers);
    }
    QString showSave(const platform::SaveDialogRequest& request) override {
        saves.push_back(request);
        events.push_back(QStringLiteral("save"));
        return take(saveAnswers);
    }
    void beep() override {
        ++beeps;
        events.push_back(QStringLiteral("beep"));
    }
    platform::Pointer mousePointer() const override { return pointer; }
    // Notes every call, even one that sets the value already there. A test that assigns the
    // pointer member directly, as DrawTest does for its start value, leaves no event.
    void setMousePointer(platform::Pointer value) override {
        pointer = value;
        events.push_back(QStringLiteral("pointer:") + nameOf(value));
    }
    // The full atMost passes at every call: 250 ms adds 0.25 to the clock. It is added after the
    // queued command has run, so that command still reads the time from before this wait.
    void pumpEvents(std::chrono::milliseconds atMost) override {
        events.push_back(QStringLiteral("wait"));
        if (!duringWaits.empty()) {
            auto command = std::move(duringWaits.front());
            // Taken off the queue before it runs, because the command may wait as well; that inner
            // wait then gets the next entry instead of starting this one again.
            duringWaits.pop_front();
            command();
        }
        clock += std::chrono::duration<double>(atMost).count();
    }
    double monotonicSeconds() const override { return clock; }
    QString programFolder() const override { return folder; }
    QDate today() const override { return date; }
    // Only raises the flag and returns, so the caller carries on until it asks isEnding().
    void end() override { ending = true; }
    bool isEnding() const override { return ending; }

private:
    static QString nameOf(platform::Pointer value) {
        switch (value) {
            case platform::Pointer::Default:
                return QStringLiteral("default");
            case platform::Pointer::Busy:
                return QStringLiteral("busy");
        }
        // DrawTest's start pointer, 99, is noted as "pointer:99" when it is set again.
        return QString::number(static_cast<int>(value));  // one a test made up
    }
    // An empty queue gives a null QString, which is also empty, so code that tests isEmpty() can't
    // tell it from a queued empty answer.
    static QString take(std::deque<QString>& queue) {
        if (queue.empty()) {
            return QString();
        }
        QString answer = queue.front();
        queue.pop_front();
        return answer;
    }
};

}  // namespace tavrino::testing
