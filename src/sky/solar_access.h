#pragma once

// A surface's solar energy, added up minute by minute, behind its skyline and in the open: what
// the skyline costs it. Energies in Wh/m^2, irradiances in W/m^2.

#include "sky/clear_sky.h"
#include "sky/horizon_profile.h"
#include "sky/sun.h"
#include "sky/surface_irradiance.h"

namespace tavrino::sky {

// The energy a surface has received, Wh/m^2, by where it came from.
struct SurfaceEnergy {
    double beamWh = 0;             // from the sun's disc
    double skyDiffuseWh = 0;       // from the rest of the sky
    double groundReflectedWh = 0;  // from the ground in front
    double totalWh() const { return beamWh + skyDiffuseWh + groundReflectedWh; }
};

// The energy of one surface twice over: behind its skyline (shaded) and with the level horizon
// at 0 degrees instead (open). Behind the skyline the beam counts only while the sun is in view
// by the skyline's rule (SunInView) and the diffuse light by the surface's sky view factor behind
// it; in the open by the same rule over the level horizon, so that a level skyline at 0 degrees
// gives the open figures. The ground's reflected light is the same in both: the ground in front
// is taken as open and evenly lit.
class SolarAccessTally {
public:
    // skyline may be null: no skyline, and the shaded figures are the open ones. It must outlive
    // the tally. albedo is the ground's share of light reflected (about 0.2 for grass).
    SolarAccessTally(const SurfaceOrientation& surface, double albedo,
                     const HorizonProfile* skyline);

    // Adds one minute: the sun at its true position (as SunAzAlt gives it, before refraction)
    // and the light of that minute (ClearSky's, or a weather file's). The beam falls at the angle
    // of the sun's refracted position.
    void addMinute(const SkyPoint& sun, const Irradiance& light);

    const SurfaceEnergy& shaded() const { return shaded_; }
    const SurfaceEnergy& open() const { return open_; }
    // The sky view factors behind the skyline and in the open.
    double skyViewFactor() const { return skyView_; }
    double openSkyViewFactor() const { return openSkyView_; }

private:
    SurfaceOrientation surface_;
    double albedo_ = 0;
    HorizonProfile levelHorizon_;
    const HorizonProfile* skyline_ = nullptr;  // null: none
    double skyView_ = 0;
    double openSkyView_ = 0;
    SurfaceEnergy shaded_;
    SurfaceEnergy open_;
};

}  // namespace tavrino::sky
