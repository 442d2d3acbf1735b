/*
 * Splits ini text into lines, files their values under lower-cased section and key names, and
 * hands them out as checked numbers, flags and angles. ClassifyLine alone decides what a line is,
 * so ParseIni and the quick look of HoldsLandscapeSection agree on it. A reader looks up a section
 * in the IniText and wraps it in IniKeys, which holds a reference to it, so the IniText must
 * outlive the IniKeys. Errors stick: after the first, the typed reads return nothing, so a caller
 * may make several reads and test ok() once.
 */
#include "site/landscape_ini.h"

#include <cmath>

#include <QList>
#include <QRegularExpression>

#include "site/horizon_formats.h"

namespace tavrino::site {
namespace {

enum class LineKind { Blank, Header, Key, Other };

struct IniLine {
    LineKind kind = LineKind::Blank;
    QString name;  // the section's or the key's, trimmed
    QString value;
};

IniLine ClassifyLine(QByteArrayView raw) {
    const QByteArrayView line = raw.trimmed();
    IniLine result;
    // Only a marker at the start makes a comment. In "a = 1 ; x" the value is "1 ; x".
    if (line.isEmpty() || line.startsWith(';') || line.startsWith('#')) {
        return result;
    }
    if (line.startsWith('[') && line.endsWith(']')) {
        result.kind = LineKind::Header;
        result.name = QString::fromUtf8(line.sliced(1, line.size() - 2)).trimmed();
        return result;
    }
    // The first '=' divides the line, so a value may hold more of them: "a = b=c" gives "b=c".
    // Without one, or with nothing before it, the line is Other.
    const qsizetype equals = line.indexOf('=');
    if (equals <= 0) {
        result.kind = LineKind::Other;
        return result;
    }
    result.kind = LineKind::Key;
    result.name = QString::fromUtf8(line.first(equals)).trimmed();
    result.value = QString::fromUtf8(line.sliced(equals + 1)).trimmed();
    // The length test keeps a lone quote from counting as both the opening and the closing one.
    // Spaces inside the quotes survive, since trimming came first.
    if (result.value.size() >= 2 && result.value.startsWith(u'"') && result.value.endsWith(u'"')) {
        result.value = result.value.sliced(1, result.value.size() - 2);
    }
    // The byte trim strips ASCII spaces only, so a name made of Unicode spaces becomes empty here.
    if (result.name.isEmpty()) {
        result.kind = LineKind::Other;
    }
    return result;
}

}  // namespace

const IniValue* IniSection::find(const QString& key) const {
    // ParseIni stores keys in lower case, so the lookup must lower its argument too. The pointer
    // leads into the map and lasts no longer than the section.
    const auto it = values.find(key.toLower());
    return it == values.end() ? nullptr : &it->second;
}

const IniSection* IniText::section(const QString& name) const {
    const auto it = sections.find(name.toLower());
    return it == sections.end() ? nullptr : &it->second;
}

IniText ParseIni(const QByteArray& raw, const QString& name) {
    IniText ini;
    QByteArray bytes;
    if (SkylineFile refusal; !PrepareText(raw, name, bytes, refusal)) {
        ini.error = refusal.error;
        return ini;
    }
    // Keys before any header belong to the section without a name, as the planetarium's
    // [General] keys do; nothing of a landscape is read from there.
    IniSection* current = &ini.sections[QString()];
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        const int lineNumber = static_cast<int>(i) + 1;
        const IniLine line = ClassifyLine(lines[i]);
        switch (line.kind) {
            case LineKind::Blank:
                break;
            case LineKind::Header: {
                // A repeated header reopens its section: later keys join the earlier ones, and the
                // line stays that of the first header. Adding to a std::map leaves its other
                // elements in place, so current stays valid.
                const auto [it, added] = ini.sections.try_emplace(line.name.toLower());
                if (added) {
                    it->second.line = lineNumber;
                }
                current = &it->second;
                break;
            }
            case LineKind::Key:
                // A repeated key replaces both value and line, so a message points at the line
                // that counts.
                current->values[line.name.toLower()] = {line.value, lineNumber};
                break;
            case LineKind::Other:
                // Nothing read so far is kept, so a refused text yields no sections.
                ini.sections.clear();
                ini.error =
                    QStringLiteral("%1:%2: expected a [section] or a 'key = value' line, not '%3'")
                        .arg(name)
                        .arg(lineNumber)
                        .arg(QString::fromUtf8(lines[i]).trimmed().left(60));
                return ini;
        }
    }
    return ini;
}

bool HoldsLandscapeSection(QByteArrayView bytes) {
    if (bytes.startsWith("\xEF\xBB\xBF")) {
        bytes = bytes.sliced(3);
    }
    // Walks the view line by line without copying it, and stops at the first landscape header or
    // the first line that is no ini.
    while (!bytes.isEmpty()) {
        const qsizetype end = bytes.indexOf('\n');
        const QByteArrayView raw = end < 0 ? bytes : bytes.first(end);
        const IniLine line = ClassifyLine(raw);
        if (line.kind == LineKind::Other) {
            return false;
        }
        if (line.kind == LineKind::Header &&
            line.name.compare(u"landscape", Qt::CaseInsensitive) == 0) {
            return true;
        }
        bytes = end < 0 ? QByteArrayView() : bytes.sliced(end + 1);
    }
    return false;
}

