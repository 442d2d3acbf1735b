#pragma once

// The ini text a planetarium landscape is described by (landscape.ini): [sections] of
// "key = value" lines, each value kept with its line so that a message can name both. Read as the
// planetarium writes and reads it: ';' or '#' starts a comment line, a value in double quotes loses
// them, names of sections and keys are matched without regard to case, and the last of a key's
// lines counts.

#include <map>
#include <optional>

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tavrino::site {

// The bound an ini is held to: a real one is a few kilobytes.
inline constexpr qint64 kMaxLandscapeIniBytes = 1024 * 1024;

// A value and the line (from 1) it stands on.
struct IniValue {
    QString text;
    int line = 0;
};

// One [section]: the line of its header and its keys (in lower case).
struct IniSection {
    int line = 0;
    std::map<QString, IniValue> values;
    // The value of a key, any case; none when the section lacks it.
    const IniValue* find(const QString& key) const;
};

// An ini as read: its sections by lower-case name, or why it was refused.
struct IniText {
    std::map<QString, IniSection> sections;
    QString error;  // "NAME:LINE: why"
    bool ok() const { return error.isEmpty(); }
    const IniSection* section(const QString& name) const;
};

// Reads an ini text; name stands for the file in messages. A line that is neither blank, a
// comment, a [section] header nor "key = value" is refused with its line, and so is a UTF-16
// text; a UTF-8 byte order mark is skipped.
IniText ParseIni(const QByteArray& bytes, const QString& name);

// Whether the text begins as an ini holding a [landscape] section: every line before that header
// is blank, a comment, another header or "key = value". What follows the header is not looked at,
// so a text cut short at a bound is still recognised.
bool HoldsLandscapeSection(QByteArrayView bytes);

// The typed values of one section, each error naming the file, the line and the key:
// "garden/landscape.ini:7: maptex_top: '9O' is not a number", or for a missing key the line of the
// section's header. The first error is kept; once there is one, every later read gives nothing.
class IniKeys {
public:
    IniKeys(const IniSection& section, const QString& sectionName, const QString& shownName)
        : section_(section), sectionName_(sectionName), shownName_(shownName) {}

    // The key's text; none when absent, and then an error when required.
    const IniValue* text(const QString& key, bool required);
    // A finite number; fallback when the key is absent (an error when there is none).
    std::optional<double> number(const QString& key, std::optional<double> fallback);
    // The same, within [low, high].
    std::optional<double> number(const QString& key, std::optional<double> fallback, double low,
                                 double high);
    // true, false, yes, no, on, off, 1 or 0, any case; fallback when absent.
    std::optional<bool> flag(const QString& key, bool fallback);
    // A latitude or a longitude in degrees, north and east positive: decimal ("48.2085",
    // "-16.37") or in degrees, minutes and seconds ("+48d12'30.6\"", "N48d12'30.6\"",
    // "16°22'23\"E"); none, without an error, when absent.
    std::optional<double> latitude(const QString& key);
    std::optional<double> longitude(const QString& key);

    // Records an error at the value's line ("FILE:LINE: KEY: why"), or at the section's header
    // without one; the first one counts.
    void fail(const QString& key, const IniValue* value, const QString& why);
    const QString& error() const { return error_; }
    bool ok() const { return error_.isEmpty(); }
    const QString& shownName() const { return shownName_; }

private:
    std::optional<double> coordinate(const QString& key, QChar positive, QChar negative,
                                     double limitDeg);

    const IniSection& section_;
    QString sectionName_;
    QString shownName_;
    QString error_;
};

}  // namespace tavrino::site
