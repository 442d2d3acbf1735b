#pragma once

// The light falling on a flat surface (a roof, a wall, a panel, a window) from the parts of the
// clear sky: the sun's beam at its angle of incidence, the sky's diffuse light spread evenly over
// the part of the sky the surface sees, and the light the ground in front of it reflects.
// Irradiances in W/m^2, angles in degrees.

namespace tavrino::sky {

// Which way a flat surface faces.
struct SurfaceOrientation {
    double tiltDeg = 0;       // from level: 0 faces the zenith, 90 is a wall, 180 faces down
    double azimuthDeg = 180;  // the direction it faces, from north through east (180 = south)
};

// The cosine of the angle between the sun and the surface's normal, the sun at zenith distance
// zenithDeg and azimuth azimuthDeg (north through east):
// cos AOI = cos tilt cos Z + sin tilt sin Z cos(A - azimuth). Negative when the sun lies behind
// the surface.
double CosIncidence(const SurfaceOrientation& surface, double zenithDeg, double azimuthDeg);

// The angle of incidence, degrees in [0, 180]: 0 with the sun straight in front of the surface,
// over 90 with the sun behind it.
double IncidenceAngleDeg(const SurfaceOrientation& surface, double zenithDeg, double azimuthDeg);

// The sun's beam on the surface: the direct normal light times the cosine of incidence, none from
// behind.
double BeamOnSurface(double directNormal, double cosIncidence);

// The sky's diffuse light on the surface, taken as the same from every part of the sky
// (isotropic): the diffuse horizontal light times the surface's sky view factor (SkyViewFactor).
double SkyDiffuseOnSurface(double diffuseHorizontal, double skyViewFactor);

// The light the ground reflects onto the surface, the ground level, open and reflecting evenly:
// global horizontal light times the albedo (the ground's share reflected, about 0.2 for grass,
// 0.8 for fresh snow) times the share of the ground the surface sees, (1 - cos tilt) / 2.
double GroundReflectedOnSurface(double globalHorizontal, double albedo, double tiltDeg);

}  // namespace tavrino::sky
