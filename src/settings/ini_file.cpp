#include "settings/ini_file.h"

#include <utility>

#include <QDir>

#include "platform/defaults.h"
#include "platform/files.h"
#include "platform/numbers.h"

namespace tavrino::settings {
namespace {

const QString kImgWidth = QStringLiteral("ImgWidth");
const QString kLocationL = QStringLiteral("LocationL");
const QString kLocationB = QStringLiteral("LocationB");

// The three lines end by CR LF, whatever system writes them.
const QString kLineEnd = QStringLiteral("\r\n");

QByteArray IniBytes(const QString& width, const QString& longitudeText,
                    const QString& latitudeText) {
    const QString separator = QStringLiteral(" = ");
    const QString text = kImgWidth + separator + width + kLineEnd + kLocationL + separator +
                         longitudeText + kLineEnd + kLocationB + separator + latitudeText +
                         kLineEnd;
    return text.toUtf8();
}

}  // namespace

QString IniPath(const QString& ProgPath) {
    return ProgPath + kIniFileName;
}

IniEnsured EnsureIni(const QString& ProgPath) {
    const QString path = IniPath(ProgPath);
    if (platform::FileExists(path)) {
        return {};
    }
    const IniValues defaults = DefaultIniValues();
    if (auto error = platform::WriteFileAtomically(
            path, IniBytes(defaults.ImgWidth, defaults.LocationL, defaults.LocationB),
            platform::OtherNodes::Refuse)) {
        return {false, std::move(error)};
    }
    return {true, std::nullopt};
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

IniLookup ReadIni(const QString& ProgPath, const QString& key) {
    const platform::TextLines file = platform::ReadTextLines(IniPath(ProgPath));
    if (file.error) {
        return {QString(), file.error};
    }
    return {FindIniValue(file.lines, key), std::nullopt};
}

std::optional<QString> WriteIni(const QString& ProgPath, std::int16_t width,
                                const QString& longitudeText, const QString& latitudeText) {
    // Each value must stay on its own line: a pasted line break would write further lines,
    // keys among them, that the next start would read.
    for (const auto& [key, text] :
         {std::pair{kLocationL, longitudeText}, std::pair{kLocationB, latitudeText}}) {
        if (text.contains(u'\r') || text.contains(u'\n')) {
            return QStringLiteral("Cannot write %1: the value of %2 holds a line break")
                .arg(QDir::toNativeSeparators(IniPath(ProgPath)), key);
        }
    }
    // The settings file must be a regular file: a device or a pipe in its place is left as it
    // is, never written into.
    return platform::WriteFileAtomically(
        IniPath(ProgPath), IniBytes(platform::NumberToText(width), longitudeText, latitudeText),
        platform::OtherNodes::Refuse);
}

IniValues DefaultIniValues() {
    return {QString::number(platform::kDefaultImgWidth), platform::kDefaultLongitude.toString(),
            platform::kDefaultLatitude.toString()};
}

IniReading ReadIniValues(const QString& ProgPath) {
    // One reading for the three lookups, so that a file that cannot be read is told once.
    const platform::TextLines file = platform::ReadTextLines(IniPath(ProgPath));
    if (file.error) {
        return {DefaultIniValues(), {}, file.error};
    }
    IniReading reading;
    auto lookUp = [&](const QString& key, QString& value) {
        value = FindIniValue(file.lines, key);
        if (value.isEmpty()) {
            reading.missingKeys.append(key);
        }
    };
    lookUp(kImgWidth, reading.values.ImgWidth);
    lookUp(kLocationL, reading.values.LocationL);
    lookUp(kLocationB, reading.values.LocationB);
    return reading;
}

}  // namespace tavrino::settings
