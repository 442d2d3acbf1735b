#include "cli/path_options.h"

#include <optional>

#include "chart/chart_file.h"
#include "chart/chart_layout.h"
#include "drawing/draw_checks.h"
#include "platform/numbers.h"

namespace tavrino::cli {
namespace {

// The values in force while the arguments are read.
struct InForce {
    QString longitude = QStringLiteral("16.33");
    QString latitude = QStringLiteral("48.25");
    QString time = QStringLiteral("0000");
    QString interval = QStringLiteral("1");
    QString duration = QStringLiteral("24");
};

drawing::DrawInputs pathOf(const InForce& v, const QString& date) {
    drawing::DrawInputs in;
    in.TextLocationL = v.longitude;
    in.TextLocationB = v.latitude;
    in.TextDate = date;
    in.TextTime = v.time;
    in.TextInterval = v.interval;
    in.TextDuration = v.duration;
    return in;
}

// The value each option with one sets; nullptr for --date, which takes one but sets none, and
// for anything else.
QString* valueOf(const QString& option, InForce& v, PathOptions& o) {
    if (option == u"--lon") {
        return &v.longitude;
    }
    if (option == u"--lat") {
        return &v.latitude;
    }
    if (option == u"--time") {
        return &v.time;
    }
    if (option == u"--interval") {
        return &v.interval;
    }
    if (option == u"--duration") {
        return &v.duration;
    }
    if (option == u"--width") {
        return &o.width;
    }
    if (option == u"--image") {
        return &o.image.emplace();
    }
    if (option == u"--chart") {
        return &o.chart.emplace();
    }
    if (option == u"--chart-width") {
        return &o.chartWidth;
    }
    if (option == u"--tz") {
        return &o.zone.emplace();
    }
    if (option == u"--chart-format") {
        return &o.chartFormat.emplace();
    }
    if (option == u"--projection") {
        return &o.projection.emplace();
    }
    return nullptr;
}

// Why a number option's value is refused: the window's rules would read it only in part, or it
// holds no number (they would read 0). Nothing for a value read whole and for other options.
std::optional<QString> numberRefused(const QString& option, const QString& value) {
    struct Rule {
        const char16_t* option;
        std::optional<drawing::Field> field;  // read as this field of the window; else whole
        const char* kind;
    };
    static const Rule kRules[] = {
        {u"--lon", drawing::Field::TextLocationL, "a number"},
        {u"--lat", drawing::Field::TextLocationB, "a number"},
        {u"--time", drawing::Field::TextTime, "a time as HHMM"},
        {u"--interval", drawing::Field::TextInterval, "a number"},
        {u"--duration", drawing::Field::TextDuration, "a number"},
        {u"--width", std::nullopt, "a number"},
        {u"--chart-width", std::nullopt, "a number"},
        {u"--monthly", std::nullopt, "a year"},
    };
    for (const Rule& rule : kRules) {
        if (option != rule.option) {
            continue;
        }
        const bool whole = rule.field ? drawing::FieldReadsWhole(*rule.field, value)
                                      : platform::TextReadsWhole(value);
        if (whole) {
            return std::nullopt;
        }
        return QStringLiteral("option '%1' needs %2, not '%3'")
            .arg(option, QLatin1String(rule.kind), value);
    }
    return std::nullopt;
}

// Options that take a value and add paths rather than set one.
bool addsPaths(const QString& option) {
    return option == u"--date" || option == u"--monthly";
}

// Options that stand alone: a value attached to one of them is a mistake, not something to drop.
bool takesNoValue(const QString& option) {
    return option == u"--help" || option == u"--version" || option == u"--quiet" ||
           option == u"--events" || option == u"--precise" || option == u"--refraction" ||
           option == u"--above-horizon";
}

bool isPathValue(const QString& option) {
    return option == u"--lon" || option == u"--lat" || option == u"--time" ||
           option == u"--interval" || option == u"--duration";
}

CommandLine usageError(const QString& line) {
    CommandLine c;
    c.action = CommandAction::UsageError;
    c.error = line;
    return c;
}

CommandLine ending(CommandAction action) {
    CommandLine c;
    c.action = action;
    return c;
}

}  // namespace

CommandLine ParseCommandLine(const QStringList& arguments, const QDate& todayUt) {
    CommandLine result;
    PathOptions& o = result.options;
    InForce v;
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
        if (attached && takesNoValue(option)) {
            return usageError(QStringLiteral("option '%1' takes no value").arg(option));
        }
        if (option == u"--help" || option == u"-h") {
            return ending(CommandAction::Help);
        }
        if (option == u"--version") {
            return ending(CommandAction::Version);
        }
        if (option == u"--quiet") {
            o.quiet = true;
            continue;
        }
        if (option == u"--events") {
            o.events = true;
            continue;
        }
        if (option == u"--precise") {
            o.precise = true;
            continue;
        }
        if (option == u"--refraction") {
            o.refraction = true;
            continue;
        }
        if (option == u"--above-horizon") {
            o.aboveHorizon = true;
            continue;
        }
        QString* target = valueOf(option, v, o);
        if (target == nullptr && !addsPaths(option)) {
            return usageError(option.startsWith(u'-')
                                  ? QStringLiteral("unknown option '%1'").arg(option)
                                  : QStringLiteral("unexpected argument '%1'").arg(option));
        }
        // A value beginning with "--" is a forgotten one: no number is written so, and the
        // window's reading would quietly take it for 0. One attached by "=" is meant as typed.
        if (!attached && (i + 1 >= arguments.size() || arguments[i + 1].startsWith(u"--"))) {
            return usageError(QStringLiteral("option '%1' needs a value").arg(option));
        }
        const QString value = attached ? *attached : arguments[++i];
        if (const auto refused = numberRefused(option, value)) {
            return usageError(*refused);
        }
        if (option == u"--monthly") {
            for (int month = 1; month <= 12; ++month) {
                o.paths.push_back(
                    pathOf(v, value + QStringLiteral("%1").arg(month, 2, 10, QLatin1Char('0')) +
                                  QStringLiteral("21")));
            }
            unusedPathValue.reset();
        } else if (target == nullptr) {
            o.paths.push_back(pathOf(v, value));
            unusedPathValue.reset();
        } else {
            *target = value;
            if (isPathValue(option) && !unusedPathValue) {
                unusedPathValue = option;
            }
        }
    }

