#pragma once

#include <QString>

#include "platform/runtime.h"

namespace tavrino::window {

// The About text: what the program is and how to read its graph, each line ended by CR LF.
QString AboutText();

// Help > About: the text in an information box; no sound.
void About(platform::Runtime& runtime);

}  // namespace tavrino::window
