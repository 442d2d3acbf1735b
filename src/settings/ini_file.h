#pragma once

// The settings file "Tavrino.INI" in the program folder: the image width and the default
// location, one "key = value" line each, ended by CR LF and written in UTF-8. Each operation
// opens the file, does its work and closes it before it returns; nothing holds it open.
//
// ProgPath is the program folder ending in the platform's separator ("/" here, "\" on Windows);
// the file's path is ProgPath followed directly by "Tavrino.INI". Nothing here tells the user
// anything: each operation returns what happened, and the window shows it. A file that cannot be
// created, read or written gives the message "Cannot read <path>: <reason>" or "Cannot write
// <path>: <reason>".

#include <cstdint>
#include <optional>

#include <QString>
#include <QStringList>

namespace tavrino::settings {

inline const QString kIniFileName = QStringLiteral("Tavrino.INI");

// ProgPath + "Tavrino.INI".
QString IniPath(const QString& ProgPath);

// What EnsureIni found and did.
struct IniEnsured {
    bool created = false;          // the file was missing and now holds the three default lines
    std::optional<QString> error;  // the file was missing and could not be created
};

// Makes sure the settings file exists. When no file stands at its path, writes the three default
// lines "ImgWidth = 1024", "LocationL = 16.33", "LocationB = 48.25" (55 bytes); the result says
// so only once the file is complete and closed, so that the user may look at it while being
// told. An existing file is left untouched.
IniEnsured EnsureIni(const QString& ProgPath);

// The value of key in lines by the settings file's reading rules: a line matches when its first
// (length of key + 2) characters, lower-cased, equal the key lower-cased followed by " ="; its
// value is the line from the fourth character after the key on (the character right after the
// "=" is skipped whatever it is), empty when the line is shorter. The last matching line wins,
// also when its value is empty. No match gives the empty text.
QString FindIniValue(const QStringList& lines, const QString& key);

// One lookup in the settings file.
struct IniLookup {
    QString value;                 // empty: not found (or the file could not be read)
    std::optional<QString> error;  // the file could not be read
};

// Reads the settings file and looks up key (FindIniValue).
IniLookup ReadIni(const QString& ProgPath, const QString& key);

// Replaces the settings file whole by "ImgWidth = <width>", "LocationL = <longitudeText>" and
// "LocationB = <latitudeText>", each ended by CR LF; the texts go in unchanged. The file is
// replaced atomically: when writing fails, the old file stays byte for byte and the message comes
// back; nothing on success.
std::optional<QString> WriteIni(const QString& ProgPath, std::int16_t width,
                                const QString& longitudeText, const QString& latitudeText);

// The three value texts start-up takes from the settings file.
struct IniValues {
    QString ImgWidth;
    QString LocationL;
    QString LocationB;
};

// The values of the default file: "1024", "16.33", "48.25".
IniValues DefaultIniValues();

// The start-up reading: the file read once, then the lookups of ImgWidth, LocationL and
// LocationB in that order.
struct IniReading {
    IniValues values;              // the defaults when the file could not be read
    QStringList missingKeys;       // the keys whose value is empty, in the order above
    std::optional<QString> error;  // the file could not be read; no key is then missing
};
IniReading ReadIniValues(const QString& ProgPath);

}  // namespace tavrino::settings
