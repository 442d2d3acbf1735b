#pragma once

// Sunlight through a cloudless sky: how much of the sun's light reaches the ground at a place,
// directly and scattered, for the solar-access figures. Ineichen and Perez's clear sky, with the
// air mass of Kasten and Young and the sun's distance through the year by Spencer. Irradiances
// are in W/m^2, angles in degrees.

namespace tavrino::sky {

// The light arriving on the ground, W/m^2: on a level surface from the whole sky (global
// horizontal), from the sun's disc on a surface facing it (direct normal), and from the sky
// without the sun's disc on a level surface (diffuse horizontal).
struct Irradiance {
    double globalHorizontal = 0;
    double directNormal = 0;
    double diffuseHorizontal = 0;
};

// The solar constant, W/m^2: the sun's irradiance at the mean distance of the earth.
inline constexpr double kSolarConstant = 1366.1;

// The air mass the sun's light crosses relative to the zenith (Kasten and Young 1989):
// 1 / (cos Z + 0.50572 (96.07995 - Z)^-1.6364), Z the apparent zenith distance in degrees.
// About 1 at the zenith and 37.92 on the horizon; NaN once the sun is below it (Z > 90).
double RelativeAirMass(double apparentZenithDeg);

// The mean air pressure at a height above the sea, Pa, by the standard atmosphere's barometric
// formula: 100 ((44331.514 - h) / 11880.516)^(1 / 0.1902632), h in metres. 101325 Pa at sea
// level.
double PressureAtHeight(double heightMetres);

// The air mass scaled by the air pressure (1 at the zenith over the sea, less on a mountain).
double AbsoluteAirMass(double relativeAirMass, double pressurePa);

// The sun's irradiance above the atmosphere on a surface facing it, W/m^2, for a day of the year
// (1 = 1 January; fractions allowed): the solar constant times Spencer's 1971 series for the
// square of the ratio of the mean to the actual distance of the earth, in the day angle
// B = 2 pi (dayOfYear - 1) / 365.
double ExtraterrestrialIrradiance(double dayOfYear);

// Whether the clear sky's global light is raised by Perez's factor exp(0.01 AM^1.8). Off by
// default: near the horizon, with a high air mass, it lifts the light beyond what is seen.
enum class PerezEnhancement { Off, On };

// Ineichen and Perez's clear sky (Solar Energy 73, 2002) for a sun at an apparent zenith distance
// in degrees, the absolute air mass along its light, a Linke turbidity (about 2 for clean air to
// 6 and more for haze), the height above the sea in metres and the extraterrestrial irradiance.
//
//   GHI = cg1 E0 cos Z exp(-cg2 AM (fh1 + fh2 (TL - 1))), with fh1 = exp(-h/8000),
//         fh2 = exp(-h/1250), cg1 = 5.09e-5 h + 0.868, cg2 = 3.92e-5 h + 0.0387;
//   DNI = the lower of b E0 exp(-0.09 AM (TL - 1)), b = 0.664 + 0.163 / fh1, and the beam the
//         global light allows: GHI (1 - (0.1 - 0.2 exp(-TL)) / (0.1 + 0.882 / fh1)) / cos Z;
//   DHI = GHI - DNI cos Z.
//
// No light (all zero) once the sun stands on or below the horizon (Z >= 90) or when the air
// mass is NaN (RelativeAirMass beyond the horizon).
Irradiance IneichenPerez(double apparentZenithDeg, double absoluteAirMass, double linkeTurbidity,
                         double heightMetres, double extraterrestrial,
                         PerezEnhancement enhancement = PerezEnhancement::Off);

// The clear sky at a place and day from the sun's apparent zenith distance (degrees): the air
// mass of Kasten and Young at the pressure of the place's height, and the extraterrestrial
// irradiance of the day, into IneichenPerez. All zero with the sun at or below the horizon.
Irradiance ClearSky(double apparentZenithDeg, double dayOfYear, double heightMetres,
                    double linkeTurbidity);

}  // namespace tavrino::sky
