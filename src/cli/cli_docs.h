#pragma once

// tavrino-path's manual page and bash completion, made from its option table and the texts of
// --help, so that neither can drift from what the program reads and says.

#include <QString>

namespace tavrino::cli {

// The manual page tavrino-path(1) in man(7) markup: name, synopsis, description, every option of
// the table by group, the tables' columns, exit status, files, examples. version and date
// ("2026-12-15") go into its title line.
QString ManPage(const QString& version, const QString& date);

// The synopsis of the user's guide (docs/cli.md): "tavrino-path" and every option of the table
// in its order, "[--lon DEGREES]", one that adds paths or rows each time with "...", lines of at
// most 100 columns continued under the first option.
QString Synopsis();

// A bash completion for tavrino-path: every option; for --tz the names `tavrino-path
// --list-zones` prints; a choice's list; file names for the file options; nothing for numbers.
// Values attached with "=" are completed too.
QString BashCompletion();

}  // namespace tavrino::cli
