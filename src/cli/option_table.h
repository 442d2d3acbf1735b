#pragma once

// tavrino-path's options, one row each: the one description that reading the arguments, the "="
// form, the usage errors and --help go by, and from which the manual page and the shell
// completion are made. A new option is one new row.

#include <cstdio>
#include <optional>
#include <variant>
#include <vector>

#include <QString>
#include <QStringList>
#include <QStringView>

#include "cli/path_options.h"
#include "drawing/draw_inputs.h"

namespace tavrino::cli {

// The values in force while the arguments are read: each --date takes them for its path.
struct PathValues {
    QString longitude;
    QString latitude;
    QString time;
    QString interval;
    QString duration;
};

// The path values before any option sets them: the window's defaults.
PathValues DefaultPathValues();

// What an option's value is, for its checks and for completing it in a shell.
enum class ValueKind {
    None,        // a switch or a request: takes no value
    Number,      // read whole by the window's rules, or refused
    Time,        // HHMM, read by character positions as the window reads it
    Year,        // a number: --monthly's year
    Date,        // YYYYMMDD, left to the window's date checks
    Text,        // taken as typed
    Zone,        // a time zone's name, or 'local'
    Choice,      // one of the row's choices
    InputFile,   // a file read
    OutputFile,  // a file written
};

// How long an option holds.
enum class Scope {
    PerPath,    // in force for the --date options after it
    WholeRun,   // for the whole run wherever it stands
    AddsPaths,  // adds paths where it stands
    Ends,       // ends the reading: --help, --version
};

// The parts of --help and of the manual page an option belongs to.
enum class OptionGroup { Path, Output, Chart, Sun, Program };

// What reading the arguments builds.
struct Reading {
    PathValues inForce = DefaultPathValues();
    PathOptions options;
    CommandAction action = CommandAction::Run;
};

// Where a value goes: a path value in force, a whole-run text (set, or set when given), a list
// of texts (each one given added), a switch, or anything else a function does (adding paths,
// ending the reading).
using ValueTarget = std::variant<QString PathValues::*, QString PathOptions::*,
                                 std::optional<QString> PathOptions::*, QStringList PathOptions::*,
                                 bool PathOptions::*, void (*)(Reading&, const QString&)>;

class Run;

// A table written on standard output in place of the positions: zero when it was all written,
// else the errno of the failure.
using TableWriter = int (*)(const Run&, std::FILE*);

// The bounds of a number an option takes, both included.
struct NumberRange {
    double min = 0;
    double max = 0;
};

struct OptionRow {
    QString name;       // "--lon"
    QString shortName;  // "-h", or empty
    ValueKind kind = ValueKind::None;
    QString valueName;  // "DEGREES": shown after the name; empty for kind None
    Scope scope = Scope::WholeRun;
    // Each time given it counts anew (--date adds a path, --lat holds for the dates after it,
    // each --altitude adds its rows); otherwise the last one given counts.
    bool repeats = false;
    OptionGroup group = OptionGroup::Path;
    std::optional<drawing::Field> field;  // a Number or Time read by this field's rules
    std::optional<NumberRange> range;     // a Number refused outside it
    QStringList choices;                  // for a Choice
    ValueTarget target;
    QStringList help;  // --help's lines: the first beside the name, the others below it
    // For a switch that prints another table instead of the positions (--events, --sun-hours):
    // its writer. A new table is its file and its row.
    TableWriter table = nullptr;
};

// Every option, in --help's order.
const std::vector<OptionRow>& OptionTable();

// The row of an option by its name or short name; nullptr for none.
const OptionRow* FindOption(QStringView name);

// The table a run prints: the writer of the table switch given, else the positions' table. The
// reading of the arguments refuses two table switches in one run.
TableWriter TableOf(const PathOptions& options);

// Why a value is refused for its row (a number read only in part or outside its range, a choice
// outside the list, an empty name of a file to read): "option '--lat' needs a number, not 'nan'",
// "option '--altitude' takes -90 to 90, not '95'". Nothing when it is taken.
std::optional<QString> ValueRefused(const OptionRow& row, const QString& value);

// The option's part of --help: "  --lon DEGREES       longitude, east positive (16.33)\n" and
// its continuation lines.
QString HelpLinesOf(const OptionRow& row);

}  // namespace tavrino::cli
