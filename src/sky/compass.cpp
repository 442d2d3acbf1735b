#include "sky/compass.h"

#include <array>
#include <cmath>

namespace tavrino::sky {

std::string_view CompassPoint(double azimuthDeg) {
    static constexpr std::array<std::string_view, 16> kPoints = {
        "N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
        "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    if (!std::isfinite(azimuthDeg)) {
        return {};
    }
    const double sector = std::floor(std::fmod(azimuthDeg, 360.0) / 22.5 + 0.5);
    const int index = (static_cast<int>(sector) % 16 + 16) % 16;
    return kPoints[static_cast<std::size_t>(index)];
}

}  // namespace tavrino::sky
