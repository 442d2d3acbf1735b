/*
 * Decides where the settings file lives by comparing canonical folder paths and looking for a file
 * already in place. The decision only reads the disk; IniFolder supplies it with the user's
 * configuration folder and afterwards does the one change, creating that folder.
 */
#include "settings/ini_place.h"

#include <QDir>
#include <QFileInfo>
#include <QStandardPaths>

#include "platform/files.h"
#include "settings/ini_file.h"

#ifndef TAVRINO_INSTALL_BINDIR
#error "TAVRINO_INSTALL_BINDIR: the build sets it to the install prefix's bin folder"
#endif

namespace tavrino::settings {

QString InstalledProgramFolder() {
    return QStringLiteral(TAVRINO_INSTALL_BINDIR);
}

QString UserConfigFolder() {
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) +
           QStringLiteral("/tavrino");
}

QString ChooseIniFolder(const QString& programFolder, const QString& installedFolder,
                        const QString& configFolder) {
    // canonicalFilePath() is empty for a path that does not exist: never equal to anything.
    const QString program = QFileInfo(programFolder).canonicalFilePath();
    // Two missing folders would both give an empty path and compare equal; the isEmpty test keeps
    // such a pair from counting as installed.
    const bool installed =
        !program.isEmpty() && program == QFileInfo(installedFolder).canonicalFilePath();
    if (!installed || platform::FileExists(QDir(programFolder).filePath(kIniFileName))) {
        return programFolder;
    }
    return configFolder;
}

QString IniFolder(const QString& programFolder, const QString& installedFolder) {
    const QString folder = ChooseIniFolder(programFolder, installedFolder, UserConfigFolder());
    if (folder != programFolder) {
        // mkpath also makes missing parent folders, and succeeds where the folder already stands.
        QDir().mkpath(folder);
    }
    return folder;
}

}  // namespace tavrino::settings
