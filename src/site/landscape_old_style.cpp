/*
 * Reads a ring of textured sides from the ini into a Decor, then paints it into one image whose
 * columns are azimuths and whose rows are altitudes. ReadDecor checks counts, angles and windows
 * before it loads a texture. OldStyleSurround tests none of this again: it divides by the number
 * of sides and by the window's height, and uses each side's texture index as it stands.
 * RingAltitudes gives the altitudes of the window's edges and WindowAt the place of an altitude
 * between them, so a change to the projection must be made in both.
 */
#include "site/landscape_old_style.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <QStringList>

#include "site/landscape_textures.h"
#include "sky/angles.h"

namespace tavrino::site {
namespace {

// What the ground shows where a side texture leaves it transparent: the ground's own texture is
// not read, since only its edge matters to the skyline.
constexpr QRgb kEarth = 0xff544838;

double TanDeg(double deg) {
    return std::tan(deg * sky::kRadPerDeg);
}

double SinDeg(double deg) {
    return std::sin(deg * sky::kRadPerDeg);
}

double AtanDeg(double x) {
    return std::atan(x) * sky::kDegPerRad;
}

// Where an altitude falls in a side's window, 0 at its bottom and 1 at its top (outside 0 to 1
// when off the ring).
double WindowAt(const Decor& d, double altDeg) {
    // Calibrated, the window is even in altitude: with a shift of -10 and an angle of 40, altitude
    // 10 falls at (10 + 10) / 40 = 0.5. With tanMode it is even in the tangent between the same
    // two edges.
    if (d.calibrated) {
        if (d.tanMode) {
            const double low = TanDeg(d.shiftDeg);
            return (TanDeg(altDeg) - low) / (TanDeg(d.shiftDeg + d.altAngleDeg) - low);
        }
        return (altDeg - d.shiftDeg) / d.altAngleDeg;
    }
    // The mode only chooses how the two angles become heights on the cylinder; the altitude looked
    // up is a tangent either way. With shift 0 and angle 30 the ring is sin 30 = 0.5 high, so
    // altitude 20 falls at 0.364 / 0.5, about 0.73.
    const auto height = d.tanMode ? TanDeg : SinDeg;
    const double bottom = height(d.shiftDeg);
    return (TanDeg(altDeg) - bottom) / height(d.altAngleDeg);
}

// The altitudes of the ring's bottom and top.
std::pair<double, double> RingAltitudes(const Decor& d) {
    // The zenith cuts off what reaches past it. With a shift of 60 and an angle of 40 the ring
    // ends at 90, and WindowAt gives 0.75 there, so the top quarter of the window is not shown.
    if (d.calibrated) {
        return {d.shiftDeg, std::min(90.0, d.shiftDeg + d.altAngleDeg)};
    }
    const auto height = d.tanMode ? TanDeg : SinDeg;
    const double bottom = height(d.shiftDeg);
    // The top is not shift + angle here: with shift 0 and angle 30 it is atan(0.5), about 26.6
    // degrees.
    return {AtanDeg(bottom), AtanDeg(bottom + height(d.altAngleDeg))};
}

// The angles' checks beyond their ranges: each keeps the window's heights finite and increasing.
void CheckAngles(IniKeys& keys, const Decor& d) {
    const QString altKey = QStringLiteral("decor_alt_angle");
    const IniValue* alt = keys.text(altKey, false);
    // The range check in ReadDecor lets 0 and 180 through, but the sine of either leaves a ring
    // without height, by which WindowAt would divide.
    if (!(d.altAngleDeg > 0 && d.altAngleDeg < 180)) {
        keys.fail(altKey, alt, QStringLiteral("must lie between 0 and 180 degrees, both excluded"));
    } else if (d.tanMode && d.calibrated && !(d.shiftDeg + d.altAngleDeg < 90)) {
        // Calibrated, the tangent is taken of the sum, so a shift of 50 with an angle of 40
        // already reaches 90, where it has no finite value.
        keys.fail(altKey, alt,
                  QStringLiteral("with tan_mode and calibrated, decor_angle_shift + "
                                 "decor_alt_angle must stay below 90 degrees"));
    } else if (d.tanMode && !d.calibrated && !(d.altAngleDeg < 90)) {
        // Uncalibrated, the two tangents are taken separately, so only the angle itself is
        // bounded: a shift of 60 with an angle of 60 is accepted.
        keys.fail(altKey, alt, QStringLiteral("with tan_mode, must stay below 90 degrees"));
    } else if (d.tanMode && !(std::abs(d.shiftDeg) < 90)) {
        keys.fail(QStringLiteral("decor_angle_shift"),
                  keys.text(QStringLiteral("decor_angle_shift"), false),
                  QStringLiteral("with tan_mode, must lie between -90 and 90 degrees, both "
                                 "excluded"));
    }
}

// sideN = texK:x0:y0:x1:y1: the window, and the key of its texture in textureKey.
bool ReadSide(IniKeys& keys, int i, DecorSide& side, QString& textureKey) {
    const QString key = QStringLiteral("side%1").arg(i);
    const IniValue* value = keys.text(key, true);
    if (!value) {
        return false;
    }
    // In "tex0:0:0:0.5:1" field 0 is the texture's key and fields 1 to 4 are x0, y0, x1 and y1,
    // here the left half at full height.
    const QStringList fields = value->text.split(u':');
    bool read = fields.size() == 5;
    double* window[] = {&side.x0, &side.y0, &side.x1, &side.y1};
    // The test of read comes first, so a list of the wrong length is never indexed and the first
    // bad number ends the loop. No order is asked of x0 and x1; a window with x0 above x1 shows
    // its texture mirrored.
    for (int k = 0; read && k < 4; ++k) {
        *window[k] = fields[k + 1].trimmed().toDouble(&read);
        read = read && *window[k] >= 0 && *window[k] <= 1;
    }
    if (!read) {
        keys.fail(key, value,
                  QStringLiteral("expected texN:x0:y0:x1:y1 with x and y from 0 to 1, not '%1'")
                      .arg(value->text.left(60)));
        return false;
    }
    // Lower case makes "Tex0" and "tex0" one key, so ReadDecor loads that texture once.
    textureKey = fields[0].trimmed().toLower();
    if (textureKey.isEmpty() || !keys.text(textureKey, false)) {
        keys.fail(key, value,
                  QStringLiteral("names the texture '%1', which the section does not give")
                      .arg(fields[0].trimmed().left(40)));
        return false;
    }
    return true;
}

}  // namespace

std::optional<Decor> ReadDecor(IniKeys& keys, const LandscapeFiles& files) {
    const std::optional<double> sides =
        keys.number(QStringLiteral("nbside"), std::nullopt, 1, kMaxDecorSides);
    const std::optional<double> repeats =
        keys.number(QStringLiteral("nb_decor_repeat"), 1, 1, kMaxDecorRepeats);
    // Counts are read as doubles, so 2.5 passes the range check and has to be caught here, before
    // the casts to int below.
    for (const auto& [key, count] : {std::pair{QStringLiteral("nbside"), sides},
                                     std::pair{QStringLiteral("nb_decor_repeat"), repeats}}) {
        if (count && *count != std::floor(*count)) {
            keys.fail(key, keys.text(key, false), QStringLiteral("must be a whole number"));
        }
    }
    Decor decor;
    // The value_or defaults only stand in after an error; the ok() test below then discards them.
    decor.rotatezDeg = keys.number(QStringLiteral("decor_angle_rotatez"), 0).value_or(0);
    decor.shiftDeg = keys.number(QStringLiteral("decor_angle_shift"), 0, -90, 90).value_or(0);
    decor.altAngleDeg =
        keys.number(QStringLiteral("decor_alt_angle"), std::nullopt, 0, 180).value_or(0);
    decor.groundShiftDeg =
        keys.number(QStringLiteral("ground_angle_shift"), 0, -90, 90).value_or(0);
    decor.calibrated = keys.flag(QStringLiteral("calibrated"), false).value_or(false);
    decor.tanMode = keys.flag(QStringLiteral("tan_mode"), false).value_or(false);
    // Past this point sides and repeats both hold a value, since number returns none only along
    // with an error.
    if (!keys.ok()) {
        return std::nullopt;
    }
    CheckAngles(keys, decor);
    decor.repeats = static_cast<int>(*repeats);
    // Every side first, so that a side left out is told before any texture is decoded; then each
    // texture once, for all the sides that name it.
    std::vector<QString> textureKeys;
    // An error from CheckAngles also stops here: both loops are skipped and the last line returns
    // none.
    for (int i = 0; keys.ok() && i < static_cast<int>(*sides); ++i) {
        DecorSide side;
        QString textureKey;
        if (!ReadSide(keys, i, side, textureKey)) {
            return std::nullopt;
        }
        decor.sides.push_back(side);
        textureKeys.push_back(textureKey);
    }
    std::map<QString, std::size_t> textureOf;
    for (std::size_t i = 0; keys.ok() && i < decor.sides.size(); ++i) {
        // The size before the push is the index the new texture will get. Sides naming tex0, tex1,
        // tex0 thus get 0, 1, 0 from two loads.
        const auto [known, added] = textureOf.try_emplace(textureKeys[i], decor.textures.size());
        if (added) {
            std::optional<QImage> texture = LoadTexture(keys, textureKeys[i], files);
            if (!texture) {
                return std::nullopt;
            }
            decor.textures.push_back(std::move(*texture));
        }
        decor.sides[i].texture = known->second;
    }
    return keys.ok() ? std::optional<Decor>(std::move(decor)) : std::nullopt;
}

Surround OldStyleSurround(const Decor& d) {
    // Counts the sides of all rounds: 4 sides repeated twice are 8, of 45 degrees each.
    const int count = static_cast<int>(d.sides.size()) * d.repeats;
    const double sideDeg = 360.0 / count;
    double pixelsAround = 0;
    for (const DecorSide& side : d.sides) {
        // Only the part of the texture inside the window counts, and abs keeps a mirrored window
        // from subtracting.
        pixelsAround += std::abs(side.x1 - side.x0) * d.textures[side.texture].width();
    }
    pixelsAround *= d.repeats;
    // One column for each texture pixel around the ring: 8 sides of 1024 pixels give 360 / 8192,
    // about 0.044 degrees, unless the finest step is coarser. Windows that add up to less than a
    // pixel fall back to 1 degree.
    const double step = std::max(kFinestResampleDeg, pixelsAround >= 1 ? 360 / pixelsAround : 1.0);
    const auto [ringBottom, ringTop] = RingAltitudes(d);
    const double groundDeg = AtanDeg(SinDeg(d.groundShiftDeg));
    const double top = std::clamp(ringTop, -90.0, 90.0);
    const double bottom = std::clamp(std::min(ringBottom, groundDeg), -90.0, top);
    // The small subtraction keeps a rounding error in the division from adding a column, as when
    // 8192 comes out a hair too large.
    const int columns = static_cast<int>(std::ceil(360 / step - 1e-9));
    const int rows = std::max(1, static_cast<int>(std::ceil((top - bottom) / step - 1e-9)));

    Surround s;
    s.image = QImage(columns, rows, QImage::Format_ARGB32);
    s.leftAzimuthDeg = 90 + d.rotatezDeg;  // side 0's left edge
    s.degreesPerColumn = 360.0 / columns;
    s.topAltitudeDeg = top;
    // Fits the rows exactly between top and bottom. Should the two coincide, step keeps the row
    // height above zero.
    s.degreesPerRow = top > bottom ? (top - bottom) / rows : step;
    s.groundBy = GroundBy::Alpha;

    // Each column's side and its place across the side's window.
    std::vector<const DecorSide*> sideOf(static_cast<std::size_t>(columns));
    std::vector<double> across(static_cast<std::size_t>(columns));
    for (int x = 0; x < columns; ++x) {
        // The column's centre, counted in sides from the left edge. With 8 sides in all, 240
        // degrees gives 5.33: k is 5, and the place is a third of the way across. With 4 sides a
        // round, side 5 is side 1 again.
        const double a = (x + 0.5) * s.degreesPerColumn / sideDeg;
        // The clamp keeps a rounding error at the end of the turn from reaching a side past the
        // last.
        const int k = std::clamp(static_cast<int>(std::floor(a)), 0, count - 1);
        const DecorSide& side = d.sides[static_cast<std::size_t>(k) % d.sides.size()];
        sideOf[static_cast<std::size_t>(x)] = &side;
        across[static_cast<std::size_t>(x)] = side.x0 + (a - k) * (side.x1 - side.x0);
    }
    for (int y = 0; y < rows; ++y) {
        // The altitude depends on the row alone, so the window place and the ground test are
        // worked out once a row.
        const double alt = AltitudeAt(s, y + 0.5);
        const double w = WindowAt(d, alt);
        const bool onRing = w >= 0 && w <= 1;
        const bool ground = alt < groundDeg;
        auto* line = reinterpret_cast<QRgb*>(s.image.scanLine(y));
        for (int x = 0; x < columns; ++x) {
            QRgb pixel = 0;  // transparent: sky
            if (onRing) {
                const DecorSide& side = *sideOf[static_cast<std::size_t>(x)];
                const QImage& texture = d.textures[side.texture];
                // Window heights count from the bottom but image rows from the top, hence 1 - up
                // below. A coordinate of exactly 1 would land one past the last pixel, which the
                // clamps prevent.
                const double up = side.y0 + w * (side.y1 - side.y0);
                const int px =
                    std::clamp(static_cast<int>(std::floor(across[static_cast<std::size_t>(x)] *
                                                           texture.width())),
                               0, texture.width() - 1);
                const int py = std::clamp(static_cast<int>(std::floor((1 - up) * texture.height())),
                                          0, texture.height() - 1);
                pixel = reinterpret_cast<const QRgb*>(texture.constScanLine(py))[px];
            }
            // Runs after the ring is sampled, so that a texture at least half opaque shows through
            // in full colour: 0x80ff0000 becomes 0xffff0000. A fainter pixel, or one off the ring
            // and still 0, turns to earth.
            if (ground) {
                pixel = qAlpha(pixel) >= 128 ? (pixel | 0xff000000u) : kEarth;
            }
            line[x] = pixel;
        }
    }
    return s;
}

}  // namespace tavrino::site
