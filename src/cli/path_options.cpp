#include "cli/path_options.h"

#include <optional>
#include <tuple>
#include <utility>
#include <variant>

#include "chart/chart_file.h"
#include "cli/option_table.h"
#include "drawing/draw_checks.h"

namespace tavrino::cli {
namespace {

CommandLine UsageError(const QString& line) {
    CommandLine c;
    c.action = CommandAction::UsageError;
    c.error = line;
    return c;
}

CommandLine Ending(CommandAction action) {
    CommandLine c;
    c.action = action;
    return c;
}

template <typename... Ts>
struct Overloaded : Ts... {
    using Ts::operator()...;
};
// Written out for clang 14 (the fuzz build), which does not yet deduce an aggregate's arguments.
template <typename... Ts>
Overloaded(Ts...) -> Overloaded<Ts...>;

// Puts the value where the row says.
void Apply(const OptionRow& row, Reading& r, const QString& value) {
    std::visit(Overloaded{
                   [&](QString PathValues::*m) { r.inForce.*m = value; },
                   [&](QString PathOptions::*m) { r.options.*m = value; },
                   [&](std::optional<QString> PathOptions::*m) { r.options.*m = value; },
                   [&](QStringList PathOptions::*m) { (r.options.*m).append(value); },
                   [&](bool PathOptions::*m) { r.options.*m = true; },
                   [&](void (*f)(Reading&, const QString&)) { f(r, value); },
               },
               row.target);
    if (row.field == drawing::Field::TextLocationL || row.field == drawing::Field::TextLocationB) {
        r.options.placeGiven = true;
    }
}

// Whether every path stands at the same place, as the window reads its longitude and latitude.
bool AtOnePlace(const std::vector<drawing::DrawInputs>& paths) {
    const drawing::DrawValues first = drawing::ReadDrawInputs(paths.front());
    for (const drawing::DrawInputs& path : paths) {
        const drawing::DrawValues values = drawing::ReadDrawInputs(path);
        if (values.longitude != first.longitude || values.latitude != first.latitude) {
            return false;
        }
    }
    return true;
}

// The first two table switches given (the option table's TableWriter rows), in the table's
// order; none when at most one is.
std::optional<std::pair<QString, QString>> TwoTables(const PathOptions& options) {
    std::optional<QString> first;
    for (const OptionRow& row : OptionTable()) {
        if (row.table == nullptr || !(options.*std::get<bool PathOptions::*>(row.target))) {
            continue;
        }
        if (first) {
            return std::pair{*first, row.name};
        }
        first = row.name;
    }
    return std::nullopt;
}

// What the reading ends with once every argument is read.
CommandLine Finished(Reading& r, const std::optional<QString>& unusedPathValue,
                     const QDate& todayUt) {
    PathOptions& o = r.options;
    if (o.chart && !o.chartFormat && !chart::ChartFormatOf(*o.chart)) {
        return UsageError(
            QStringLiteral("a chart is written as .svg or .png, not '%1'").arg(*o.chart));
    }
    if (const auto tables = TwoTables(o)) {
        return UsageError(QStringLiteral("%1 and %2 print different tables; give one of them")
                              .arg(tables->second, tables->first));
    }
    if (o.sunHours && o.chart) {
        // The chart of the hours of sun has no sky to project, no hour lines and no altitudes.
        for (const auto& [given, name] : {std::pair{o.projection.has_value(), u"--projection"},
                                          {o.hourLines, u"--hour-lines"},
                                          {o.solarTime, u"--solar-time"},
                                          {o.aboveHorizon, u"--above-horizon"},
                                          {o.backdrop, u"--backdrop"}}) {
            if (given) {
                return UsageError(QStringLiteral("%1 shapes the chart of the paths, not the "
                                                 "--sun-hours chart; leave it out")
                                      .arg(name));
            }
        }
    }
    for (const auto& [given, name, needs] :
         {std::tuple{o.heading.has_value(), u"--heading", u"--horizon"},
          std::tuple{o.writeHorizon.has_value(), u"--write-horizon", u"--horizon"},
          std::tuple{o.backdrop && !o.horizon, u"--backdrop", u"--horizon"},
          std::tuple{o.backdrop && !o.chart, u"--backdrop", u"--chart"}}) {
        const bool missing = QStringView(needs) == u"--chart" ? !o.chart : !o.horizon;
        if (given && missing) {
            return UsageError(QStringLiteral("%1 needs %2").arg(name, needs));
        }
    }
    if (!o.events && (!o.altitudes.isEmpty() || !o.azimuths.isEmpty())) {
        return UsageError(QStringLiteral("%1 adds rows to --events; give --events too")
                              .arg(o.altitudes.isEmpty() ? u"--azimuth" : u"--altitude"));
    }
    if (o.paths.empty()) {
        Apply(*FindOption(u"--date"), r, todayUt.toString(u"yyyyMMdd"));
    } else if (unusedPathValue) {
        return UsageError(QStringLiteral("'%1' after the last --date changes no path; give it "
                                         "before the --date it is for")
                              .arg(*unusedPathValue));
    }
    if (o.horizon && !AtOnePlace(o.paths)) {
        return UsageError(
            QStringLiteral("--horizon is the skyline of one place, but the paths "
                           "stand at more than one"));
    }
    CommandLine result;
    result.options = std::move(o);
    return result;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const QDate& todayUt) {
    Reading r;
    // The first option that set a path's value since the last --date.
    std::optional<QString> unusedPathValue;

    for (qsizetype i = 0; i < arguments.size(); ++i) {
        QString option = arguments[i];
        // "--opt=value" is "--opt value", as GNU-style tools read it: split at the first "=".
        std::optional<QString> attached;
        if (option.startsWith(u"--")) {
            if (const qsizetype equals = option.indexOf(u'='); equals >= 0) {
                attached = option.mid(equals + 1);
                option.truncate(equals);
            }
        }
        const OptionRow* row = FindOption(option);
        if (row == nullptr) {
            return UsageError(option.startsWith(u'-')
                                  ? QStringLiteral("unknown option '%1'").arg(option)
                                  : QStringLiteral("unexpected argument '%1'").arg(option));
        }
        if (row->kind == ValueKind::None) {
            // A value attached to an option that stands alone is a mistake, not something to drop.
            if (attached) {
                return UsageError(QStringLiteral("option '%1' takes no value").arg(option));
            }
            Apply(*row, r, {});
            if (row->scope == Scope::Ends) {
                return Ending(r.action);
            }
            continue;
        }
        // A value beginning with "--" is a forgotten one: no number is written so, and the
        // window's reading would quietly take it for 0. One attached by "=" is meant as typed.
        if (!attached && (i + 1 >= arguments.size() || arguments[i + 1].startsWith(u"--"))) {
            return UsageError(QStringLiteral("option '%1' needs a value").arg(option));
        }
        const QString value = attached ? *attached : arguments[++i];
        if (const auto refused = ValueRefused(*row, value)) {
            return UsageError(*refused);
        }
        Apply(*row, r, value);
        if (row->scope == Scope::AddsPaths) {
            unusedPathValue.reset();
        } else if (row->scope == Scope::PerPath && !unusedPathValue) {
            unusedPathValue = row->name;
        }
    }
    return Finished(r, unusedPathValue, todayUt);
}

}  // namespace tavrino::cli
