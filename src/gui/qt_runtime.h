#pragma once

// The host services the commands need, on Qt: boxes and dialogs over the window, its mouse
// pointer, event pumping, the clock, the program folder and the end of the program.

#include <QElapsedTimer>
#include <QPointer>
#include <QWidget>

#include "platform/runtime.h"

namespace tavrino::gui {

class QtRuntime : public platform::Runtime {
public:
    // programFolder overrides where the settings file is looked for (tests); empty means the
    // folder of the program's executable.
    explicit QtRuntime(const QString& programFolder = QString());

    // The window the boxes and dialogs belong to and whose pointer changes, and the picture a
    // wait shows afresh before it lets events run. Either may be null (no owner, no repaint).
    void attach(QWidget* window, QWidget* shownPicture);

    platform::Answer messageBox(const QString& prompt, platform::Icon icon,
                                platform::Buttons buttons, const QString& title) override;
    QString inputBox(const QString& prompt, const QString& title,
                     const QString& defaultText) override;
    QString showSave(const platform::SaveDialogRequest& request) override;
    void beep() override;
    platform::Pointer mousePointer() const override { return pointer_; }
    void setMousePointer(platform::Pointer pointer) override;
    void pumpEvents(std::chrono::milliseconds atMost) override;
    double monotonicSeconds() const override;
    QString programFolder() const override;
    QDate today() const override;
    void end() override;
    bool isEnding() const override { return ending_; }

private:
    QString programFolder_;
    QPointer<QWidget> window_;
    QPointer<QWidget> shownPicture_;
    QElapsedTimer clock_;
    platform::Pointer pointer_ = platform::Pointer::Default;
    bool ending_ = false;
};

}  // namespace tavrino::gui
