#pragma once

// How much of the sky's diffuse light a flat surface receives behind a skyline: its sky view
// factor, the share of a whole open sky's light, weighted by the angle each part of the sky makes
// with the surface (Dozier and Frew 1990). It takes what the skyline hides and what the surface
// itself hides behind its own plane.

#include "sky/horizon_profile.h"
#include "sky/surface_irradiance.h"

namespace tavrino::sky {

// The sky view factor of a surface of tilt 0 to 180 degrees behind a skyline, between 0 and 1:
//
//   V = 1 / (2 pi) integral over the azimuth phi of G(theta high) - G(theta low),
//   G(theta) = cos tilt sin^2 theta + sin tilt cos(phi - azimuth) (theta - sin theta cos theta),
//
// theta running from the zenith (radians) over the band of sky the surface sees at phi: above
// the skyline and in front of the surface's plane, whose trace stands at the elevation
// atan(-tan tilt cos(phi - azimuth)). For a surface facing up, from the zenith down to the
// higher of the skyline and that trace; for one facing down, from the trace to the skyline.
//
// skyline may be null: the level horizon at 0 degrees, which gives OpenSkyViewFactor. The
// integral is taken piece by piece between the skyline's points and where the skyline crosses
// the surface's plane, so that each piece is smooth; it is good to about 1e-12.
double SkyViewFactor(const SurfaceOrientation& surface, const HorizonProfile* skyline);

// The sky view factor with nothing but the level horizon at 0 degrees: (1 + cos tilt) / 2.
double OpenSkyViewFactor(double tiltDeg);

}  // namespace tavrino::sky
