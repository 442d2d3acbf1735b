/*
 * Prepares the settings folder's path and reads the settings at start-up, telling each problem in
 * its own box. The file is ensured first and read second, and every outcome returns a set of
 * values, so the caller has no error to handle.
 */
#include "window/startup.h"

#include <QDir>

#include "window/messages.h"

namespace tavrino::window {

QString ProgPathFrom(const QString& folder) {
    QString path = QDir::toNativeSeparators(folder);
    // Added only where it is lacking: "/opt/sun" becomes "/opt/sun/", while the root "/" stays as
    // it is.
    if (!path.endsWith(QDir::separator())) {
        path += QDir::separator();
    }
    return path;
}

settings::IniValues ReadSettingsAtStartup(platform::Runtime& runtime, const QString& ProgPath) {
    const settings::IniEnsured ensured = settings::EnsureIni(ProgPath);
    if (ensured.error) {
        ShowError(runtime, *ensured.error);
        return settings::DefaultIniValues();
    }
    // A newly created file is announced and then read like one that was there before.
    if (ensured.created) {
        ShowError(runtime, QStringLiteral("INI not found. INI was created!"));
    }
    // Read only after the box: the user may have changed the file while it showed.
    const settings::IniReading reading = settings::ReadIniValues(ProgPath);
    if (reading.error) {
        ShowError(runtime, *reading.error);
    }
    for (const QString& key : reading.missingKeys) {
        ShowError(runtime, QStringLiteral("Error in INI:") + platform::kCrLf +
                               QStringLiteral("Variable ") + key + QStringLiteral(" not found."));
    }
    return reading.values;
}

}  // namespace tavrino::window
