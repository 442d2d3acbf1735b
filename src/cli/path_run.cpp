#include "cli/path_run.h"

#include <cerrno>
#include <cstring>
#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QGuiApplication>

#include "chart/chart_adapter.h"
#include "chart/chart_file.h"
#include "chart/chart_layout.h"
#include "cli/csv_table.h"
#include "cli/events_table.h"
#include "cli/time_local.h"
#include "cli/time_ut.h"
#include "drawing/draw_checks.h"
#include "drawing/image_width.h"
#include "drawing/panorama.h"
#include "drawing/sun_path.h"
#include "platform/bmp.h"
#include "platform/file_names.h"
#include "platform/time_zone.h"
#include "precise/precise_sun.h"
#include "sky/angles.h"
#include "sky/calendar.h"
#include "sky/events.h"
#include "sky/refraction.h"

namespace tavrino::cli {
namespace {

void print(std::FILE* file, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
}

int usageError(const QString& line, std::FILE* err) {
    print(err, QStringLiteral("tavrino-path: %1 (see --help)\n").arg(line));
    return kExitRefused;
}

constexpr int kMinChartWidth = 800;
constexpr int kMaxChartWidth = 8000;

// The checked paths, or nothing when a path, a width or the zone failed its checks (said on
// err).
struct Checked {
    std::vector<drawing::SunPath> paths;
    std::vector<drawing::DrawValues> values;  // one per path, as read
    std::int16_t width = 0;
    int chartWidth = 0;
    std::optional<QTimeZone> zone;  // with --tz
};

std::optional<Checked> check(const PathOptions& options, std::FILE* err) {
    Checked checked;
    bool refused = false;
    for (std::size_t i = 0; i < options.paths.size(); ++i) {
        const drawing::DrawValues values = drawing::ReadDrawInputs(options.paths[i]);
        const QString prefix = QStringLiteral("path %1: ").arg(i + 1);
        for (const QString& line : drawing::CheckDrawValues(values)) {
            print(err, prefix + line + u'\n');
            refused = true;
        }
        checked.paths.push_back(drawing::SunPathOf(values));
        checked.values.push_back(values);
    }
    if (const auto width = drawing::ImgWidthFromText(options.width)) {
        checked.width = *width;
    } else {
        print(err, QStringLiteral("width: ") + drawing::ImgWidthRefusedText() + u'\n');
        refused = true;
    }
    bool wholeNumber = false;
    checked.chartWidth = options.chartWidth.toInt(&wholeNumber);
    if (!wholeNumber || checked.chartWidth < kMinChartWidth ||
        checked.chartWidth > kMaxChartWidth) {
        print(err, QStringLiteral("chart width: Wrong format or size for chart width "
                                  "(800 to 8000 pixels).\n"));
        refused = true;
    }
    if (options.zone) {
        platform::ZoneLookup lookup = platform::lookUpTimeZone(*options.zone);
        checked.zone = std::move(lookup.zone);
        if (!checked.zone) {
            print(err, QStringLiteral("tz: ") + lookup.refusal + u'\n');
            refused = true;
        }
    }
    if (refused) {
        return std::nullopt;
    }
    return checked;
}

// The geometric sun of a path for moments in the program's day numbers: the program's own, or
// with --precise ERFA's at the Gregorian instant those day numbers stand for, at the place as
// typed (an exact pi / 180, not the program's single-precision factor). With days Elapsed the
// moments are given as the days elapsed since 2000-01-01 12:00 UT instead, which the program's
// own sun takes in any case.
sky::SunAtMoment geometricSun(const PathOptions& options, const drawing::SunPath& path,
                              const drawing::DrawValues& values,
                              sky::DayCount days = sky::DayCount::Typed) {
    if (options.precise) {
        auto sun = std::make_shared<precise::PreciseSun>(values.latitude, values.longitude);
        if (days == sky::DayCount::Elapsed) {
            return [sun](double d) { return sun->At(d); };
        }
        return [sun](double d) { return sun->At(sky::GregorianDayNumber(d)); };
    }
    return [path](double d) { return sky::SunAzAlt(d, path.latitudeRad, path.longitudeRad); };
}

// The instant the day numbers stand for on the sun geometricSun gives: every time written names
// the instant the sun was computed for.
sky::DayCount dayCount(const PathOptions& options) {
    return options.precise ? sky::DayCount::Typed : sky::DayCount::Elapsed;
}

// The days elapsed at the instant a day number of the program's count stands for on that sun.
double elapsedDays(const PathOptions& options, double dayNumber) {
    return options.precise ? sky::GregorianDayNumber(dayNumber) : dayNumber;
}

// Walks path i on the sun the options ask for. Without --precise and --refraction it is the
// window's own walk, untouched.
template <typename Visit>
void walk(const PathOptions& options, const Checked& checked, std::size_t i, Visit&& visit) {
    const drawing::SunPath& path = checked.paths[i];
    if (!options.precise && !options.refraction) {
        drawing::WalkSunPath(path, visit);
        return;
    }
    const sky::SunAtMoment sun = geometricSun(options, path, checked.values[i]);
    drawing::WalkSunPathWith(
        path,
        [&](double d) {
            sky::SkyPoint point = sun(d);
            if (options.refraction) {
                point.Altitude = sky::RefractedAltitude(point.Altitude);
            }
            return point;
        },
        visit);
}

// Draws every path as the window's Draw command would, one after the other on one panorama, and
// saves the full-size image. Empty on success, else the message.
std::optional<QString> drawAndSave(const PathOptions& options, const Checked& checked) {
    drawing::Panorama panorama;
    panorama.ImgWidth = checked.width;
    if (!panorama.ClearImages()) {
        return drawing::NoMemoryForImageText(checked.width);
    }
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        walk(options, checked, i, [&panorama](double, const sky::SkyPoint& point) {
            panorama.PlotSun(point);
            return true;
        });
    }
    return platform::saveBmp(*options.image, panorama.Picture1.image());
}

// The paths as the chart takes them, through the same record of a drawn path as the window's.
std::vector<chart::ChartPath> chartPaths(const PathOptions& options, const Checked& checked) {
    std::vector<chart::ChartPath> paths;
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        drawing::DrawnPath drawn{drawing::PathHeaderOf(checked.values[i], dayCount(options)), {}};
        walk(options, checked, i, [&drawn](double counter, const sky::SkyPoint& point) {
            drawn.steps.push_back({counter, point});
            return true;
        });
        paths.push_back(chart::ChartPathOf(drawn));
    }
    return paths;
}

