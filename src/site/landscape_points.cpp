/*
 * Turns the point list named by a landscape section into a horizon profile. The mode is looked up
 * in a table that gives the scale and sense of the columns, then the list is read, prepared as
 * text and parsed with them. Faults in the ini go through keys and those in the list's content
 * through the SkylineFile; both end in the caller's error string.
 */
#include "site/landscape_points.h"

#include <array>

#include "site/horizon_file.h"
#include "sky/angles.h"

namespace tavrino::site {
namespace {

struct Mode {
    const char16_t* name;
    double unitDeg;  // of both numbers
    bool zenithDistance;
    const char16_t* unit;
};

// A gon (grad) is a four-hundredth of a turn.
constexpr double kDegPerGon = 0.9;

// One row for each unit and sense. The scale is the number of degrees in one unit, so 100 gon make
// 90 degrees.
constexpr std::array<Mode, 6> kModes{{
    {u"azDeg_altDeg", 1, false, u"degrees"},
    {u"azDeg_zDeg", 1, true, u"degrees"},
    {u"azRad_altRad", sky::kDegPerRad, false, u"radians"},
    {u"azRad_zRad", sky::kDegPerRad, true, u"radians"},
    {u"azGrad_altGrad", kDegPerGon, false, u"gon"},
    {u"azGrad_zGrad", kDegPerGon, true, u"gon"},
}};

// Lists the names in table order for the message about an unknown mode, so a new row shows up
// there by itself.
QString ModeNames() {
    QString names;
    for (const Mode& mode : kModes) {
        names +=
            (names.isEmpty() ? QString() : QStringLiteral(", ")) + QString::fromUtf16(mode.name);
    }
    return names;
}

}  // namespace

std::optional<PointColumns> LandscapePointColumns(const QString& mode, double turnDeg) {
    for (const Mode& m : kModes) {
        if (mode.compare(QString::fromUtf16(m.name), Qt::CaseInsensitive) == 0) {
            return PointColumns{m.unitDeg, m.unitDeg, m.zenithDistance, turnDeg,
                                QString::fromUtf16(m.unit)};
        }
    }
    return std::nullopt;
}

std::optional<sky::HorizonProfile> ReadLandscapePoints(IniKeys& keys, const LandscapeFiles& files,
                                                       QString& error) {
    const QString listKey = QStringLiteral("polygonal_horizon_list");
    const IniValue* list = keys.text(listKey, false);
    // A missing list leaves error empty, while an earlier failure in keys fills it. The caller
    // tells the two apart by that.
    if (!list) {
        error = keys.error();
        return std::nullopt;
    }
    const QString modeKey = QStringLiteral("polygonal_horizon_list_mode");
    const IniValue* modeValue = keys.text(modeKey, false);
    const std::optional<double> turn = keys.number(QStringLiteral("polygonal_angle_rotatez"), 0);
    std::optional<PointColumns> columns = LandscapePointColumns(
        modeValue ? modeValue->text : QStringLiteral("azDeg_altDeg"), turn.value_or(0));
    // modeValue cannot be null here, because the default used without it is a mode in the table.
    if (!columns) {
        keys.fail(
            modeKey, modeValue,
            QStringLiteral("unknown mode '%1' (%2)").arg(modeValue->text.left(40), ModeNames()));
    }
    // After any error the file is left unread. The empty FileBytes is then never judged, since the
    // next test asks for keys.ok() first.
    const FileBytes bytes = keys.ok() ? files.read(list->text, kMaxSkylineFileBytes) : FileBytes{};
    if (keys.ok() && !bytes.ok()) {
        keys.fail(
            listKey, list,
            bytes.tooLong
                ? QStringLiteral("'%1' runs on past %2 MiB")
                      .arg(files.shown(list->text))
                      .arg(kMaxSkylineFileBytes / (1024 * 1024))
                : QStringLiteral("cannot read '%1': %2").arg(files.shown(list->text), bytes.error));
    }
    if (!keys.ok()) {
        error = keys.error();
        return std::nullopt;
    }
    const QString shown = files.shown(list->text);
    QByteArray text;
    SkylineFile skyline;
    // When PrepareText refuses the text, skyline already holds the reason, and the check below
    // covers both steps.
    if (PrepareText(bytes.bytes, shown, text, skyline)) {
        skyline = ParsePointList(text, shown, *columns);
    }
    if (!skyline.ok()) {
        error = skyline.error;
        return std::nullopt;
    }
    // Relies on a skyline that is ok() holding a profile.
    return std::move(*skyline.profile);
}

}  // namespace tavrino::site
