#pragma once

// tavrino-path's command line and output as the tests give and read them.

#include <cstdio>
#include <string>

#include <QDate>
#include <QString>
#include <QStringList>

#include "cli/path_options.h"
#include "cli/path_run.h"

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

// The day the command line's tests take as today.
inline const QDate kToday(2024, 3, 5);

// What a run of tavrino-path in the test's own process gave.
struct Outcome {
    int status = -1;
    std::string out;
    std::string err;
};

inline Outcome runInProcess(const QStringList& arguments) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Outcome o;
    o.status = cli::RunCommandLine(cli::ParseCommandLine(arguments, kToday), out, err);
    o.out = contentsOf(out);
    o.err = contentsOf(err);
    std::fclose(out);
    std::fclose(err);
    return o;
}

inline Outcome runInProcess(const char* line) {
    return runInProcess(argumentsOf(line));
}

}  // namespace tavrino::testing
