#pragma once

// The Save options command: stores the image width and the texts of the two location fields in
// the settings file, so that they become the defaults of the next start.

#include <cstdint>

#include <QString>

#include "platform/runtime.h"

namespace tavrino::settings {

enum class LocationField { TextLocationL, TextLocationB };

// The two location fields of the window, read and written one at a time. The window implements
// it on its text boxes; tests on plain texts.
class LocationFields {
public:
    virtual ~LocationFields() = default;
    virtual QString text(LocationField field) const = 0;
    virtual void setText(LocationField field, const QString& text) = 0;
};

// Asks "Are you sure you want to save the option" CR LF "parameters (image width and geogr.
// location)?" (question icon, Yes and No, title "Save options"); any answer but Yes ends it.
// Then replaces every "," by "." in TextLocationL and then TextLocationB and writes each back,
// whatever follows. Longitude must lie in -180..180 and latitude in -90..90 (bounds included),
// read as the leading number of each text; each failure adds "Error in Loc. Long." or "Error in
// Loc. Lat." and CR LF, and failures end the command with a beep and one box of those lines, CR
// LF and "Try again!" (critical icon, title "Error"), leaving the file untouched. Otherwise the
// file is rewritten by WriteIni with ImgWidth and the two cleaned texts; success shows nothing.
void SaveOptions(platform::Runtime& runtime, const QString& ProgPath, std::int16_t ImgWidth,
                 LocationFields& fields);

}  // namespace tavrino::settings
