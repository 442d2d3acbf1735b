#pragma once

// The twilight bands below the horizon, from the sun's depths that define the twilights.

#include <array>

#include "sky/events.h"

namespace tavrino::chart {

struct TwilightBand {
    const char* name;
    double topDeg;     // altitude of its upper edge
    double bottomDeg;  // of its lower edge
    double nameDeg;    // where its name is centred
};

// Civil, nautical and astronomical twilight, then night down to the chart's lowest altitude.
// The night's name stands a few degrees under its top rather than in its middle, near the
// twilights it follows.
inline std::array<TwilightBand, 4> TwilightBands(double minAltitudeDeg) {
    constexpr double kHorizon = 0;
    constexpr double kCivil = sky::kCivilTwilightDeg;
    constexpr double kNautical = sky::kNauticalTwilightDeg;
    constexpr double kAstronomical = sky::kAstronomicalTwilightDeg;
    return {{{"civil twilight", kHorizon, kCivil, (kHorizon + kCivil) / 2},
             {"nautical twilight", kCivil, kNautical, (kCivil + kNautical) / 2},
             {"astronomical twilight", kNautical, kAstronomical, (kNautical + kAstronomical) / 2},
             {"night", kAstronomical, minAltitudeDeg, kAstronomical - 3}}};
}

}  // namespace tavrino::chart
