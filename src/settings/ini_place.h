#pragma once

// Which folder holds the settings file. A program run from a build folder or a copied folder of
// its own keeps "Tavrino.INI" next to itself: that is the portable way, and where existing files
// are. An installed program (in the bin folder of the prefix it was built for) cannot: that folder
// is the system's, no ordinary user may write there, and a file root left there would belong to
// no package. So the installed program keeps its file in the user's configuration folder
// (~/.config/tavrino), unless a "Tavrino.INI" already lies beside it, which an administrator may
// have put there on purpose. The file's bytes, messages and rules are the same in either place.

#include <QString>

namespace tavrino::settings {

// The bin folder of the install prefix this program was built for (absolute).
QString InstalledProgramFolder();

// The user's folder of this program's files: the system's configuration folder ($XDG_CONFIG_HOME,
// by default ~/.config) followed by "/tavrino". The window's remembered view lives there too.
QString UserConfigFolder();

// The decision alone, creating nothing: configFolder when programFolder is installedFolder (both
// compared as canonical paths, so links and "/usr/bin" against "/bin" do not matter) and no
// "Tavrino.INI" lies in it yet; programFolder otherwise. A folder that does not exist is never
// the installed one. Whether the folder is writable plays no part, so root gets the same answer
// as any user.
QString ChooseIniFolder(const QString& programFolder, const QString& installedFolder,
                        const QString& configFolder);

// The folder of the settings file for a program in programFolder, as start-up uses it: the
// choice above with the user's configuration folder, which is created when chosen and missing.
// When it cannot be created, creating the file there fails and start-up reports that as for any
// settings file that cannot be written.
QString IniFolder(const QString& programFolder,
                  const QString& installedFolder = InstalledProgramFolder());

}  // namespace tavrino::settings
