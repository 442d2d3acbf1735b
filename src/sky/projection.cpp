/*
 * Maps sky directions to chart points and back, the two round projections sharing a pair of radius
 * functions that must stay exact inverses.
 */
#include "sky/projection.h"

#include <cmath>

#include "sky/angles.h"

namespace tavrino::sky {
namespace {

// The distance from the centre of a round projection for a zenith angle, and back.
double RadiusOf(Projection projection, double zenithDeg) {
    // Zenith angle 60 gives 60 / 90 = 0.667 for Polar, tan 30 degrees = 0.577 otherwise.
    return projection == Projection::Polar ? zenithDeg / 90 : std::tan(zenithDeg / 2 * kRadPerDeg);
}

double ZenithOf(Projection projection, double radius) {
    return projection == Projection::Polar ? radius * 90 : 2 * std::atan(radius) * kDegPerRad;
}

}  // namespace

PlanePoint ToPlane(Projection projection, SkyDirection d) {
    if (projection == Projection::Panorama) {
        return {d.azimuthDeg / 360, d.altitudeDeg / 360};
    }
    const double r = RadiusOf(projection, 90 - d.altitudeDeg);
    const double a = d.azimuthDeg * kRadPerDeg;
    // Sine goes to x because azimuth runs clockwise from +y: 90 degrees gives (r, 0).
    return {r * std::sin(a), r * std::cos(a)};
}

SkyDirection FromPlane(Projection projection, PlanePoint p) {
    if (projection == Projection::Panorama) {
        return {p.x * 360, p.y * 360};
    }
    const double r = std::hypot(p.x, p.y);
    // Without the test, atan2(0, -0.0) would read 180 at the centre.
    const double azimuth = r == 0 ? 0 : Wrap360(std::atan2(p.x, p.y) * kDegPerRad);
    return {azimuth, 90 - ZenithOf(projection, r)};
}

}  // namespace tavrino::sky