    if (o.chartFormat && *o.chartFormat != u"svg" && *o.chartFormat != u"png") {
        return usageError(QStringLiteral("option '--chart-format' takes svg or png, not '%1'")
                              .arg(*o.chartFormat));
    }
    if (o.projection && !chart::ProjectionNamed(*o.projection)) {
        return usageError(QStringLiteral("option '--projection' takes %1, not '%2'")
                              .arg(chart::ProjectionNames(), *o.projection));
    }
    if (o.chart && !o.chartFormat && !chart::ChartFormatOf(*o.chart)) {
        return usageError(
            QStringLiteral("a chart is written as .svg or .png, not '%1'").arg(*o.chart));
    }
    if (o.paths.empty()) {
        o.paths.push_back(pathOf(v, todayUt.toString(u"yyyyMMdd")));
    } else if (unusedPathValue) {
        return usageError(QStringLiteral("'%1' after the last --date changes no path; give it "
                                         "before the --date it is for")
                              .arg(*unusedPathValue));
    }
    return result;
}

QString UsageText() {
    return QStringLiteral(
        "Usage: tavrino-path [OPTION]...\n"
        "Computes the apparent path of the sun and prints it as a CSV table; draws it\n"
        "on a 360-degree panorama saved as a BMP image with --image.\n"
        "\n"
        "Options are read left to right: each --date draws one path with the place,\n"
        "start time, interval and duration given before it (or their defaults).\n"
        "Without --date, one path for today (UT). Values are typed as in the window's\n"
        "fields; \",\" reads as \".\", and a number with anything more (12abc, 0x10,\n"
        "nan) or an empty one is refused. A value may also be attached with \"=\":\n"
        "--lon=-70.65 is --lon -70.65.\n"
        "\n"
        "  --lon DEGREES       longitude, east positive (16.33)\n"
        "  --lat DEGREES       latitude, north positive (48.25)\n"
        "  --date YYYYMMDD     date of a path (today, UT)\n"
        "  --time HHMM         start time, UT (0000)\n"
        "  --interval HOURS    time from one point to the next, 0.1 to 9999 (1)\n"
        "  --duration HOURS    whole hours the path covers, 1 to 9999 (24)\n"
        "  --width PIXELS      image width, 600 to 6000 (1024); the height is half\n"
        "  --image FILE.bmp    draw every path into one image and save it as FILE.bmp\n"
        "  --chart FILE        draw a labelled chart of every path, FILE.svg or\n"
        "                      FILE.png\n"
        "  --chart-format svg|png  the chart's format whatever FILE's ending, as for\n"
        "                      --chart /dev/stdout (the ending, without it)\n"
        "  --chart-width PIXELS  chart width, 800 to 8000 (1600); the height follows\n"
        "  --above-horizon     chart the sky above the horizon only (0 to 90 degrees)\n"
        "  --projection NAME   the chart's projection: panorama (the sky unrolled, as\n"
        "                      the window shows it), polar or stereographic (the sky\n"
        "                      above the horizon seen from above, north up)\n"
        "  --tz ZONE           add local time: an IANA name (Europe/Vienna) or 'local';\n"
        "                      adds the time_local column and puts the chart's hours\n"
        "                      in it. --time and time_ut stay Universal Time\n"
        "  --monthly YEAR      twelve paths, the 21st of every month of YEAR, as\n"
        "                      twelve --date options there\n"
        "  --quiet             print no table\n"
        "  --events            print each path's day of events instead of the\n"
        "                      positions: twilights, sunrise, noon, sunset, from 00:00\n"
        "                      to 24:00 UT of its date (with --tz, its local day);\n"
        "                      --time, --interval and --duration are not used\n"
        "  --precise           compute the sun with the IAU's standard routines\n"
        "                      (ERFA): apparent, topocentric, to about 0.0001 degrees\n"
        "  --refraction        add standard refraction (10 C, 1010 hPa) to the\n"
        "                      altitudes of the table, the image and the chart; events\n"
        "                      ignore it, since their thresholds include refraction\n"
        "                      already\n"
        "  -h, --help          print this text\n"
        "  --version           print the version\n"
        "\n"
        "Table columns: path,step,time_ut,day_number,azimuth_deg,altitude_deg,\n"
        "azimuth_rad,altitude_rad (with --tz, time_local after time_ut). Azimuth from\n"
        "north through east; altitude above the horizon. All times are UT, --time\n"
        "included.\n"
        "Events columns: path,date,event,time_ut,azimuth_deg,altitude_deg (with --tz,\n"
        "time_local after time_ut); the events are astronomical_dawn (-18 degrees),\n"
        "nautical_dawn (-12), civil_dawn (-6), sunrise (-0.833: the upper limb on the\n"
        "horizon, refraction included), noon, sunset, civil_dusk, nautical_dusk,\n"
        "astronomical_dusk in time order; a day without sunrise or sunset begins with\n"
        "up_all_day or down_all_day, its time left empty.\n"
        "\n"
        "Exit status: 0 done; 1 the image, the chart or the table could not be\n"
        "written (a table cut short by a reader that stopped reading, as with\n"
        "| head, ends so without a message); 2 a usage error or a value the window\n"
        "would refuse (nothing is written then).\n");
}

}  // namespace tavrino::cli
