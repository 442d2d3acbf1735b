#include "sky/refraction.h"

#include <algorithm>
#include <cmath>

#include "sky/angles.h"

namespace tavrino::sky {
namespace {

// Exact radians per degree (kRadPerDeg) throughout: refraction is a physical correction, not one
// of the program's own positions, so the single-precision Rads has no business here.

// Saemundsson's formula in degrees, for h >= -1 degree.
double SaemundssonDeg(double hDeg) {
    const double arcminutes = 1.02 / std::tan((hDeg + 10.3 / (hDeg + 5.11)) * kRadPerDeg);
    return std::max(arcminutes, 0.0) / 60;
}

}  // namespace

double StandardRefraction(double altitudeRad) {
    const double hDeg = altitudeRad / kRadPerDeg;
    if (!(hDeg >= -1)) {
        if (!(hDeg > -90)) {
            return 0;
        }
        return SaemundssonDeg(-1) * (hDeg + 90) / 89 * kRadPerDeg;
    }
    return SaemundssonDeg(hDeg) * kRadPerDeg;
}

double RefractedAltitude(double altitudeRad) {
    return std::min(altitudeRad + StandardRefraction(altitudeRad), Pi / 2);
}

double BennettRefractionDeg(double apparentAltitudeDeg) {
    const double h = std::max(apparentAltitudeDeg, -1.0);
    return 1.0 / 60 / std::tan((h + 7.31 / (h + 4.4)) * kRadPerDeg);
}

}  // namespace tavrino::sky
