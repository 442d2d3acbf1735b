/*
 * Builds the one table that describes the command-line options, and answers questions from it:
 * which row a name belongs to, whether a value is acceptable, which table a run prints and how an
 * option's help reads. A row's target says where its value goes: a member of PathValues or
 * PathOptions, or a function that works on the Reading. The small helpers fill rows for the common
 * shapes, and the three row lists are joined on first use and then shared unchanged. Functions
 * that add paths copy the values in force at that moment, so the order in which options are
 * applied matters.
 */
#include "cli/option_table.h"

#include <QDate>

#include "chart/chart_layout.h"
#include "cli/sun_hours_table.h"
#include "cli/table_output.h"
#include "drawing/draw_checks.h"
#include "drawing/image_width.h"
#include "platform/defaults.h"
#include "platform/numbers.h"

namespace tavrino::cli {
namespace {

using namespace Qt::Literals::StringLiterals;
using drawing::Field;

// Columns of --help: an option's text starts at kHelpColumn, or two blanks after a longer name.
constexpr qsizetype kHelpColumn = 22;

// The path takes copies of the place and times in r.inForce as they are now; a later change there
// does not reach it. The date and the other values are stored as text and not checked here.
void AddDate(Reading& r, const QString& date) {
    drawing::DrawInputs in;
    in.TextLocationL = r.inForce.longitude;
    in.TextLocationB = r.inForce.latitude;
    in.TextDate = date;
    in.TextTime = r.inForce.time;
    in.TextInterval = r.inForce.interval;
    in.TextDuration = r.inForce.duration;
    r.options.paths.push_back(in);
}

// --monthly YEAR: the 21st of every month of YEAR, as twelve --date options there.
void AddMonths(Reading& r, const QString& year) {
    // The month is padded to two digits, so that the text has the YYYYMMDD form of --date: year
    // 2024 and month 3 give 20240321.
    for (int month = 1; month <= 12; ++month) {
        AddDate(r, year + u"%1"_s.arg(month, 2, 10, QLatin1Char('0')) + u"21"_s);
    }
}

// --daily YEAR: every day of YEAR, as a --date option for each. A year the window's checks
// refuse (or a place, an interval they refuse) gets the one path of its 1st of January, whose
// refusal says why, rather than 365 of them.
void AddDays(Reading& r, const QString& year) {
    // The 1st of January goes in before the check, because the check reads that very path back
    // from the end of the list. On a refusal it stays there as the one path.
    AddDate(r, year + u"0101"_s);
    const drawing::DrawValues first = drawing::ReadDrawInputs(r.options.paths.back());
    if (!drawing::CheckDrawValues(first).isEmpty()) {
        return;
    }
    // The loop starts on the 2nd of January, since the 1st is already in, and includes the last
    // day: 2023 gets 365 paths, 2024 gets 366.
    const QDate end(static_cast<int>(first.year), 12, 31);
    for (QDate day = QDate(end.year(), 1, 2); day <= end; day = day.addDays(1)) {
        // The user's own text for the year is put before the month and day, as in AddMonths: 2024
        // and the 5th of July give 20240705.
        AddDate(r, year + day.toString(u"MMdd"_s));
    }
}

// The base of the other row helpers. Whether an option may be repeated follows from its scope:
// those that set a path's values or add paths may be, those for the whole run may not unless the
// caller changes it. The short name, choices, field, range and table keep their defaults for the
// caller to fill in.
OptionRow OptionOf(QString name, ValueKind kind, QString valueName, Scope scope, OptionGroup group,
                   ValueTarget target, QStringList help) {
    OptionRow r;
    r.name = std::move(name);
    r.kind = kind;
    r.valueName = std::move(valueName);
    r.scope = scope;
    r.repeats = scope == Scope::PerPath || scope == Scope::AddsPaths;
    r.group = group;
    r.target = target;
    r.help = std::move(help);
    return r;
}

// A path value read by one of the window's fields.
OptionRow FieldOption(QString name, QString valueName, Field f, QString PathValues::*target,
                      QStringList help) {
    // Only the start time gets the Time kind, so that a refusal asks for "a time as HHMM"; the
    // other fields ask for "a number".
    OptionRow r =
        OptionOf(std::move(name), f == Field::TextTime ? ValueKind::Time : ValueKind::Number,
                 std::move(valueName), Scope::PerPath, OptionGroup::Path, target, std::move(help));
    // With a field set, ValueRefused tests the value by that field's own reading instead of the
    // general one for numbers.
    r.field = f;
    return r;
}

// A number of the whole run within its bounds; repeats: each one given adds rows.
OptionRow Bounded(QString name, QString valueName, NumberRange range, ValueTarget target,
                  QStringList help) {
    // The help texts of --altitude, --azimuth and --observer-height spell out their bounds again
    // by hand, so a changed range needs its help changed too.
    OptionRow r = OptionOf(std::move(name), ValueKind::Number, std::move(valueName),
                           Scope::WholeRun, OptionGroup::Sun, target, std::move(help));
    r.range = range;
    // This replaces what OptionOf derived from the scope, which is false for the whole run. A list
    // member can hold value after value, any other target holds one.
    r.repeats = std::holds_alternative<QStringList PathOptions::*>(target);
    return r;
}

// The empty value name makes HelpLinesOf print the option's name alone.
OptionRow Flag(QString name, OptionGroup group, bool PathOptions::*target, QStringList help) {
    return OptionOf(std::move(name), ValueKind::None, {}, Scope::WholeRun, group, target,
                    std::move(help));
}

// A switch that prints its own table instead of the positions.
OptionRow Table(QString name, bool PathOptions::*target, TableWriter table, QStringList help) {
    // The target has to be a bool member, because TableOf reads it as one for each row that has a
    // table.
    OptionRow r = Flag(std::move(name), OptionGroup::Sun, target, std::move(help));
    r.table = table;
    return r;
}

std::vector<OptionRow> PathRows() {
    // The defaults shown in the help come from the same function that supplies them, so a changed
    // default shows there without editing these rows.
    const PathValues d = DefaultPathValues();
    return {
        FieldOption(u"--lon"_s, u"DEGREES"_s, Field::TextLocationL, &PathValues::longitude,
                    {u"longitude, east positive (%1)"_s.arg(d.longitude)}),
        FieldOption(u"--lat"_s, u"DEGREES"_s, Field::TextLocationB, &PathValues::latitude,
                    {u"latitude, north positive (%1)"_s.arg(d.latitude)}),
        OptionOf(u"--date"_s, ValueKind::Date, u"YYYYMMDD"_s, Scope::AddsPaths, OptionGroup::Path,
                 AddDate, {u"date of a path (today, UT)"_s}),
        FieldOption(u"--time"_s, u"HHMM"_s, Field::TextTime, &PathValues::time,
                    {u"start time, UT (%1)"_s.arg(d.time)}),
        FieldOption(u"--interval"_s, u"HOURS"_s, Field::TextInterval, &PathValues::interval,
                    {u"time from one point to the next, 0.1 to 9999 (%1)"_s.arg(d.interval)}),
        FieldOption(u"--duration"_s, u"HOURS"_s, Field::TextDuration, &PathValues::duration,
                    {u"whole hours the path covers, 1 to 9999 (%1)"_s.arg(d.duration)}),
    };
}

std::vector<OptionRow> OutputRows() {
    // A default-made PathOptions supplies the widths that the help shows as defaults.
    const PathOptions o;
    // No range is set in this row or in that of --chart-width: ValueRefused tests only that the
    // value reads whole as a number, while the limits shown come from the constants.
    OptionRow width =
        OptionOf(u"--width"_s, ValueKind::Number, u"PIXELS"_s, Scope::WholeRun, OptionGroup::Output,
                 &PathOptions::width,
                 {u"image width, %1 to %2 (%3); the height is half"_s.arg(drawing::kMinImgWidth)
                      .arg(drawing::kMaxImgWidth)
                      .arg(o.width)});
    OptionRow format = OptionOf(u"--chart-format"_s, ValueKind::Choice, u"svg|png"_s,
                                Scope::WholeRun, OptionGroup::Chart, &PathOptions::chartFormat,
                                {u"the chart's format whatever FILE's ending, as for"_s,
                                 u"--chart /dev/stdout (the ending, without it)"_s});
    // ValueRefused compares a value with these names exactly, case included: svg is accepted, SVG
    // is refused.
    format.choices = {u"svg"_s, u"png"_s};
    OptionRow projection = OptionOf(u"--projection"_s, ValueKind::Choice, u"NAME"_s,
                                    Scope::WholeRun, OptionGroup::Chart, &PathOptions::projection,
                                    {u"the chart's projection: panorama (the sky unrolled, as"_s,
                                     u"the window shows it), polar or stereographic (the sky"_s,
                                     u"above the horizon seen from above, north up)"_s});
    // The accepted names come from the chart code, but the help above lists them by hand: a
    // projection added there is accepted here at once and still needs its words in the help.
    projection.choices = chart::ProjectionNames();
    return {
        width,
        OptionOf(u"--image"_s, ValueKind::OutputFile, u"FILE.bmp"_s, Scope::WholeRun,
                 OptionGroup::Output, &PathOptions::image,
                 {u"draw every path into one image and save it as FILE.bmp"_s}),
        OptionOf(u"--chart"_s, ValueKind::OutputFile, u"FILE"_s, Scope::WholeRun,
                 OptionGroup::Chart, &PathOptions::chart,
                 {u"draw a labelled chart of every path, FILE.svg or"_s, u"FILE.png"_s}),
        format,
        OptionOf(u"--chart-width"_s, ValueKind::Number, u"PIXELS"_s, Scope::WholeRun,
                 OptionGroup::Chart, &PathOptions::chartWidth,
                 {u"chart width, %1 to %2 (%3); the height follows"_s.arg(kMinChartWidth)
                      .arg(kMaxChartWidth)
                      .arg(o.chartWidth)}),
        Flag(u"--backdrop"_s, OptionGroup::Chart, &PathOptions::backdrop,
             {u"draw the --horizon photo or landscape behind the chart,"_s,
              u"the skyline a line over it"_s}),
        Flag(u"--above-horizon"_s, OptionGroup::Chart, &PathOptions::aboveHorizon,
             {u"chart the sky above the horizon only (0 to 90 degrees)"_s}),
        projection,
        Flag(u"--hour-lines"_s, OptionGroup::Chart, &PathOptions::hourLines,
             {u"draw the chart's hour lines: the sun at each whole hour"_s,
              u"through the first path's year; with --tz in the zone's"_s,
              u"standard time, and the dots' hours too"_s}),
        Flag(u"--solar-time"_s, OptionGroup::Chart, &PathOptions::solarTime,
             {u"the chart's hours in apparent solar time (noon when the"_s,
              u"sun crosses the meridian); time_local follows --tz"_s}),
        OptionOf(u"--tz"_s, ValueKind::Zone, u"ZONE"_s, Scope::WholeRun, OptionGroup::Output,
                 &PathOptions::zone,
                 {u"add local time: an IANA name (Europe/Vienna) or 'local';"_s,
                  u"adds the time_local column and puts the chart's hours"_s,
                  u"in it. --time and time_ut stay Universal Time"_s}),
        OptionOf(u"--monthly"_s, ValueKind::Year, u"YEAR"_s, Scope::AddsPaths, OptionGroup::Path,
                 AddMonths,
                 {u"twelve paths, the 21st of every month of YEAR, as"_s,
                  u"twelve --date options there"_s}),
        OptionOf(u"--daily"_s, ValueKind::Year, u"YEAR"_s, Scope::AddsPaths, OptionGroup::Path,
                 AddDays,
                 {u"a path for every day of YEAR, as a --date option for"_s,
                  u"each: the year's hours of sun with --sun-hours"_s}),
        Flag(u"--quiet"_s, OptionGroup::Output, &PathOptions::quiet, {u"print no table"_s}),
    };
}

std::vector<OptionRow> SunAndProgramRows() {
    // The unary plus turns the lambda into a plain function pointer, the same form that AddDate,
    // AddMonths and AddDays have as targets. The text passed to it is ignored, as the option takes
    // no value.
    OptionRow help = OptionOf(u"--help"_s, ValueKind::None, {}, Scope::Ends, OptionGroup::Program,
                              +[](Reading& r, const QString&) { r.action = CommandAction::Help; },
                              {u"print this text"_s});
    help.shortName = u"-h"_s;
    return {
        Table(u"--events"_s, &PathOptions::events, &PrintEvents,
              {u"print each path's day of events instead of the"_s,
               u"positions: twilights, sunrise, noon, sunset, from 00:00"_s,
               u"to 24:00 UT of its date (with --tz, its local day);"_s,
               u"--time, --interval and --duration are not used"_s}),
        Table(u"--sun-hours"_s, &PathOptions::sunHours, &PrintSunHours,
              {u"print each path's hours of direct sun instead of the"_s,
               u"positions: minutes, intervals, first and last sun of"_s,
               u"its date, as --events takes the day; with --chart, a"_s,
               u"chart of them beside the day's length"_s}),
        OptionOf(
            u"--horizon"_s, ValueKind::InputFile, u"FILE"_s, Scope::WholeRun, OptionGroup::Sun,
            &PathOptions::horizon,
            {u"the skyline seen from the place, for --events,"_s,
             u"--sun-hours and the chart: a point a line, azimuth"_s,
             u"(north 0, east 90) and elevation in degrees, PVGIS's"_s,
             u"horizon table or JSON, a 360-degree photo (JPEG, PNG) or"_s,
             u"a planetarium landscape (landscape.ini, its folder or"_s,
             u"zip), whose place counts without --lon and --lat; all"_s, u"paths at one place"_s}),
        Bounded(u"--heading"_s, u"DEGREES"_s, {-360, 360}, &PathOptions::heading,
                {u"the azimuth of a --horizon photo's middle column, over"_s,
                 u"what its Photo Sphere data say"_s}),
        OptionOf(u"--write-horizon"_s, ValueKind::OutputFile, u"FILE"_s, Scope::WholeRun,
                 OptionGroup::Sun, &PathOptions::writeHorizon,
                 {u"write the --horizon skyline, whatever its source, as a"_s,
                  u"point a line in degrees, with a comment naming its source"_s}),
        Bounded(u"--altitude"_s, u"DEGREES"_s, {-90, 90}, &PathOptions::altitudes,
                {u"with --events, rows where the sun's centre crosses this"_s,
                 u"altitude, -90 to 90 (golden hour: -4 to 6); repeatable"_s}),
        Bounded(u"--azimuth"_s, u"DEGREES"_s, {0, 360}, &PathOptions::azimuths,
                {u"with --events, a row where the sun passes this azimuth,"_s,
                 u"0 to 360 (a street's direction); repeatable"_s}),
        Bounded(u"--observer-height"_s, u"METRES"_s, {0, 10000}, &PathOptions::observerHeight,
                {u"the observer's height over a level surrounding,"_s,
                 u"0 to 10000 (0): the level horizon sinks by the dip,"_s,
                 u"sunrise comes earlier and sunset later"_s}),
        Flag(u"--precise"_s, OptionGroup::Sun, &PathOptions::precise,
             {u"compute the sun with the IAU's standard routines"_s,
              u"(ERFA): apparent, topocentric, to about 0.0001 degrees"_s}),
        Flag(u"--refraction"_s, OptionGroup::Sun, &PathOptions::refraction,
             {u"add standard refraction (10 C, 1010 hPa) to the"_s,
              u"altitudes of the table, the image and the chart; events"_s,
              u"ignore it, since their thresholds include refraction"_s, u"already"_s}),
        help,
        OptionOf(u"--version"_s, ValueKind::None, {}, Scope::Ends, OptionGroup::Program,
                 +[](Reading& r, const QString&) { r.action = CommandAction::Version; },
                 {u"print the version"_s}),
        OptionOf(u"--list-zones"_s, ValueKind::None, {}, Scope::Ends, OptionGroup::Program,
                 +[](Reading& r, const QString&) { r.action = CommandAction::ListZones; },
                 {u"print the zone names --tz accepts, one a line"_s}),
    };
}

std::vector<OptionRow> MakeTable() {
    std::vector<OptionRow> table = PathRows();
    // Rows keep the order of the three lists, and FindOption and TableOf search in that order.
    // They are copied, as the elements of an initializer list are const.
    for (auto part : {OutputRows(), SunAndProgramRows()}) {
        table.insert(table.end(), part.begin(), part.end());
    }
    return table;
}

// "svg or png", "a, b or c".
QString ChoicesText(const QStringList& choices) {
    // An empty list gives an empty text and a single name stands alone. Without this test a single
    // name would come out with " or " before it, and back() would be called on an empty list.
    if (choices.size() < 2) {
        return choices.join(QString());
    }
    return choices.mid(0, choices.size() - 1).join(u", "_s) + u" or "_s + choices.back();
}

}  // namespace

// The order must be that of PathValues' members: longitude, latitude, time, interval, duration.
// All five are strings, so the compiler would not notice two of them swapped.
PathValues DefaultPathValues() {
    return {platform::kDefaultLongitude.toString(), platform::kDefaultLatitude.toString(),
            platform::kDefaultTime.toString(), platform::kDefaultInterval.toString(),
            platform::kDefaultDuration.toString()};
}

// The table is made on the first call and not changed afterwards, so pointers to its rows, such as
// FindOption returns, stay good until the program ends.
const std::vector<OptionRow>& OptionTable() {
    static const std::vector<OptionRow> table = MakeTable();
    return table;
}

// Names are matched whole and with their dashes: --lat finds its row, --la finds none. The result
// is null for an unknown name, which the caller has to test for.
const OptionRow* FindOption(QStringView name) {
    for (const OptionRow& row : OptionTable()) {
        // Without the isEmpty() test an empty name would match the first row that has no short
        // name.
        if (row.name == name || (!row.shortName.isEmpty() && row.shortName == name)) {
            return &row;
        }
    }
    return nullptr;
}

// The first switched-on row in table order wins: with both --events and --sun-hours set, the
// events are printed. With neither, the positions are.
TableWriter TableOf(const PathOptions& options) {
    for (const OptionRow& row : OptionTable()) {
        // The test for a table must come first: std::get throws when a row's target is not a bool
        // member, as with --lon or --date.
        if (row.table != nullptr && options.*std::get<bool PathOptions::*>(row.target)) {
            return row.table;
        }
    }
    return &PrintTable;
}

// An empty result means that the value is accepted, otherwise it holds the message for the user.
// Some kinds are settled inside the switch; numbers, times and years go on to the reading test and
// then to the range, if the row has one.
std::optional<QString> ValueRefused(const OptionRow& row, const QString& value) {
    // Stays null only for kinds that return inside the switch. A new kind that breaks out of it
    // has to set this text, since the message below uses it.
    const char* needed = nullptr;
    switch (row.kind) {
        case ValueKind::Number:
            needed = "a number";
            break;
        case ValueKind::Time:
            needed = "a time as HHMM";
            break;
        case ValueKind::Year:
            needed = "a year";
            break;
        case ValueKind::InputFile:
            // Only an empty name is refused; whether the file exists or can be read is not tested
            // here.
            if (value.isEmpty()) {
                return u"option '%1' needs the name of a file"_s.arg(row.name);
            }
            return std::nullopt;
        case ValueKind::Choice:
            if (row.choices.contains(value)) {
                return std::nullopt;
            }
            return u"option '%1' takes %2, not '%3'"_s.arg(row.name, ChoicesText(row.choices),
                                                           value);
        // Dates, zones, output files and options without a value pass here with no check of their
        // text.
        default:
            return std::nullopt;
    }
    // Read as the window reads it: a value it would read only in part, or not at all, is refused.
    const bool whole =
        row.field ? drawing::FieldReadsWhole(*row.field, value) : platform::TextReadsWhole(value);
    if (!whole) {
        // The three texts are put in by one arg() call, so a %1 or %2 typed by the user appears as
        // typed and is not taken for a place to fill.
        return u"option '%1' needs %2, not '%3'"_s.arg(row.name, QLatin1String(needed), value);
    }
    // This has to follow the test above, so that the number compared stands for the whole text and
    // not just its beginning.
    if (row.range) {
        const double number = platform::TextToNumber(value);
        // Both bounds are allowed: --heading accepts 360, and 361 gives "option '--heading' takes
        // -360 to 360, not '361'".
        if (number < row.range->min || number > row.range->max) {
            return u"option '%1' takes %2 to %3, not '%4'"_s.arg(
                row.name, QString::number(row.range->min), QString::number(row.range->max), value);
        }
    }
    return std::nullopt;
}

// Gives the option's lines of --help, each ended by a newline. A row without help lines gives an
// empty text, so not even its name would show.
QString HelpLinesOf(const OptionRow& row) {
    QString left = u"  "_s;
    if (!row.shortName.isEmpty()) {
        left += row.shortName + u", "_s;
    }
    left += row.name;
    if (!row.valueName.isEmpty()) {
        left += u' ' + row.valueName;
    }
    // At least two blanks must separate name and text. "  --lat DEGREES" has 15 characters and is
    // padded to 22; "  --observer-height METRES" has 26, so its text starts after 28.
    left = left.size() + 2 <= kHelpColumn ? left.leftJustified(kHelpColumn) : left + u"  "_s;
    QString text;
    for (qsizetype i = 0; i < row.help.size(); ++i) {
        // Only the first line carries the name. The later ones start at column 22 even when a long
        // name has pushed the first line's text further right.
        text += (i == 0 ? left : QString(kHelpColumn, u' ')) + row.help[i] + u'\n';
    }
    return text;
}

}  // namespace tavrino::cli
