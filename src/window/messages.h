#pragma once

// The one place that turns what went wrong into beeps and boxes. Every box titled "Error" has the
// critical icon and comes right after a beep; the lines of a box are joined by CR LF.

#include <QString>
#include <QStringList>

#include "platform/runtime.h"

namespace tavrino::window {

// A beep, then prompt in a critical box titled "Error", with OK alone or with Yes and No;
// returns the answer.
platform::Answer ShowError(platform::Runtime& runtime, const QString& prompt,
                           platform::Buttons buttons = platform::Buttons::Ok);

// The failed checks of a command: a beep, then one box titled "Error" with each line and CR LF,
// one more CR LF and "Try again!".
void ShowTryAgain(platform::Runtime& runtime, const QStringList& lines);

// A question box: question icon, Yes and No; true only for Yes.
bool AskYesNo(platform::Runtime& runtime, const QString& prompt, const QString& title);

}  // namespace tavrino::window
