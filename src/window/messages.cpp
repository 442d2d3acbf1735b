/*
 * Puts the beep and the box of an error in one function, which ShowTryAgain also goes through.
 */
#include "window/messages.h"

namespace tavrino::window {

using platform::kCrLf;

platform::Answer ShowError(platform::Runtime& runtime, const QString& prompt,
                           platform::Buttons buttons) {
    // Comes first because messageBox returns only with the answer.
    runtime.beep();
    return runtime.messageBox(prompt, platform::Icon::Critical, buttons, QStringLiteral("Error"));
}

void ShowTryAgain(platform::Runtime& runtime, const QStringList& lines) {
    QString prompt;
    for (const QString& line : lines) {
        prompt += line + kCrLf;
    }
    // The last line already ends in CR LF, so this one makes a blank line.
    ShowError(runtime, prompt + kCrLf + QStringLiteral("Try again!"));
}

bool AskYesNo(platform::Runtime& runtime, const QString& prompt, const QString& title) {
    return runtime.messageBox(prompt, platform::Icon::Question, platform::Buttons::YesNo, title) ==
           platform::Answer::Yes;
}

}  // namespace tavrino::window
