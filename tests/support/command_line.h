#pragma once

// tavrino-path's command line and output as the tests give and read them.

#include <cstdio>
#include <string>

#include <QString>
#include <QStringList>

namespace tavrino::testing {

// A command line split at blanks: "--date 20240621 --quiet".
inline QStringList argumentsOf(const char* line) {
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}

// Everything written to a temporary file so far; the file stays open.
inline std::string contentsOf(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char block[65536];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) {
        text.append(block, n);
    }
    return text;
}

}  // namespace tavrino::testing
