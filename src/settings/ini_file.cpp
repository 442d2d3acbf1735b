#include "settings/ini_file.h"

#include <utility>

#include <QDir>

#include "platform/files.h"
#include "platform/numbers.h"

namespace tavrino::settings {
namespace {

const QString kImgWidth = QStringLiteral("ImgWidth");
const QString kLocationL = QStringLiteral("LocationL");
const QString kLocationB = QStringLiteral("LocationB");

void showError(platform::Runtime& runtime, const QString& prompt) {
    runtime.beep();
    runtime.messageBox(prompt, platform::kStyleCritical, QStringLiteral("Error"));
}

QByteArray iniBytes(const QString& width, const QString& longitudeText,
                    const QString& latitudeText) {
    const QString separator = QStringLiteral(" = ");
    const QString text = kImgWidth + separator + width + platform::kCrLf + kLocationL + separator +
                         longitudeText + platform::kCrLf + kLocationB + separator + latitudeText +
                         platform::kCrLf;
    return text.toUtf8();
}

// The value of key with the not-found box when it is empty, as start-up relies on.
QString valueOrReport(platform::Runtime& runtime, const QStringList& lines, const QString& key) {
    QString value = FindIniValue(lines, key);
    if (value.isEmpty()) {
        showError(runtime, QStringLiteral("Error in INI:") + platform::kCrLf +
                               QStringLiteral("Variable ") + key + QStringLiteral(" not found."));
    }
    return value;
}

}  // namespace

QString IniPath(const QString& ProgPath) {
    return ProgPath + kIniFileName;
}

bool EnsureIni(platform::Runtime& runtime, const QString& ProgPath) {
    const QString path = IniPath(ProgPath);
    if (platform::fileExists(path)) {
        return true;
    }
    const IniValues defaults = DefaultIniValues();
    if (const auto error = platform::writeFileAtomically(
            path, iniBytes(defaults.ImgWidth, defaults.LocationL, defaults.LocationB),
            platform::OtherNodes::Refuse)) {
        showError(runtime, *error);
        return false;
    }
    // Only now, with the file complete and closed: the user may look at it while the box shows.
    showError(runtime, QStringLiteral("INI not found. INI was created!"));
    return true;
}

QString FindIniValue(const QStringList& lines, const QString& key) {
    const qsizetype n = key.size();
    const QString wanted = key.toLower() + QStringLiteral(" =");
    QString result;
    for (const QString& line : lines) {
        if (line.left(n + 2).toLower() == wanted) {
            result = line.mid(n + 3);
        }
    }
    return result;
}

QString ReadIni(platform::Runtime& runtime, const QString& ProgPath, const QString& key) {
    const platform::TextLines file = platform::readTextLines(IniPath(ProgPath));
    if (file.error) {
        showError(runtime, *file.error);
        return QString();
    }
    return valueOrReport(runtime, file.lines, key);
}

bool WriteIni(platform::Runtime& runtime, const QString& ProgPath, std::int16_t width,
              const QString& longitudeText, const QString& latitudeText) {
    // Each value must stay on its own line: a pasted line break would write further lines,
    // keys among them, that the next start would read.
    for (const auto& [key, text] :
         {std::pair{kLocationL, longitudeText}, std::pair{kLocationB, latitudeText}}) {
        if (text.contains(u'\r') || text.contains(u'\n')) {
            showError(runtime, QStringLiteral("Cannot write %1: the value of %2 holds a line break")
                                   .arg(QDir::toNativeSeparators(IniPath(ProgPath)), key));
            return false;
        }
    }
    const QByteArray bytes = iniBytes(platform::NumberToText(width), longitudeText, latitudeText);
    // The settings file must be a regular file: a device or a pipe in its place is left as it
    // is, never written into.
    if (const auto error =
            platform::writeFileAtomically(IniPath(ProgPath), bytes, platform::OtherNodes::Refuse)) {
        showError(runtime, *error);
        return false;
    }
    return true;
}

IniValues DefaultIniValues() {
    return {QStringLiteral("1024"), QStringLiteral("16.33"), QStringLiteral("48.25")};
}

IniValues ReadIniAtStartup(platform::Runtime& runtime, const QString& ProgPath) {
    if (!EnsureIni(runtime, ProgPath)) {
        return DefaultIniValues();
    }
    // One reading for the three lookups, so that a file that cannot be read is told once.
    const platform::TextLines file = platform::readTextLines(IniPath(ProgPath));
    if (file.error) {
        showError(runtime, *file.error);
        return DefaultIniValues();
    }
    IniValues values;
    values.ImgWidth = valueOrReport(runtime, file.lines, kImgWidth);
    values.LocationL = valueOrReport(runtime, file.lines, kLocationL);
    values.LocationB = valueOrReport(runtime, file.lines, kLocationB);
    return values;
}

}  // namespace tavrino::settings
