/*
 * Turns the option texts of a run into one CheckedPaths, or refuses the run. CheckPaths fills it
 * step by step: the paths, the two widths, the zone and last the numbers and the skyline. A failed
 * step prints its line and sets a flag instead of returning, so one run shows the mistakes of all
 * the steps. The skyline has to come after the paths, because a picture that knows its place
 * overwrites the place of paths already stored.
 */
#include "cli/checked_paths.h"

#include <utility>

#include <QFileInfo>

#include "cli/print.h"
#include "drawing/image_width.h"
#include "platform/file_names.h"
#include "platform/numbers.h"
#include "platform/time_zone.h"
#include "site/horizon_file.h"

namespace tavrino::cli {
namespace {

// Takes its limits from the constants CheckPaths compares with, so the message and the check
// cannot disagree.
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
    // Stored even when refused, so that index i means the same path in both lists; CheckPaths
    // drops the whole result later.
    checked.paths.push_back(drawing::SunPathOf(values));
    checked.values.push_back(values);
    return refused.isEmpty();
}

// A picture's place as every path's, where neither --lon nor --lat was given.
void TakePlaceOf(const site::SkylineOrigin& origin, const PathOptions& options,
                 CheckedPaths& checked) {
    // Both coordinates are needed: a picture that knows only one of them leaves the paths where
    // they are.
    if (options.placeGiven || !origin.latitudeDeg || !origin.longitudeDeg) {
        return;
    }
    // The SunPath was made from the old values, so it is made again; otherwise paths[i] and
    // values[i] would differ.
    for (std::size_t i = 0; i < checked.values.size(); ++i) {
        checked.values[i].latitude = *origin.latitudeDeg;
        checked.values[i].longitude = *origin.longitudeDeg;
        checked.paths[i] = drawing::SunPathOf(checked.values[i]);
    }
}

// The --horizon file: a text skyline, or a photo or a landscape; false when it is refused.
bool ReadHorizon(const PathOptions& options, CheckedPaths& checked, std::FILE* err,
                 PictureReader readPicture) {
    const QString& path = *options.horizon;
    if (!site::IsPictureSkyline(path)) {
        site::SkylineFile file = site::ReadSkylineFile(path);
        if (!file.ok()) {
            Print(err, file.error + u'\n');
            return false;
        }
        checked.horizon = std::move(file.profile);
        checked.origin.description =
            QStringLiteral("skyline file %1").arg(QFileInfo(path).fileName());
        // Checked after the reading, so a broken file is reported for its own fault and not for
        // --backdrop.
        if (options.backdrop) {
            Print(err, QStringLiteral("--backdrop draws a photo or a landscape, and %1 is a "
                                      "skyline of points\n")
                           .arg(platform::ShownFileName(path)));
            return false;
        }
        return true;
    }
    site::PictureRequest request;
    if (options.heading) {
        request.headingDeg = platform::TextToNumber(*options.heading);
    }
    site::PictureSkyline picture = readPicture(path, request);
    if (!picture.ok()) {
        Print(err, picture.error + u'\n');
        return false;
    }
    // A null surround is how a landscape of points shows that it has no picture to draw.
    if (options.backdrop && !picture.surround) {
        Print(err, QStringLiteral("--backdrop: %1 is a landscape of points, without a picture\n")
                       .arg(platform::ShownFileName(path)));
        return false;
    }
    checked.horizon = std::move(picture.profile);
    checked.origin = std::move(picture.origin);
    checked.picture = std::move(picture.surround);
    // Reads checked.origin, since picture.origin has been moved from by now.
    TakePlaceOf(checked.origin, options, checked);
    return true;
}

// The numbers of the whole run, each already read whole and within its range by the reading of
// the arguments, and the skyline file; false when the file is refused.
bool ReadSkyline(const PathOptions& options, CheckedPaths& checked, std::FILE* err,
                 PictureReader readPicture) {
    for (const QString& altitude : options.altitudes) {
        checked.altitudesDeg.push_back(platform::TextToNumber(altitude));
    }
    for (const QString& azimuth : options.azimuths) {
        checked.azimuthsDeg.push_back(platform::TextToNumber(azimuth));
    }
    if (options.observerHeight) {
        checked.dipDeg = sky::HorizonDipDeg(platform::TextToNumber(*options.observerHeight));
    }
    // Without --horizon this is true at once and readPicture is not called.
    return !options.horizon || ReadHorizon(options, checked, err, readPicture);
}

}  // namespace

std::optional<CheckedPaths> CheckPaths(const PathOptions& options, std::FILE* err,
                                       PictureReader readPicture) {
    CheckedPaths checked;
    bool refused = false;
    for (std::size_t i = 0; i < options.paths.size(); ++i) {
        // The call stands left of ||, so it runs even after a refusal: with paths 1 and 3 wrong,
        // both get their lines.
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
    // toInt gives 0 and a false flag for text such as "800.5" or a number too large for int.
    if (!wholeNumber || checked.chartWidth < kMinChartWidth ||
        checked.chartWidth > kMaxChartWidth) {
        Print(err, QStringLiteral("chart width: ") + ChartWidthRefusedText() + u'\n');
        refused = true;
    }
    if (options.zone) {
        platform::ZoneLookup lookup = platform::LookUpTimeZone(*options.zone);
        // Only the zone is moved out, so lookup.refusal can still be read below.
        checked.zone = std::move(lookup.zone);
        if (!checked.zone) {
            Print(err, QStringLiteral("tz: ") + lookup.refusal + u'\n');
            refused = true;
        }
    }
    // Called first here too, so the skyline file is read and reported even when an earlier check
    // failed.
    refused = !ReadSkyline(options, checked, err, readPicture) || refused;
    if (refused) {
        return std::nullopt;
    }
    return checked;
}

}  // namespace tavrino::cli
