// tavrino-path's command line, whatever arguments it is given: read into a run, a usage error,
// the help or the version, and then run without touching any file.
//
// The input holds the arguments separated by NUL bytes, as the system hands them over: no
// argument can contain one.

#include <cstddef>
#include <cstdint>
#include <cstdio>

#include <QByteArray>
#include <QDate>
#include <QSet>
#include <QStringList>

#include "cli/path_options.h"
#include "cli/path_run.h"
#include "drawing/draw_checks.h"
#include "fuzz/fuzz_check.h"
#include "platform/file_names.h"

namespace {

using namespace tavrino;

const QDate kToday(2024, 3, 5);

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    QStringList arguments;
    if (size > 0) {
        const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
        for (const QByteArray& argument : bytes.split('\0')) {
            arguments.append(platform::FileNameFromNative(argument));
        }
    }
    const cli::CommandLine line = cli::ParseCommandLine(arguments, kToday);

    // Reading is a pure function of the arguments.
    const cli::CommandLine again = cli::ParseCommandLine(arguments, kToday);
    FUZZ_CHECK(again.action == line.action && again.error == line.error);
    FUZZ_CHECK(again.options.paths.size() == line.options.paths.size());

    if (line.action == cli::CommandAction::UsageError) {
        FUZZ_CHECK(!line.error.isEmpty());
    } else {
        FUZZ_CHECK(line.error.isEmpty());
    }
    if (line.action == cli::CommandAction::Run) {
        // Every text of a run was typed, or is a default, or today.
        QSet<QString> given(arguments.begin(), arguments.end());
        // A value may also be attached to its option after the first "=".
        for (const QString& argument : arguments) {
            if (const qsizetype equals = argument.indexOf(u'=');
                argument.startsWith(u"--") && equals >= 0) {
                given << argument.mid(equals + 1);
            }
        }
        given << QStringLiteral("16.33") << QStringLiteral("48.25") << QStringLiteral("0000")
              << QStringLiteral("1") << QStringLiteral("24") << QStringLiteral("1024")
              << QStringLiteral("20240305");
        FUZZ_CHECK(!line.options.paths.empty());
        for (const drawing::DrawInputs& path : line.options.paths) {
            for (const QString* text : {&path.TextLocationL, &path.TextLocationB, &path.TextTime,
                                        &path.TextInterval, &path.TextDuration}) {
                FUZZ_CHECK(given.contains(*text));
            }
            // A --date as given, or a --monthly or --daily year followed by a month and a day.
            FUZZ_CHECK(given.contains(path.TextDate) || given.contains(path.TextDate.chopped(4)));
            FUZZ_CHECK(!path.CheckAnim && !path.WriteBack);
            // No number is taken in part: the window's rules read each one whole.
            using drawing::Field;
            FUZZ_CHECK(drawing::FieldReadsWhole(Field::TextLocationL, path.TextLocationL) &&
                       drawing::FieldReadsWhole(Field::TextLocationB, path.TextLocationB) &&
                       drawing::FieldReadsWhole(Field::TextTime, path.TextTime) &&
                       drawing::FieldReadsWhole(Field::TextInterval, path.TextInterval) &&
                       drawing::FieldReadsWhole(Field::TextDuration, path.TextDuration));
        }
        FUZZ_CHECK(given.contains(line.options.width));
        if (line.options.image) {
            FUZZ_CHECK(given.contains(*line.options.image));
        }
    }

    // The run itself, with its output thrown away. Never an image or a chart, nor a skyline
    // read: the arguments could name any file on this machine, a pipe that never ends among
    // them. A few paths at most, so that one input stays well under
    // a second.
    if (line.options.paths.size() > 3) {
        return 0;
    }
    static std::FILE* const nowhere = std::fopen("/dev/null", "w");
    FUZZ_CHECK(nowhere != nullptr);
    cli::CommandLine run = line;
    run.options.image.reset();
    run.options.chart.reset();
    run.options.horizon.reset();
    const int status = cli::RunCommandLine(run, nowhere, nowhere);
    switch (line.action) {
        case cli::CommandAction::Help:
        case cli::CommandAction::Version:
        case cli::CommandAction::ListZones:
            FUZZ_CHECK(status == cli::kExitDone);
            break;
        case cli::CommandAction::UsageError:
            FUZZ_CHECK(status == cli::kExitRefused);
            break;
        case cli::CommandAction::Run:
            FUZZ_CHECK(status == cli::kExitDone || status == cli::kExitRefused);
            break;
    }
    return 0;
}
