#pragma once

// The Save options command: stores the image width and the texts of the two location fields in
// the settings file, so that they become the defaults of the next start.

#include <cstdint>

#include <QString>

#include "platform/runtime.h"
#include "window/form_view.h"

namespace tavrino::window {

// Asks "Are you sure you want to save the option" CR LF "parameters (image width and geogr.
// location)?" (question icon, Yes and No, title "Save options"); any answer but Yes ends it.
// Then replaces every "," by "." in TextLocationL and then TextLocationB and writes each back,
// whatever follows. The location is checked as the Draw command checks it (CheckLocation), read
// as the leading number of each text; failures end the command with their lines and "Try
// again!" (ShowTryAgain), leaving the file untouched. Otherwise the file is rewritten by WriteIni
// with ImgWidth and the two cleaned texts; success shows nothing, a failure its message.
void SaveOptions(platform::Runtime& runtime, const QString& ProgPath, std::int16_t ImgWidth,
                 FormView& view);

}  // namespace tavrino::window
