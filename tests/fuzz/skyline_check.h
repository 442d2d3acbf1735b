#pragma once

// What every skyline read from fuzzed bytes promises, whichever reader made it: points within the
// bounds of a skyline file, and an elevation within them at every azimuth.

#include <cmath>
#include <cstddef>

#include "fuzz/fuzz_check.h"
#include "site/horizon_file.h"
#include "sky/horizon_profile.h"

namespace tavrino::fuzz {

inline void CheckSkyline(const sky::HorizonProfile& profile) {
    FUZZ_CHECK(!profile.points().empty());
    FUZZ_CHECK(profile.points().size() <= static_cast<std::size_t>(site::kMaxSkylinePoints));
    for (const sky::HorizonPoint& p : profile.points()) {
        FUZZ_CHECK(std::isfinite(p.azimuthDeg));
        FUZZ_CHECK(p.elevationDeg >= site::kMinSkylineElevationDeg &&
                   p.elevationDeg <= site::kMaxSkylineElevationDeg);
    }
    for (double azimuth = -10; azimuth < 370; azimuth += 7.3) {
        const double e = profile.elevationAt(azimuth);
        FUZZ_CHECK(e >= site::kMinSkylineElevationDeg - 1e-9 &&
                   e <= site::kMaxSkylineElevationDeg + 1e-9);
    }
}

}  // namespace tavrino::fuzz
