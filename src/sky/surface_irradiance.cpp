/*
 * Works out the shares of light on a tilted surface as plain functions without shared state. The
 * cosine from CosIncidence serves both the angle and, passed in by the caller, the beam.
 */
#include "sky/surface_irradiance.h"

#include <algorithm>
#include <cmath>

#include "sky/angles.h"

namespace tavrino::sky {

double CosIncidence(const SurfaceOrientation& surface, double zenithDeg, double azimuthDeg) {
    const double tilt = surface.tiltDeg * kRadPerDeg;
    const double zenith = zenithDeg * kRadPerDeg;
    // Needs no wrapping to 0..360: 350 - 10 = 340 degrees has the same cosine as -20.
    const double towards = (azimuthDeg - surface.azimuthDeg) * kRadPerDeg;
    return std::cos(tilt) * std::cos(zenith) +
           std::sin(tilt) * std::sin(zenith) * std::cos(towards);
}

double IncidenceAngleDeg(const SurfaceOrientation& surface, double zenithDeg, double azimuthDeg) {
    // Rounding can carry the cosine a hair beyond 1 with the sun in the surface's normal.
    return std::acos(std::clamp(CosIncidence(surface, zenithDeg, azimuthDeg), -1.0, 1.0)) *
           kDegPerRad;
}

double BeamOnSurface(double directNormal, double cosIncidence) {
    // A negative cosine would take light away from the other shares.
    return directNormal * std::max(cosIncidence, 0.0);
}

double SkyDiffuseOnSurface(double diffuseHorizontal, double skyViewFactor) {
    return diffuseHorizontal * skyViewFactor;
}

double GroundReflectedOnSurface(double globalHorizontal, double albedo, double tiltDeg) {
    // A wall (tilt 90) with 800 W/m^2 and albedo 0.2 gets 800 * 0.2 * (1 - 0) / 2 = 80.
    return globalHorizontal * albedo * (1 - std::cos(tiltDeg * kRadPerDeg)) / 2;
}

}  // namespace tavrino::sky
