// tavrino-path: the sun's path from the command line, as a table and as the window's image.
//
// No QCoreApplication: nothing here needs an event loop or a platform plugin, and Qt's BMP
// writer is built into Qt Gui, so writing the image works without one.

#include <cstdio>

#include <QDateTime>
#include <QStringList>

#include "cli/path_options.h"
#include "cli/path_run.h"

int main(int argc, char** argv) {
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(QString::fromLocal8Bit(argv[i]));
    }
    const QDate todayUt = QDateTime::currentDateTimeUtc().date();
    return tavrino::cli::RunCommandLine(tavrino::cli::ParseCommandLine(arguments, todayUt), stdout,
                                        stderr);
}
