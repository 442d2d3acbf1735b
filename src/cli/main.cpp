// tavrino-path: the sun's path from the command line, as a table, the window's image and a
// labelled chart.
//
// Qt Core alone: the image and the chart, which need Qt Gui (and Qt SVG), come from a module
// loaded only by a run that asks for one (drawn_outputs_loader.h), so that a table, the events
// or --help do not wait for the dynamic loader to bring in the graphics libraries.

#include <csignal>
#include <cstdio>

#include <QDateTime>
#include <QStringList>

#include "cli/drawn_outputs_loader.h"
#include "cli/path_options.h"
#include "cli/path_run.h"
#include "platform/file_names.h"

int main(int argc, char** argv) {
    // A reader that goes away (| head, a closed pipe) makes a write fail with EPIPE, which names
    // the file and sets the exit status, instead of ending the program silently by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    // Arguments are bytes; a file name need not be UTF-8 and is written under its very bytes.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(tavrino::platform::FileNameFromNative(argv[i]));
    }
    const QDate todayUt = QDateTime::currentDateTimeUtc().date();
    const tavrino::cli::CommandLine commandLine =
        tavrino::cli::ParseCommandLine(arguments, todayUt);

    return tavrino::cli::RunCommandLine(commandLine, tavrino::cli::LoadedDrawnOutputs(), stdout,
                                        stderr);
}
