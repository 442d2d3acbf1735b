#pragma once

// What the commands need of the program's host: boxes, dialogs, the pointer, event pumping, the
// clock, the program folder and the end of the program. The window implements it on Qt; tests
// replace it with a scripted fake, so that nothing below the window needs a widget.

#include <chrono>

#include <QDate>
#include <QString>

namespace tavrino::platform {

// The icon of a message box.
enum class Icon { None, Critical, Question, Information };
// The buttons of a message box: OK alone, or Yes and No.
enum class Buttons { Ok, YesNo };
// The button that closed a message box.
enum class Answer { Ok, Yes, No };
// The window's mouse pointer.
enum class Pointer { Default, Busy };

// The lines of every box are joined by CR LF.
inline const QString kCrLf = QStringLiteral("\r\n");

// What the save dialog is set up with before it is shown. Filter holds description and pattern
// pairs, all separated by "|" ("Bilder (*.bmp)|*.bmp|"); FilterIndex counts from 1.
struct SaveDialogRequest {
    QString InitDir;
    QString Filter;
    int FilterIndex = 1;
};

// What a command that takes a while needs of the host, and all the Draw command gets: the
// pointer, event pumping, the clock and whether the program is ending.
class BusyHost {
public:
    virtual ~BusyHost() = default;

    virtual Pointer mousePointer() const = 0;
    virtual void setMousePointer(Pointer pointer) = 0;

    // Runs the window's events, commands included, as they come for about atMost, then returns;
    // returns early when the program is ending, and at once when it already is. Sleeps between
    // events rather than spinning a processor core.
    virtual void pumpEvents(std::chrono::milliseconds atMost) = 0;
    // Seconds on a clock that never jumps or wraps (not the time of day).
    virtual double monotonicSeconds() const = 0;

    // True once the program is ending; a waiting command checks it after every wait.
    virtual bool isEnding() const = 0;
};

class Runtime : public BusyHost {
public:
    // A modal box; returns the button that closed it (Ok for Buttons::Ok; Yes or No).
    virtual Answer messageBox(const QString& prompt, Icon icon, Buttons buttons,
                              const QString& title) = 0;
    // A modal input box; the typed text, empty when cancelled.
    virtual QString inputBox(const QString& prompt, const QString& title,
                             const QString& defaultText) = 0;
    // The save dialog; the chosen full path, empty when cancelled.
    virtual QString showSave(const SaveDialogRequest& request) = 0;
    // The system sound.
    virtual void beep() = 0;

    // The folder of the program's executable, as the system names it.
    virtual QString programFolder() const = 0;
    virtual QDate today() const = 0;

    // Ends the program: no further command runs, and a command that is waiting returns at once.
    virtual void end() = 0;
};

}  // namespace tavrino::platform
