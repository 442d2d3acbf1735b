#pragma once

// The settings file "Tavrino.INI" in the program folder: the image width and the default
// location, one "key = value" line each, ended by CR LF and written in UTF-8. Each operation
// opens the file, does its work and closes it before it returns; nothing holds it open.
//
// ProgPath is the program folder ending in the platform's separator ("/" here, "\" on Windows);
// the file's path is ProgPath followed directly by "Tavrino.INI". A file that cannot be created,
// read or written is told to the user in one box (a beep, then the critical icon, the title
// "Error" and "Cannot read <path>: <reason>" or "Cannot write <path>: <reason>"), and the
// program goes on. The file must be a regular file: a device, a named pipe or a socket at its
// path (or a link to one) is neither read, written nor replaced; it is reported as "it is not a
// regular file".

#include <cstdint>

#include <QString>
#include <QStringList>

#include "platform/runtime.h"

namespace tavrino::settings {

inline const QString kIniFileName = QStringLiteral("Tavrino.INI");

// ProgPath + "Tavrino.INI".
QString IniPath(const QString& ProgPath);

// Makes sure the settings file exists. When no file stands at its path, writes the three default
// lines "ImgWidth = 1024", "LocationL = 16.33", "LocationB = 48.25" (55 bytes) and, only once the
// file is complete and closed, beeps and shows "INI not found. INI was created!". An existing
// file is left untouched and nothing is shown. Returns false when the file was missing and could
// not be created; the error box has then been shown instead.
bool EnsureIni(platform::Runtime& runtime, const QString& ProgPath);

// The value of key in lines by the settings file's reading rules: a line matches when its first
// (length of key + 2) characters, lower-cased, equal the key lower-cased followed by " ="; its
// value is the line from the fourth character after the key on (the character right after the
// "=" is skipped whatever it is), empty when the line is shorter. The last matching line wins,
// also when its value is empty. No match gives the empty text.
QString FindIniValue(const QStringList& lines, const QString& key);

// Reads the settings file and returns the value of key (FindIniValue). When the result is empty
// it beeps and shows "Error in INI:" CR LF "Variable <key> not found.". When the file cannot be
// read it shows the error box instead and returns the empty text.
QString ReadIni(platform::Runtime& runtime, const QString& ProgPath, const QString& key);

// Replaces the settings file whole by "ImgWidth = <width>", "LocationL = <longitudeText>" and
// "LocationB = <latitudeText>", each ended by CR LF; the texts go in unchanged. A text holding a
// CR or an LF would add lines to the file: it is refused with "Cannot write <path>: the value of
// <key> holds a line break". The file is replaced atomically: when writing fails, the error box
// is shown, the old file stays byte for byte and false is returned. Nothing is shown on success.
bool WriteIni(platform::Runtime& runtime, const QString& ProgPath, std::int16_t width,
              const QString& longitudeText, const QString& latitudeText);

// The three value texts start-up takes from the settings file.
struct IniValues {
    QString ImgWidth;
    QString LocationL;
    QString LocationB;
};

// The values of the default file: "1024", "16.33", "48.25".
IniValues DefaultIniValues();

// The settings part of start-up: EnsureIni, then the lookups of ImgWidth, LocationL and
// LocationB in that order, each with its not-found box when its value is empty. When the file
// was missing and could not be created, or exists but cannot be read, the user gets the one
// error box and the defaults come back, without any not-found box.
IniValues ReadIniAtStartup(platform::Runtime& runtime, const QString& ProgPath);

}  // namespace tavrino::settings
