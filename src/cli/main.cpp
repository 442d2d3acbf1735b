// tavrino-path: the sun's path from the command line, as a table, the window's image and a
// labelled chart.
//
// No application object unless a chart is asked for: nothing else needs an event loop or a
// platform plugin, and Qt's BMP writer is built into Qt Gui, so writing the image works without
// one. A chart's texts need fonts, which come with a QGuiApplication; it runs on the offscreen
// platform, so that no display is needed or touched.

#include <csignal>
#include <cstdio>
#include <optional>

#include <QDateTime>
#include <QGuiApplication>
#include <QStringList>

#include "cli/path_options.h"
#include "cli/path_run.h"
#include "platform/file_names.h"

namespace {

// Standard error carries tavrino-path's own lines only: Qt's notes about the session it finds
// (no runtime folder, and the like) would be read as the program's. Qt's own failures still
// show.
void quietQtNotes(QtMsgType type, const QMessageLogContext&, const QString& message) {
    if (type == QtCriticalMsg || type == QtFatalMsg) {
        std::fprintf(stderr, "tavrino-path: %s\n", message.toLocal8Bit().constData());
    }
}

// Setting up the platform leaves the upper halves of the processor's 256-bit vector registers in
// use on this thread (in a library it loads), and from then on every SSE instruction of ours and
// of the maths library pays for the mixed state: the sun's positions were measured five times
// slower afterwards. One vzeroupper ends that state.
void leaveWideVectorState() {
#if defined(__x86_64__) && defined(__GNUC__)
    if (__builtin_cpu_supports("avx")) {
        asm volatile("vzeroupper");
    }
#endif
}

}  // namespace

int main(int argc, char** argv) {
    // A reader that goes away (| head, a closed pipe) makes a write fail with EPIPE, which names
    // the file and sets the exit status, instead of ending the program silently by the signal.
    std::signal(SIGPIPE, SIG_IGN);
    // Arguments are bytes; a file name need not be UTF-8 and is written under its very bytes.
    QStringList arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.append(tavrino::platform::fileNameFromNative(argv[i]));
    }
    const QDate todayUt = QDateTime::currentDateTimeUtc().date();
    const tavrino::cli::CommandLine commandLine =
        tavrino::cli::ParseCommandLine(arguments, todayUt);

    static int appArgc = 3;
    static char appName[] = "tavrino-path";
    static char platformOption[] = "-platform";
    static char offscreen[] = "offscreen";
    static char* appArgv[] = {appName, platformOption, offscreen, nullptr};
    std::optional<QGuiApplication> app;
    if (commandLine.action == tavrino::cli::CommandAction::Run && commandLine.options.chart) {
        qInstallMessageHandler(quietQtNotes);
        app.emplace(appArgc, appArgv);
        leaveWideVectorState();
    }
    return tavrino::cli::RunCommandLine(commandLine, stdout, stderr);
}