const IniValue* IniKeys::text(const QString& key, bool required) {
    // With an error already recorded even a key that is present reads as absent, so a null result
    // needs ok() to tell the two apart.
    if (!ok()) {
        return nullptr;
    }
    const IniValue* value = section_.find(key);
    if (!value && required) {
        fail(key, nullptr, QStringLiteral("missing from the [%1] section").arg(sectionName_));
    }
    return value;
}

std::optional<double> IniKeys::number(const QString& key, std::optional<double> fallback) {
    // Having no fallback is what makes a key required. A null value then means an absent key with
    // a fallback, or an error.
    const IniValue* value = text(key, !fallback.has_value());
    if (!value) {
        return ok() ? fallback : std::nullopt;
    }
    bool read = false;
    const double number = value->text.toDouble(&read);
    if (!read || !std::isfinite(number)) {
        fail(key, value, QStringLiteral("'%1' is not a number").arg(value->text.left(40)));
        return std::nullopt;
    }
    return number;
}

std::optional<double> IniKeys::number(const QString& key, std::optional<double> fallback,
                                      double low, double high) {
    const std::optional<double> number = this->number(key, fallback);
    // The fallback is held to the range as well. If it fails, find gives null and the message
    // names the header's line.
    if (number && !(*number >= low && *number <= high)) {
        fail(key, section_.find(key),
             QStringLiteral("%1 lies outside %2 to %3").arg(*number).arg(low).arg(high));
        return std::nullopt;
    }
    return number;
}

std::optional<bool> IniKeys::flag(const QString& key, bool fallback) {
    const IniValue* value = text(key, false);
    if (!value) {
        return ok() ? std::optional<bool>(fallback) : std::nullopt;
    }
    const QString word = value->text.toLower();
    if (word == u"true" || word == u"yes" || word == u"on" || word == u"1") {
        return true;
    }
    if (word == u"false" || word == u"no" || word == u"off" || word == u"0") {
        return false;
    }
    fail(key, value, QStringLiteral("'%1' is neither true nor false").arg(value->text.left(40)));
    return std::nullopt;
}

std::optional<double> IniKeys::latitude(const QString& key) {
    return coordinate(key, u'N', u'S', 90);
}

std::optional<double> IniKeys::longitude(const QString& key) {
    return coordinate(key, u'E', u'W', 180);
}

std::optional<double> IniKeys::coordinate(const QString& key, QChar positive, QChar negative,
                                          double limitDeg) {
    const IniValue* value = text(key, false);
    if (!value) {
        return std::nullopt;
    }
    // A sign or a letter before, or a letter after; degrees, then optionally minutes and seconds
    // behind 'd' or '°'.
    static const QRegularExpression kAngle(
        QStringLiteral("^([-+NSEW])?\\s*(\\d+(?:\\.\\d*)?)(?:\\s*[d\\x{00B0}]\\s*(?:(\\d+(?:\\.\\d*"
                       ")?)\\s*['m]?"
                       "\\s*(?:(\\d+(?:\\.\\d*)?)\\s*(?:\"|''|s)?)?)?)?\\s*([NSEW])?$"),
        QRegularExpression::CaseInsensitiveOption);
    // The groups are 1 the sign or letter before, 2 degrees, 3 minutes, 4 seconds and 5 the letter
    // after. Parts left out are empty strings and read as 0.
    const QRegularExpressionMatch match = kAngle.match(value->text.trimmed());
    const QString before = match.captured(1).toUpper();
    const QString after = match.captured(5).toUpper();
    // An absent letter fits, and so does a sign; a letter of the other axis does not, such as E in
    // a latitude.
    const auto fits = [&](const QString& letter) {
        return letter.size() != 1 || letter == u'+' || letter == u'-' || letter == positive ||
               letter == negative;
    };
    const double minutes = match.captured(3).toDouble();
    const double seconds = match.captured(4).toDouble();
    // "16°22'23\"E" gives 16 + 22/60 + 23/3600, about 16.3731. The sign goes on after the sum, so
    // "S33d30'" is -33.5 and not -32.5.
    double degrees = match.captured(2).toDouble() + minutes / 60 + seconds / 3600;
    if (before == u'-' || before == negative || after == negative) {
        degrees = -degrees;
    }
    const bool letterTwice = !after.isEmpty() && !before.isEmpty();
    // Text that does not match leaves every group empty and would pass as 0 degrees, hence the
    // test of hasMatch. A sign with a letter behind, as in "-16E", is refused too. The limit holds
    // for the sum, so 90d0'1" is no latitude.
    if (!match.hasMatch() || !fits(before) || !fits(after) || letterTwice || minutes >= 60 ||
        seconds >= 60 || !(std::abs(degrees) <= limitDeg)) {
        fail(key, value,
             QStringLiteral("'%1' is not an angle within %2 degrees")
                 .arg(value->text.left(40))
                 .arg(limitDeg));
        return std::nullopt;
    }
    return degrees;
}

void IniKeys::fail(const QString& key, const IniValue* value, const QString& why) {
    // A later failure is often a consequence of the first, so it must not replace the message.
    if (!ok()) {
        return;
    }
    const int line = value ? value->line : section_.line;
    error_ = line > 0 ? QStringLiteral("%1:%2: %3: %4").arg(shownName_).arg(line).arg(key, why)
                      : QStringLiteral("%1: %2: %3").arg(shownName_, key, why);
}

}  // namespace tavrino::site
