/*
 * Names a direction by rounding its azimuth to a sector number that indexes a fixed table.
 */
#include "sky/compass.h"

#include <array>
#include <cmath>

#include "sky/angles.h"

namespace tavrino::sky {

std::string_view CompassPoint(double azimuthDeg) {
    static constexpr std::array<std::string_view, 16> kPoints = {
        "N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
        "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    // An infinity or NaN would reach the index cast as NaN, which is undefined.
    if (!std::isfinite(azimuthDeg)) {
        return {};
    }
    // Sectors 0 to 16, the last being north again.
    const double sector = std::floor(Wrap360(azimuthDeg) / 22.5 + 0.5);
    // For 350 degrees, sector 16 wraps to index 0, "N".
    return kPoints[static_cast<std::size_t>(sector) % kPoints.size()];
}

}  // namespace tavrino::sky
