#pragma once

// The names of the points of the compass, for every text that names a direction.

#include <string_view>

namespace tavrino::sky {

// The nearest of the sixteen points of the compass to an azimuth in degrees, north through
// east: "N", "NNE", "NE", ... "NNW", each 22.5 degrees wide and centred on its direction (a
// direction halfway between two points takes the one further clockwise). Any finite azimuth is
// taken, whole turns dropped; empty for an infinity or NaN.
std::string_view CompassPoint(double azimuthDeg);

}  // namespace tavrino::sky