std::optional<QString> drawChart(const Checked& checked, const PathOptions& options) {
    // Texts need fonts, and fonts need Qt's application object (main makes one for --chart).
    if (QGuiApplication::instance() == nullptr) {
        return QStringLiteral("Cannot write %1: no fonts without an application object")
            .arg(*options.chart);
    }
    chart::ChartOptions chartOptions;
    chartOptions.range =
        options.aboveHorizon ? chart::ChartRange::AboveHorizon : chart::ChartRange::WholeSky;
    if (options.projection) {
        chartOptions.projection = *chart::ProjectionNamed(*options.projection);
    }
    if (checked.zone) {
        chartOptions.zone = *checked.zone;
    }
    const chart::ChartFormat format =
        options.chartFormat
            ? (*options.chartFormat == u"svg" ? chart::ChartFormat::Svg : chart::ChartFormat::Png)
            : *chart::ChartFormatOf(*options.chart);
    return chart::SaveChart(*options.chart, format, checked.chartWidth,
                            chartPaths(options, checked), chartOptions);
}

// The table is made afresh rather than kept from the drawing, so that memory stays small for
// any number of paths; the points are the same to the last bit.
// Zero when the whole table was written, else the errno of the failure.
int printTable(const PathOptions& options, const Checked& checked, std::FILE* out) {
    std::optional<LocalTimeWriter> local;
    if (checked.zone) {
        local.emplace(*checked.zone, dayCount(options));
    }
    CsvTable table(out, dayCount(options), local ? &*local : nullptr);
    table.header();
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        const int pathNumber = static_cast<int>(i) + 1;
        int step = 0;
        walk(options, checked, i, [&](double counter, const sky::SkyPoint& point) {
            table.line(pathNumber, step++, counter, point);
            return true;
        });
    }
    table.finish();
    return table.errorNumber();
}

