#pragma once

// What tavrino-path says about itself: --help, and the parts of it that the manual page takes.

#include <QString>

namespace tavrino::cli {

// The text --help prints: the intro, one entry per row of the option table, the notes on the
// columns, the environment and the exit status.
QString UsageText();

// Its parts. The intro: the usage line, what the program does, how options are read.
QString UsageIntro();
// The columns of the position and events tables.
QString UsageColumns();
// "Environment: TAVRINO_THREADS=1 ...": the variable that sets how many threads share the work.
QString UsageEnvironment();
// "Exit status: 0 done; 1 ...; 2 ...", each status followed by its meaning, "; " between them.
QString UsageExitStatus();

}  // namespace tavrino::cli
