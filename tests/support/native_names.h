#pragma once

// A folder's entries as the system spells them. Qt lists and removes names as text, so it neither
// sees nor removes a name that is not UTF-8: a test that makes such names lists and removes them
// itself.

#include <dirent.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <string>
#include <vector>

#include <QFile>
#include <QString>

namespace tavrino::testing {

// The names in folder, sorted, without "." and "..".
inline std::vector<std::string> NativeEntriesOf(const QString& folder) {
    std::vector<std::string> names;
    DIR* dir = opendir(QFile::encodeName(folder).constData());
    while (const dirent* entry = dir != nullptr ? readdir(dir) : nullptr) {
        const std::string name = entry->d_name;
        if (name != "." && name != "..") {
            names.push_back(name);
        }
    }
    if (dir != nullptr) {
        closedir(dir);
    }
    std::sort(names.begin(), names.end());
    return names;
}

// Removes every entry of folder that is not UTF-8 (files and empty folders), so that the test's
// temporary folder can go.
inline void RemoveNativeEntries(const QString& folder) {
    for (const std::string& name : NativeEntriesOf(folder)) {
        if (QFile::encodeName(QFile::decodeName(name.c_str())) != name.c_str()) {
            const std::string path = QFile::encodeName(folder).toStdString() + "/" + name;
            if (unlink(path.c_str()) != 0) {
                rmdir(path.c_str());
            }
        }
    }
}

}  // namespace tavrino::testing