// The events of every path's date, 00:00 to 24:00 UT (with --tz, local time), on the geometric sun
// (refraction is in the thresholds). Zero when the whole table was written, else the errno of the
// failure.
int printEvents(const PathOptions& options, const Checked& checked, std::FILE* out) {
    // The days are searched as the days elapsed, the instants themselves, so that a day never
    // straddles the place where the program's count of days leaves the Gregorian calendar.
    constexpr sky::DayCount kElapsed = sky::DayCount::Elapsed;
    std::optional<LocalTimeWriter> local;
    if (checked.zone) {
        local.emplace(*checked.zone, kElapsed);
    }
    std::string text = local ? kEventsHeaderLocal : kEventsHeader;
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        const drawing::DrawValues& v = checked.values[i];
        double dayStart = elapsedDays(options, sky::DayNumber(v.year, v.month, v.dayOfMonth));
        double dayEnd = dayStart + 1;
        if (local) {
            // The local calendar day: 23 or 25 hours on a change of daylight saving time.
            dayStart = LocalDayStart(dayStart, *local);
            dayEnd = LocalDayStart(dayEnd, *local);
        }
        const std::vector<sky::SunEvent> events = sky::FindSunEvents(
            geometricSun(options, checked.paths[i], v, kElapsed), dayStart, dayEnd);
        for (const sky::SunEvent& event : events) {
            char line[kMaxEventLine];
            const char* end = WriteEventLine(line, static_cast<int>(i) + 1, dayStart, event,
                                             kElapsed, local ? &*local : nullptr);
            text.append(line, static_cast<std::size_t>(end - line));
        }
    }
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

// Two outputs that name one file would have the second silently replace the first: a usage
// error, found before anything is computed. Standard output's table is no named output.
std::optional<QString> sameOutputs(const PathOptions& options) {
    if (options.image && options.chart && platform::sameFile(*options.image, *options.chart)) {
        return QStringLiteral("--image and --chart name the same file '%1'")
            .arg(platform::shownFileName(*options.chart));
    }
    return std::nullopt;
}

}  // namespace

int RunCommandLine(const CommandLine& commandLine, std::FILE* out, std::FILE* err) {
    switch (commandLine.action) {
        case CommandAction::Help:
            print(out, UsageText());
            return std::fflush(out) == 0 ? kExitDone : kExitNotWritten;
        case CommandAction::Version:
            print(out, QStringLiteral("tavrino-path " TAVRINO_VERSION "\n"));
            return std::fflush(out) == 0 ? kExitDone : kExitNotWritten;
        case CommandAction::UsageError:
            return usageError(commandLine.error, err);
        case CommandAction::Run:
            break;
    }

    const PathOptions& options = commandLine.options;
    if (const auto error = sameOutputs(options)) {
        return usageError(*error, err);
    }
    const std::optional<Checked> checked = check(options, err);
    if (!checked) {
        return kExitRefused;
    }
    if (options.image) {
        if (const auto error = drawAndSave(options, *checked)) {
            print(err, QStringLiteral("tavrino-path: ") + *error + u'\n');
            return kExitNotWritten;
        }
    }
    if (options.chart) {
        if (const auto error = drawChart(*checked, options)) {
            print(err, QStringLiteral("tavrino-path: ") + *error + u'\n');
            return kExitNotWritten;
        }
    }
    if (!options.quiet) {
        const int error = options.events ? printEvents(options, *checked, out)
                                         : printTable(options, *checked, out);
        // A reader that stopped reading (| head) wants no more: no message, as other tools end.
        if (error == EPIPE) {
            return kExitNotWritten;
        }
        if (error != 0) {
            print(err, QStringLiteral("tavrino-path: Cannot write the table: %1\n")
                           .arg(QString::fromLocal8Bit(std::strerror(error))));
            return kExitNotWritten;
        }
    }
    return kExitDone;
}

}  // namespace tavrino::cli
