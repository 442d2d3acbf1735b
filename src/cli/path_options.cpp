#include "cli/path_options.h"

#include <optional>

#include "chart/chart_file.h"
#include "platform/defaults.h"

namespace tavrino::cli {
namespace {

// The values in force while the arguments are read.
struct InForce {
    QString longitude = platform::kDefaultLongitude.toString();
    QString latitude = platform::kDefaultLatitude.toString();
    QString time = platform::kDefaultTime.toString();
    QString interval = platform::kDefaultInterval.toString();
    QString duration = platform::kDefaultDuration.toString();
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
    return nullptr;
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

    if (o.chart && !chart::ChartFormatOf(*o.chart)) {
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
        "Computes the apparent path of the sun and prints it as a CSV table; draws it on a\n"
        "360-degree panorama saved as a BMP image with --image.\n"
        "\n"
        "Options are read left to right: each --date draws one path with the place, start time,\n"
        "interval and duration given before it (or their defaults). Without --date, one path\n"
        "for today (UT). Values are typed as in the window's fields; \",\" reads as \".\".\n"
        "A value may also be attached with \"=\": --lon=-70.65 is --lon -70.65.\n"
        "\n"
        "  --lon DEGREES       longitude, east positive (16.33)\n"
        "  --lat DEGREES       latitude, north positive (48.25)\n"
        "  --date YYYYMMDD     date of a path (today, UT)\n"
        "  --time HHMM         start time, UT (0000)\n"
        "  --interval HOURS    time from one point to the next, 0.1 to 9999 (1)\n"
        "  --duration HOURS    whole hours the path covers, 1 to 9999 (24)\n"
        "  --width PIXELS      image width, 600 to 6000 (1024); the height is half of it\n"
        "  --image FILE.bmp    draw every path into one image and save it as FILE.bmp\n"
        "  --chart FILE        draw a labelled chart of every path, FILE.svg or FILE.png\n"
        "  --chart-width PIXELS  chart width, 800 to 8000 (1600); the height follows\n"
        "  --above-horizon     chart the sky above the horizon only (0 to 90 degrees)\n"
        "  --tz ZONE           add local time: an IANA name (Europe/Vienna) or 'local';\n"
        "                      adds the time_local column and puts the chart's hours in it.\n"
        "                      --time and time_ut stay Universal Time\n"
        "  --monthly YEAR      twelve paths, the 21st of every month of YEAR, as twelve\n"
        "                      --date options there\n"
        "  --quiet             print no table\n"
        "  --events            print each path's day of events instead of the positions:\n"
        "                      twilights, sunrise, noon, sunset, from 00:00 to 24:00 UT of\n"
        "                      its date (with --tz, its local day); --time, --interval\n"
        "                      and --duration are not used\n"
        "  --precise           compute the sun with the IAU's standard routines (ERFA):\n"
        "                      apparent, topocentric, to about 0.0001 degrees\n"
        "  --refraction        add standard refraction (10 C, 1010 hPa) to the altitudes of\n"
        "                      the table, the image and the chart; events ignore it,\n"
        "                      since their thresholds include refraction already\n"
        "  -h, --help          print this text\n"
        "  --version           print the version\n"
        "\n"
        "Table columns: path,step,time_ut,day_number,azimuth_deg,altitude_deg,azimuth_rad,\n"
        "altitude_rad (with --tz, time_local after time_ut). Azimuth from north through\n"
        "east; altitude above the horizon. All times are UT, --time included.\n"
        "Events columns: path,date,event,time_ut,azimuth_deg,altitude_deg (with --tz,\n"
        "time_local after time_ut); the events are astronomical_dawn (-18 degrees),\n"
        "nautical_dawn (-12), civil_dawn (-6), sunrise (-0.833: the upper limb on the\n"
        "horizon, refraction included), noon, sunset, civil_dusk, nautical_dusk,\n"
        "astronomical_dusk in time order; a day without sunrise or sunset begins with\n"
        "up_all_day or down_all_day, its time left empty.\n"
        "\n"
        "Exit status: 0 done; 1 the image, the chart or the table could not be written;\n"
        "2 a usage error or a value the window would refuse (nothing is written then).\n");
}

}  // namespace tavrino::cli
