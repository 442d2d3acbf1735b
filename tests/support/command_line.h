#pragma once

// tavrino-path's command line and output as the tests give and read them.

#include <cstdio>
#include <string>
#include <vector>

#include <QDate>
#include <QString>
#include <QStringList>

#include "cli/path_options.h"
#include "cli/path_run.h"
#include "sky/calendar.h"

namespace tavrino::testing {

// A text split at every separator; "a,,b" is three parts, "" is one.
inline std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    for (std::size_t at; (at = text.find(separator, start)) != std::string::npos; start = at + 1) {
        parts.push_back(text.substr(start, at - start));
    }
    parts.push_back(text.substr(start));
    return parts;
}

// The rows of a CSV table (header left out, and the empty piece after its last line break),
// each split into its fields.
inline std::vector<std::vector<std::string>> CsvRowsOf(const std::string& table) {
    std::vector<std::vector<std::string>> rows;
    const std::vector<std::string> lines = SplitAt(table, '\n');
    for (std::size_t i = 1; i + 1 < lines.size(); ++i) {
        rows.push_back(SplitAt(lines[i], ','));
    }
    return rows;
}

// Seconds after 2000-01-01 00:00 UT of a time_ut field "yyyy-mm-ddThh:mm:ssZ".
inline double SecondsOf(const std::string& timeUt) {
    const double days =
        sky::DayNumber(std::stoi(timeUt.substr(0, 4)), std::stoi(timeUt.substr(5, 2)),
                       std::stoi(timeUt.substr(8, 2)));
    return days * 86400 + std::stoi(timeUt.substr(11, 2)) * 3600 +
           std::stoi(timeUt.substr(14, 2)) * 60 + std::stoi(timeUt.substr(17, 2));
}

// A command line split at blanks: "--date 20240621 --quiet".
inline QStringList ArgumentsOf(const char* line) {
    return QString::fromUtf8(line).split(u' ', Qt::SkipEmptyParts);
}

// Everything written to a temporary file so far; the file stays open.
inline std::string ContentsOf(std::FILE* file) {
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

inline Outcome RunInProcess(const QStringList& arguments) {
    std::FILE* out = std::tmpfile();
    std::FILE* err = std::tmpfile();
    Outcome o;
    o.status = cli::RunCommandLine(cli::ParseCommandLine(arguments, kToday), out, err);
    o.out = ContentsOf(out);
    o.err = ContentsOf(err);
    std::fclose(out);
    std::fclose(err);
    return o;
}

inline Outcome RunInProcess(const char* line) {
    return RunInProcess(ArgumentsOf(line));
}

}  // namespace tavrino::testing
