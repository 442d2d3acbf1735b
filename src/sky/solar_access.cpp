/*
 * Sums each minute's beam, sky and ground light on a surface twice, behind its skyline and over a
 * level horizon. The sky view factors are fixed at construction, so a skyline altered later would
 * change the beam but not the diffuse share.
 */
#include "sky/solar_access.h"

#include "sky/angles.h"
#include "sky/refraction.h"
#include "sky/sky_view.h"

namespace tavrino::sky {

// Without a skyline both factors come from the same closed form, so they are equal exactly, not
// just to the integral's error.
SolarAccessTally::SolarAccessTally(const SurfaceOrientation& surface, double albedo,
                                   const HorizonProfile* skyline)
    : surface_(surface),
      albedo_(albedo),
      levelHorizon_(0),
      skyline_(skyline),
      skyView_(skyline != nullptr ? SkyViewFactor(surface, skyline)
                                  : OpenSkyViewFactor(surface.tiltDeg)),
      openSkyView_(OpenSkyViewFactor(surface.tiltDeg)) {}

void SolarAccessTally::addMinute(const SkyPoint& sun, const Irradiance& light) {
    constexpr double kHoursPerMinute = 1.0 / 60;
    const double zenithDeg = 90 - RefractedAltitude(sun.Altitude) * kDegPerRad;
    const double beam = BeamOnSurface(light.directNormal,
                                      CosIncidence(surface_, zenithDeg, sun.Azimuth * kDegPerRad));
    const double reflected =
        GroundReflectedOnSurface(light.globalHorizontal, albedo_, surface_.tiltDeg);

    // Without a skyline, the level horizon: read here rather than pointed to, so that a copy of
    // the tally never points into the one it was copied from.
    if (SunInView(skyline_ != nullptr ? *skyline_ : levelHorizon_, sun)) {
        // 600 W/m^2 over one minute adds 600 / 60 = 10 Wh/m^2.
        shaded_.beamWh += beam * kHoursPerMinute;
    }
    // Added even when the skyline hides the sun: only skyView_ reduces it.
    shaded_.skyDiffuseWh +=
        SkyDiffuseOnSurface(light.diffuseHorizontal, skyView_) * kHoursPerMinute;
    shaded_.groundReflectedWh += reflected * kHoursPerMinute;

    if (SunInView(levelHorizon_, sun)) {
        open_.beamWh += beam * kHoursPerMinute;
    }
    open_.skyDiffuseWh +=
        SkyDiffuseOnSurface(light.diffuseHorizontal, openSkyView_) * kHoursPerMinute;
    open_.groundReflectedWh += reflected * kHoursPerMinute;
}

}  // namespace tavrino::sky
