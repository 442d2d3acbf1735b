/*
 * Carries out a parsed command line and turns the outcome into an exit code. Help, version, zone
 * list and usage errors are answered at once; a run goes on through the clash check on output
 * names, the checks of the paths, then the image, chart, skyline and table in that order. The
 * first step that fails ends it, so files written before it stay and later ones are not attempted.
 * Drawing is left to the callables in the outputs argument.
 */
#include "cli/path_run.h"

#include <cerrno>
#include <cstring>
#include <optional>
#include <utility>

#include "cli/checked_paths.h"
#include "cli/option_table.h"
#include "cli/print.h"
#include "cli/run.h"
#include "platform/file_names.h"
#include "platform/files.h"
#include "platform/time_zone.h"
#include "site/skyline_writer.h"

namespace tavrino::cli {
namespace {

int UsageError(const QString& line, std::FILE* err) {
    Print(err, QStringLiteral("tavrino-path: %1 (see --help)\n").arg(line));
    return kExitRefused;
}

int NotWritten(const QString& message, std::FILE* err) {
    Print(err, QStringLiteral("tavrino-path: ") + message + u'\n');
    return kExitNotWritten;
}

int Printed(const QString& text, std::FILE* out) {
    Print(out, text);
    // Output may be buffered, so a failed write, on a full disk say, can show only at the flush;
    // its result decides the exit code.
    return std::fflush(out) == 0 ? kExitDone : kExitNotWritten;
}

// Two named outputs (the option table's output files) that lead to one file would have the
// second silently replace the first. Standard output's table is no named output.
std::optional<QString> SameOutputs(const PathOptions& options) {
    std::vector<std::pair<QString, QString>> named;  // option, file
    for (const OptionRow& row : OptionTable()) {
        const auto* file = std::get_if<std::optional<QString> PathOptions::*>(&row.target);
        // get_if gives null for a target of another type, so that is tested before the double star
        // reads the option through it. An option not given has no file to compare.
        if (row.kind != ValueKind::OutputFile || file == nullptr || !(options.**file)) {
            continue;
        }
        const QString& path = *(options.**file);
        // Each file is compared with those kept before it, so a pair is met once: three outputs
        // take 0, 1 and 2 comparisons.
        for (const auto& [option, earlier] : named) {
            if (platform::SameFile(earlier, path)) {
                return QStringLiteral("%1 and %2 name the same file '%3'")
                    .arg(option, row.name, platform::ShownFileName(path));
            }
        }
        named.emplace_back(row.name, path);
    }
    return std::nullopt;
}

// The table the options ask for (option_table.h's TableOf); a reader that stopped reading
// (| head) wants no more: no message then, as other tools end.
int PrintTables(const Run& run, std::FILE* out, std::FILE* err) {
    const int error = TableOf(run.options())(run, out);
    if (error == EPIPE) {
        return kExitNotWritten;
    }
    if (error != 0) {
        return NotWritten(QStringLiteral("Cannot write the table: %1")
                              .arg(QString::fromLocal8Bit(std::strerror(error))),
                          err);
    }
    return kExitDone;
}

}  // namespace

int RunCommandLine(const CommandLine& commandLine, const DrawnOutputs& outputs, std::FILE* out,
                   std::FILE* err) {
    switch (commandLine.action) {
        case CommandAction::Help:
            return Printed(UsageText(), out);
        case CommandAction::Version:
            return Printed(QStringLiteral("tavrino-path " TAVRINO_VERSION "\n"), out);
        case CommandAction::ListZones:
            return Printed(platform::TimeZoneNames().join(u'\n') + QStringLiteral("\nlocal\n"),
                           out);
        case CommandAction::UsageError:
            return UsageError(commandLine.error, err);
        case CommandAction::Run:
            break;
    }
    const PathOptions& options = commandLine.options;
    if (const auto error = SameOutputs(options)) {
        return UsageError(*error, err);
    }
    std::optional<CheckedPaths> checked = CheckPaths(options, err, outputs.readPicture);
    if (!checked) {
        return kExitRefused;
    }
    // checked is moved from here; the later steps take what they need from run.
    const Run run(options, std::move(*checked));
    if (options.events || options.sunHours) {
        TellSkippedDays(run, err);
    }
    if (options.image) {
        if (const auto error = outputs.saveImage(run)) {
            return NotWritten(*error, err);
        }
    }
    if (options.chart) {
        if (const auto error = outputs.saveChart(run)) {
            return NotWritten(*error, err);
        }
    }
    if (options.writeHorizon && run.horizon()) {
        if (const auto error = platform::WriteFileAtomically(
                *options.writeHorizon,
                site::SkylineText(*run.horizon(), run.horizonOrigin().description))) {
            return NotWritten(*error, err);
        }
    }
    // --quiet drops only the table; the files asked for are written by now.
    return options.quiet ? kExitDone : PrintTables(run, out, err);
}

}  // namespace tavrino::cli
