#pragma once

// The skyline seen from a place (terrain, buildings), and when the sun counts as in view above
// it: the question of when the sun clears a hill, and of how many hours of direct sun a spot gets.

#include <vector>

#include "sky/sun.h"

namespace tavrino::sky {

// One point of a skyline, in degrees: azimuth from north through east (any value, taken modulo
// 360), elevation above the astronomical horizon (negative below it).
struct HorizonPoint {
    double azimuthDeg = 0;
    double elevationDeg = 0;
};

// A skyline all around: its elevation at every azimuth, linear in azimuth between the points
// given, across north too. Two points at the same azimuth make a vertical edge (a wall's side):
// the one given first is the one met first walking east. One point is a level skyline.
class HorizonProfile {
public:
    // A level skyline at that elevation (degrees).
    explicit HorizonProfile(double elevationDeg = 0);
    // The points in the order given (a file's order); at least one, else the level skyline at 0.
    explicit HorizonProfile(std::vector<HorizonPoint> points);

    // The elevation in degrees at an azimuth in degrees (any value). At the azimuth of a vertical
    // edge itself, the highest of its points: the sun grazing a wall's side is behind the wall.
    double elevationAt(double azimuthDeg) const;

    // The points walking east from north (azimuths in [0, 360)), those at one azimuth in the
    // order given.
    const std::vector<HorizonPoint>& points() const { return points_; }
    bool isLevel() const { return points_.size() == 1; }

private:
    std::vector<HorizonPoint> points_;
};

// The sun's semi-diameter, degrees: 16'.
inline constexpr double kSunSemiDiameterDeg = 16.0 / 60;

// The standard refraction at an apparent altitude, degrees, by Bennett's formula
// R = 1' / tan(h + 7.31 / (h + 4.4)), h in degrees, taken as -1 where it is lower (the formula's
// pole lies at -4.4). The companion of StandardRefraction's formula, which takes the true
// altitude; the two agree to a tenth of an arcminute.
double BennettRefractionDeg(double apparentAltitudeDeg);

// The true altitude of the sun's centre, degrees, above which its upper limb shows over a skyline
// at elevation h: h - 16' - R(h). For a level skyline at 0 degrees, -0.841 degrees: within a few
// seconds of the sunrise of the almanac (-0.833 degrees).
double InViewAltitudeDeg(double skylineElevationDeg);

// Whether the sun at a geometric (true) position is in view above the skyline.
bool SunInView(const HorizonProfile& profile, const SkyPoint& sun);

// How far the level horizon sinks for an observer heightMetres above a level surrounding (a
// tower, a ship's deck, a summit over the sea), refraction included: 1.76' times the square root
// of the height in metres, in degrees. 0 for 0 m; heights below 0 count as 0.
double HorizonDipDeg(double heightMetres);

}  // namespace tavrino::sky
