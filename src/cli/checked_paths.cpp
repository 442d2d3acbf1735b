#include "cli/checked_paths.h"

#include <memory>

#include "cli/print.h"
#include "drawing/image_width.h"
#include "platform/numbers.h"
#include "platform/time_zone.h"
#include "precise/precise_sun.h"
#include "sky/calendar.h"

namespace tavrino::cli {
namespace {

QString chartWidthRefusedText() {
    return QStringLiteral("Wrong format or size for chart width (%1 to %2 pixels).")
        .arg(kMinChartWidth)
        .arg(kMaxChartWidth);
}

bool checkPath(const PathOptions& options, std::size_t i, CheckedPaths& checked, std::FILE* err) {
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

}  // namespace

std::optional<CheckedPaths> CheckPaths(const PathOptions& options, std::FILE* err) {
    CheckedPaths checked;
    bool refused = false;
    for (std::size_t i = 0; i < options.paths.size(); ++i) {
        refused = !checkPath(options, i, checked, err) || refused;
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
        Print(err, QStringLiteral("chart width: ") + chartWidthRefusedText() + u'\n');
        refused = true;
    }
    if (options.zone) {
        checked.zone = platform::timeZoneNamed(*options.zone);
        if (!checked.zone) {
            Print(err, QStringLiteral("tz: Unknown time zone '%1': give an IANA name such as "
                                      "Europe/Vienna ('timedatectl list-timezones' lists them) "
                                      "or 'local'.\n")
                           .arg(*options.zone));
            refused = true;
        }
    }
    if (refused) {
        return std::nullopt;
    }
    return checked;
}

sky::SunAtMoment GeometricSun(const PathOptions& options, const CheckedPaths& checked,
                              std::size_t i) {
    const drawing::DrawValues& values = checked.values[i];
    if (options.precise) {
        // An exact pi / 180 for the place, not the program's single-precision factor.
        auto sun = std::make_shared<precise::PreciseSun>(values.latitude, values.longitude);
        return [sun](double d) { return sun->At(sky::GregorianDayNumber(d)); };
    }
    const drawing::SunPath& path = checked.paths[i];
    return [path](double d) { return sky::SunAzAlt(d, path.latitudeRad, path.longitudeRad); };
}

}  // namespace tavrino::cli
