#pragma once

// The sun's topocentric place the long way, for checking the precise sun: every moment reduced
// on its own with ERFA's full models and no interpolation, by another route than the one
// tavrino-path takes: equinox-based (IAU 2006/2000A precession-nutation matrix and Greenwich
// apparent sidereal time) instead of CIO-based, the light time iterated, the observer's own
// position and velocity (diurnal aberration included) carried through the barycentre.

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "precise/delta_t.h"
#include "sky/sun.h"

namespace tavrino::testing {

inline sky::SkyPoint FullReductionAzAlt(double daysUt, double latitudeDeg, double longitudeDeg) {
    const double kRadPerDeg = ERFA_DD2R;
    const double phi = latitudeDeg * kRadPerDeg;
    const double lambda = longitudeDeg * kRadPerDeg;
    const double tt = daysUt + precise::DeltaTSeconds(daysUt) / ERFA_DAYSEC;

    // The observer: geocentric position and velocity in the intermediate system, then the GCRS.
    double pvCirs[2][3];
    eraPvtob(lambda, phi, 0, 0, 0, 0, eraEra00(ERFA_DJ00, daysUt), pvCirs);
    double rc2i[3][3];
    eraC2i06a(ERFA_DJ00, tt, rc2i);
    double position[3];
    double velocity[3];
    eraTrxp(rc2i, pvCirs[0], position);
    eraTrxp(rc2i, pvCirs[1], velocity);

    double pvh[2][3];
    double pvb[2][3];
    eraEpv00(ERFA_DJ00, tt, pvh, pvb);
    double observer[3];
    double observerVelocity[3];  // au a day
    for (int i = 0; i < 3; ++i) {
        observer[i] = pvb[0][i] + position[i] / ERFA_DAU;
        observerVelocity[i] = pvb[1][i] + velocity[i] / ERFA_DAU * ERFA_DAYSEC;
    }

    // The sun where it was when the light left it: iterate the light time.
    double toSun[3] = {0, 0, 0};
    double lightTime = 0;
    for (int k = 0; k < 4; ++k) {
        double h[2][3];
        double b[2][3];
        eraEpv00(ERFA_DJ00, tt - lightTime, h, b);
        for (int i = 0; i < 3; ++i) {
            toSun[i] = (b[0][i] - h[0][i]) - observer[i];
        }
        lightTime = std::sqrt(eraPdp(toSun, toSun)) / ERFA_DC;
    }
    double distance = 0;
    double natural[3];
    eraPn(toSun, &distance, natural);
    double v[3];
    eraSxp(1 / ERFA_DC, observerVelocity, v);
    double proper[3];
    eraAb(natural, v, distance, std::sqrt(1 - eraPdp(v, v)), proper);

    double rnpb[3][3];
    eraPnm06a(ERFA_DJ00, tt, rnpb);
    double trueOfDate[3];
    eraRxp(rnpb, proper, trueOfDate);
    double rightAscension = 0;
    double declination = 0;
    eraC2s(trueOfDate, &rightAscension, &declination);
    const double hourAngle = eraGst06a(ERFA_DJ00, daysUt, ERFA_DJ00, tt) + lambda - rightAscension;

    double azimuth = 0;
    double altitude = 0;
    eraHd2ae(hourAngle, declination, phi, &azimuth, &altitude);
    sky::SkyPoint point;
    point.Azimuth = azimuth;
    point.Altitude = altitude;
    return point;
}

}  // namespace tavrino::testing
