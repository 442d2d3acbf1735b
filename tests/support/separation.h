#pragma once

// How far apart two directions on the sky are: the measure every comparison of suns uses.

#include <cmath>

#include "sky/sun.h"

namespace tavrino::testing {

// Great-circle distance between two directions, in radians, in the atan2 form that stays exact
// for tiny and for near-opposite separations alike.
inline double Separation(const sky::SkyPoint& a, const sky::SkyPoint& b) {
    const double dAz = b.Azimuth - a.Azimuth;
    const double x = std::cos(b.Altitude) * std::sin(dAz);
    const double y = std::cos(a.Altitude) * std::sin(b.Altitude) -
                     std::sin(a.Altitude) * std::cos(b.Altitude) * std::cos(dAz);
    const double z = std::sin(a.Altitude) * std::sin(b.Altitude) +
                     std::cos(a.Altitude) * std::cos(b.Altitude) * std::cos(dAz);
    return std::atan2(std::hypot(x, y), z);
}

}  // namespace tavrino::testing
