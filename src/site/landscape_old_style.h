#pragma once

// An old_style landscape: a ring of side textures on a cylinder around the observer, and a ground
// below, resampled into azimuth and altitude.

#include <optional>
#include <vector>

#include <QImage>

#include "site/landscape_files.h"
#include "site/landscape_ini.h"
#include "site/surround.h"

namespace tavrino::site {

// The bounds an old_style landscape is held to: sides, and rounds of them.
inline constexpr int kMaxDecorSides = 1024;
inline constexpr int kMaxDecorRepeats = 64;

// One side: which texture, and its window in texture coordinates 0 to 1, y from the bottom
// (sideN = texK:x0:y0:x1:y1).
struct DecorSide {
    std::size_t texture = 0;  // in Decor::textures
    double x0 = 0;
    double y0 = 0;
    double x1 = 1;
    double y1 = 1;
};

// The ring and the ground as the [landscape] section places them.
struct Decor {
    std::vector<QImage> textures;  // Format_ARGB32 or Format_RGB32
    std::vector<DecorSide> sides;  // nbside of them, side0 first
    int repeats = 1;               // nb_decor_repeat: the ring of sides goes round that often
    double rotatezDeg = 0;         // decor_angle_rotatez
    double shiftDeg = 0;           // decor_angle_shift
    double altAngleDeg = 0;        // decor_alt_angle, > 0
    double groundShiftDeg = 0;     // ground_angle_shift
    bool calibrated = false;
    bool tanMode = false;
};

// The sides, their textures and the angles from the [landscape] section, each texture read
// through files once; none, with "FILE:LINE: KEY: why" in keys, on any error.
std::optional<Decor> ReadDecor(IniKeys& keys, const LandscapeFiles& files);

// The ring on the sky. Side i of round j begins at azimuth 90 + rotatez + 360 (j nbside + i) /
// (nbside repeats), azimuth growing to the right across its window. On the cylinder of radius 1
// a height z stands at altitude atan(z): the window runs linearly in z from sin(shift) to
// sin(shift) + sin(altAngle) (tan for sin with tanMode); calibrated, linearly in altitude from
// shift to shift + altAngle (in tan(altitude) with tanMode). Below atan(sin(groundShift)) the
// ground is opaque: a texture's own opaque pixels there are kept, the rest is a plain earth
// colour. The result covers from the ring's top down to the lower of its bottom and the ground's
// edge, at the textures' own resolution but no finer than kFinestResampleDeg.
Surround OldStyleSurround(const Decor& decor);

}  // namespace tavrino::site
