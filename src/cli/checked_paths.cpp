#include "cli/checked_paths.h"

#include <memory>
#include <utility>

#include "cli/print.h"
#include "drawing/image_width.h"
#include "platform/horizon_file.h"
#include "platform/numbers.h"
#include "platform/time_zone.h"
#include "precise/precise_sun.h"
#include "sky/calendar.h"

namespace tavrino::cli {
namespace {

QString ChartWidthRefusedText() {
    return QStringLiteral("Wrong format or size for chart width (%1 to %2 pixels).")
        .arg(kMinChartWidth)
        .arg(kMaxChartWidth);
}

bool CheckPath(const PathOptions& options, std::size_t i, CheckedPaths& checked, std::FILE* err) {
    const drawing::DrawValues values = drawing::ReadDrawInputs(options.paths[i]);
    const QString prefix = QStringLiteral("path %1: ").arg(i + 1);
    const QStringList refused = drawing::CheckDrawValues(values);
    for (const QString& line : refused) {
        Print(err, prefix + line + u'\n');
    }
    checked.paths.push_back(drawing::SunPathOf(values));
    checked.values.push_back(values);
    return refused.isEmpty();
}

// The numbers of the whole run, each already read whole and within its range by the reading of
// the arguments, and the skyline file; false when the file is refused.
bool ReadSkyline(const PathOptions& options, CheckedPaths& checked, std::FILE* err) {
    for (const QString& altitude : options.altitudes) {
        checked.altitudesDeg.push_back(platform::TextToNumber(altitude));
    }
    for (const QString& azimuth : options.azimuths) {
        checked.azimuthsDeg.push_back(platform::TextToNumber(azimuth));
    }
    if (options.observerHeight) {
        checked.dipDeg = sky::HorizonDipDeg(platform::TextToNumber(*options.observerHeight));
    }
    if (!options.horizon) {
        return true;
    }
    const platform::SkylineFile file = platform::ReadSkylineFile(*options.horizon);
    if (!file.ok()) {
        Print(err, file.error + u'\n');
        return false;
    }
    std::vector<sky::HorizonPoint> points;
    points.reserve(file.points.size());
    for (const platform::SkylinePoint& p : file.points) {
        points.push_back({p.azimuthDeg, p.elevationDeg});
    }
    checked.horizon.emplace(std::move(points));
    return true;
}

}  // namespace

std::optional<CheckedPaths> CheckPaths(const PathOptions& options, std::FILE* err) {
    CheckedPaths checked;
    bool refused = false;
    for (std::size_t i = 0; i < options.paths.size(); ++i) {
        refused = !CheckPath(options, i, checked, err) || refused;
    }
    if (const auto width = drawing::ImgWidthFromText(options.width)) {
        checked.width = *width;
    } else {
        Print(err, QStringLiteral("width: ") + drawing::ImgWidthRefusedText() + u'\n');
        refused = true;
    }
    bool wholeNumber = false;
    checked.chartWidth = options.chartWidth.toInt(&wholeNumber);
    if (!wholeNumber || checked.chartWidth < kMinChartWidth ||
        checked.chartWidth > kMaxChartWidth) {
        Print(err, QStringLiteral("chart width: ") + ChartWidthRefusedText() + u'\n');
        refused = true;
    }
    if (options.zone) {
        platform::ZoneLookup lookup = platform::LookUpTimeZone(*options.zone);
        checked.zone = std::move(lookup.zone);
        if (!checked.zone) {
            Print(err, QStringLiteral("tz: ") + lookup.refusal + u'\n');
            refused = true;
        }
    }
    refused = !ReadSkyline(options, checked, err) || refused;
    if (refused) {
        return std::nullopt;
    }
    return checked;
}

sky::EventSearch EventSearchOf(const CheckedPaths& checked) {
    sky::EventSearch search;
    search.dipDeg = checked.dipDeg;
    search.altitudesDeg = checked.altitudesDeg;
    search.azimuthsDeg = checked.azimuthsDeg;
    search.horizon = checked.horizon ? &*checked.horizon : nullptr;
    return search;
}

sky::HorizonProfile SunHoursSkyline(const CheckedPaths& checked) {
    return checked.horizon ? *checked.horizon : LevelSkyline(checked);
}

sky::HorizonProfile LevelSkyline(const CheckedPaths& checked) {
    return sky::HorizonProfile::SunriseHorizon(checked.dipDeg);
}

sky::SunAtMoment GeometricSun(const PathOptions& options, const CheckedPaths& checked,
                              std::size_t i, sky::DayCount days) {
    const drawing::DrawValues& values = checked.values[i];
    if (options.precise) {
        // An exact pi / 180 for the place, not the program's single-precision factor.
        auto sun = std::make_shared<precise::PreciseSun>(values.latitude, values.longitude);
        if (days == sky::DayCount::Elapsed) {
            return [sun](double d) { return sun->At(d); };
        }
        return [sun](double d) { return sun->At(sky::GregorianDayNumber(d)); };
    }
    const drawing::SunPath& path = checked.paths[i];
    return [path](double d) { return sky::SunAzAlt(d, path.latitudeRad, path.longitudeRad); };
}

sky::SunAtMoment PathSun(const PathOptions& options, const CheckedPaths& checked, std::size_t i) {
    sky::SunAtMoment sun = GeometricSun(options, checked, i);
    if (!options.refraction) {
        return sun;
    }
    return [sun = std::move(sun)](double d) {
        sky::SkyPoint point = sun(d);
        point.Altitude = sky::RefractedAltitude(point.Altitude);
        return point;
    };
}

PathPoints PointsOfPath(const PathOptions& options, const CheckedPaths& checked, std::size_t i) {
    PathPoints points;
    points.times = drawing::StepTimesOf(checked.paths[i]);
    points.positions =
        drawing::PositionsAt(points.times, [&] { return PathSun(options, checked, i); });
    return points;
}

sky::DayCount DayCountOf(const PathOptions& options) {
    return options.precise ? sky::DayCount::Typed : sky::DayCount::Elapsed;
}

double ElapsedDays(const PathOptions& options, double dayNumber) {
    return options.precise ? sky::GregorianDayNumber(dayNumber) : dayNumber;
}

}  // namespace tavrino::cli
