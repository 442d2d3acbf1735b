#pragma once

#include <QString>

#include "platform/runtime.h"
#include "settings/ini_file.h"

namespace tavrino::window {

// The program folder as the settings file's folder: in the system's own form and ending in its
// separator ("/" here, "\" on Windows); a folder that already ends in one keeps it single.
QString ProgPathFrom(const QString& folder);

// The settings part of start-up, with its boxes. EnsureIni; a file it had to create is told by
// "INI not found. INI was created!". Then the three values are read, and each empty one is told
// by "Error in INI:" CR LF "Variable <key> not found.", in the order ImgWidth, LocationL,
// LocationB. When the file was missing and could not be created, or exists but cannot be read,
// the user gets that one error box and the defaults come back, without any not-found box.
settings::IniValues ReadSettingsAtStartup(platform::Runtime& runtime, const QString& ProgPath);

}  // namespace tavrino::window
