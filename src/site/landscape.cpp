/*
 * Turns a landscape's ini and the files it names into a skyline, a backdrop and a place.
 * ReadLandscape picks the LandscapeFiles for a path, and ReadLandscapeFiles does the rest through
 * that interface, so it runs alike on a folder and a zip. The ini's type chooses the reader that
 * fills the surround; the profile then comes from a point list if there is one, else from tracing
 * that surround. The readers share one IniKeys and report through it, so it has to be checked
 * before their results are used.
 */
#include "site/landscape.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "platform/file_names.h"
#include "platform/files.h"
#include "site/horizon_file.h"
#include "site/landscape_ini.h"
#include "site/landscape_kind.h"
#include "site/landscape_old_style.h"
#include "site/landscape_points.h"
#include "site/landscape_textures.h"
#include "site/landscape_zip.h"

namespace tavrino::site {
namespace {

// The profile stays empty, which is what makes ok() false; the place and surround found so far are
// dropped with the old Landscape.
Landscape Refusal(const QString& error) {
    Landscape landscape;
    landscape.error = error;
    return landscape;
}

// The skyline the textures show, held at the floor of a skyline file where they show no ground.
sky::HorizonProfile Trace(const Surround& surround) {
    std::vector<sky::HorizonPoint> points = TraceByAlpha(surround).points();
    for (sky::HorizonPoint& point : points) {
        // A traced elevation of -90 becomes -5, while 12 stays 12.
        point.elevationDeg = std::max(point.elevationDeg, kMinSkylineElevationDeg);
    }
    return sky::HorizonProfile(std::move(points));
}

// An empty result carries no reason of its own: the caller looks for it in keys.
std::optional<Surround> ReadSpherical(IniKeys& keys, const LandscapeFiles& files) {
    const double rotatez = keys.number(QStringLiteral("angle_rotatez"), 0).value_or(0);
    const double top = keys.number(QStringLiteral("maptex_top"), 90, -90, 90).value_or(0);
    const QString bottomKey = QStringLiteral("maptex_bottom");
    const double bottom = keys.number(bottomKey, -90, -90, 90).value_or(0);
    // The value_or(0) fallbacks can leave both edges at 0, which would look like a wrong order, so
    // the edges are compared only while keys is ok. Equal edges are refused too, as the texture
    // would have no height.
    if (keys.ok() && !(bottom < top)) {
        keys.fail(bottomKey, keys.text(bottomKey, false),
                  QStringLiteral("must lie below maptex_top (%1)").arg(top));
    }
    std::optional<QImage> texture;
    if (keys.ok()) {
        // The picture is loaded only once the numbers hold, so a landscape already refused costs
        // no decoding.
        texture = LoadTexture(keys, QStringLiteral("maptex"), files);
    }
    if (!texture) {
        return std::nullopt;
    }
    return SphericalSurround(std::move(*texture), rotatez, top, bottom);
}

std::optional<Surround> ReadFisheye(IniKeys& keys, const LandscapeFiles& files) {
    const double rotatez = keys.number(QStringLiteral("angle_rotatez"), 0).value_or(0);
    const double fov = keys.number(QStringLiteral("texturefov"), 360, 1, 360).value_or(0);
    std::optional<QImage> texture;
    if (keys.ok()) {
        texture = LoadTexture(keys, QStringLiteral("maptex"), files);
    }
    if (!texture) {
        return std::nullopt;
    }
    return FisheyeSurround(*texture, fov, rotatez);
}

std::optional<Surround> ReadOldStyle(IniKeys& keys, const LandscapeFiles& files) {
    const std::optional<Decor> decor = ReadDecor(keys, files);
    if (!decor) {
        return std::nullopt;
    }
    return OldStyleSurround(*decor);
}

// The [location] section's place, when it stands on Earth; the error of a latitude or longitude
// that cannot be read.
QString ReadPlace(const IniText& ini, const QString& shown, SkylineOrigin& origin) {
    // The place is optional: without the section the error is empty and origin is left as it was.
    const IniSection* location = ini.section(QStringLiteral("location"));
    if (!location) {
        return QString();
    }
    IniKeys keys(*location, QStringLiteral("location"), shown);
    const IniValue* planet = keys.text(QStringLiteral("planet"), false);
    // A section without a planet counts as Earth, and case does not matter; "Mars" ends here
    // without an error.
    if (planet && planet->text.compare(u"Earth", Qt::CaseInsensitive) != 0) {
        return QString();
    }
    origin.latitudeDeg = keys.latitude(QStringLiteral("latitude"));
    origin.longitudeDeg = keys.longitude(QStringLiteral("longitude"));
    return keys.error();
}

}  // namespace

Landscape ReadLandscapeFiles(const LandscapeFiles& files) {
    const QString iniShown = files.shown(files.iniName());
    const FileBytes bytes = files.read(files.iniName(), kMaxLandscapeIniBytes);
    if (!bytes.error.isEmpty()) {
        return Refusal(QStringLiteral("%1: cannot be read: %2").arg(iniShown, bytes.error));
    }
    if (bytes.tooLong) {
        return Refusal(QStringLiteral("%1: runs on past %2 KiB, far beyond a landscape's ini")
                           .arg(iniShown)
                           .arg(kMaxLandscapeIniBytes / 1024));
    }
    const IniText ini = ParseIni(bytes.bytes, iniShown);
    if (!ini.ok()) {
        return Refusal(ini.error);
    }
    const IniSection* section = ini.section(QStringLiteral("landscape"));
    if (!section) {
        return Refusal(QStringLiteral("%1: holds no [landscape] section").arg(iniShown));
    }
    IniKeys keys(*section, QStringLiteral("landscape"), iniShown);
    const IniValue* type = keys.text(QStringLiteral("type"), true);
    // A missing type leaves kind empty and matches no branch below; the last one reports only a
    // type that is present but unknown.
    const QString kind = type ? type->text.trimmed().toLower() : QString();
    Landscape landscape;
    if (kind == u"polygonal") {
        // The value is dropped, as the call serves only to have keys demand the list; the points
        // are read further down, for every type.
        keys.text(QStringLiteral("polygonal_horizon_list"), true);
    } else if (kind == u"spherical") {
        landscape.surround = ReadSpherical(keys, files);
    } else if (kind == u"fisheye") {
        landscape.surround = ReadFisheye(keys, files);
    } else if (kind == u"old_style") {
        landscape.surround = ReadOldStyle(keys, files);
    } else if (type) {
        keys.fail(QStringLiteral("type"), type,
                  QStringLiteral("unknown landscape type '%1' (polygonal, spherical, fisheye or "
                                 "old_style)")
                      .arg(type->text.left(40)));
    }
    // This has to come before the point list: with a list at hand, a failed texture would
    // otherwise pass as a landscape without a backdrop.
    if (!keys.ok()) {
        return Refusal(keys.error());
    }
    QString error;
    // No list and an empty error together mean that the ini gives none, which is no failure for a
    // type with textures.
    std::optional<sky::HorizonProfile> list = ReadLandscapePoints(keys, files, error);
    if (error.isEmpty()) {
        error = ReadPlace(ini, iniShown, landscape.origin);
    }
    if (!error.isEmpty()) {
        return Refusal(error);
    }
    // Past this check either the list or the surround exists, which the dereference in Trace's
    // argument relies on.
    if (!list && !landscape.surround) {
        return Refusal(QStringLiteral("%1: the landscape gives no skyline").arg(iniShown));
    }
    // The list wins over the textures, but the surround stays in the landscape for the backdrop.
    landscape.profile = list ? std::move(list) : Trace(*landscape.surround);
    const IniValue* name = keys.text(QStringLiteral("name"), false);
    // The blank belongs to the name, so a nameless one reads "landscape (spherical) in
    // garden.zip". All three values go into one arg call, so a "%3" inside a name is not replaced.
    landscape.origin.description =
        QStringLiteral("landscape %1(%2) in %3")
            .arg(name && !name->text.isEmpty() ? name->text.left(100) + u' ' : QString(), kind,
                 files.shownWhole());
    return landscape;
}

Landscape ReadLandscape(const QString& path) {
    if (platform::KindOfNode(path) == platform::NodeKind::Folder) {
        if (RecogniseLandscape(path) != LandscapeKind::Folder) {
            return Refusal(QStringLiteral("%1: is a folder without a landscape.ini")
                               .arg(platform::ShownFileName(path)));
        }
        // The path is passed again as the given name, so the description shows the folder and not
        // the ini in it.
        return ReadLandscapeFiles(FolderFiles(path, QStringLiteral("landscape.ini"), path));
    }
    if (RecogniseLandscape(path) == LandscapeKind::Zip) {
        const ZipFiles zip = ZipFiles::FromFile(path);
        if (!zip.error().isEmpty()) {
            return Refusal(zip.error());
        }
        return ReadLandscapeFiles(zip);
    }
    // The slash stays with the folder: "garden/my.ini" splits into "garden/" and "my.ini", and
    // "/my.ini" keeps "/", where an empty folder would mean the current one.
    const qsizetype slash = path.lastIndexOf(u'/');
    return ReadLandscapeFiles(
        slash < 0 ? FolderFiles(QString(), path, path)
                  : FolderFiles(path.first(slash + 1), path.sliced(slash + 1), path));
}

}  // namespace tavrino::site
