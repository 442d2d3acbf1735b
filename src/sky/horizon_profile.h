#pragma once

// The skyline seen from a place (terrain, buildings), and when the sun counts as in view above
// it: the question of when the sun clears a hill, and of how many hours of direct sun a spot gets.

#include <optional>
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

    // The level horizon of the day's sunrise and sunset, sunk by dipDeg (HorizonDipDeg): the sun
    // counts as in view while its centre stands above kSunriseAltitudeDeg - dipDeg, the almanac's
    // rule with the refraction and the semi-diameter at the horizon folded into its 50', so that
    // direct sun over it begins and ends at the sunrise and sunset of the events. Its elevation
    // is -dipDeg. A skyline from a file keeps the upper limb's rule of SunInView instead.
    static HorizonProfile SunriseHorizon(double dipDeg);

    // The elevation in degrees at an azimuth in degrees (any value). At the azimuth of a vertical
    // edge itself, the highest of its points: the sun grazing a wall's side is behind the wall.
    double elevationAt(double azimuthDeg) const;

    // The points walking east from north (azimuths in [0, 360)), those at one azimuth in the
    // order given.
    const std::vector<HorizonPoint>& points() const { return points_; }
    bool isLevel() const { return points_.size() == 1; }

    // A point where the skyline turns, walking east: a peak, a dip or a wall's side. Between two
    // of them it climbs or falls evenly. With it, what a sun passing within reachDeg of its
    // azimuth meets: the in-view altitudes (inViewAltitudeDeg) of the lowest and the highest of
    // the point and its two neighbours.
    struct Turning {
        double azimuthDeg = 0;
        double reachDeg = 0;  // degrees of azimuth to the nearer neighbour; 0 at a wall
        double inViewLowDeg = 0;
        double inViewHighDeg = 0;
    };
    const std::vector<Turning>& turningPoints() const { return turning_; }

    // The true altitude of the sun's centre above which it is in view where the skyline stands
    // at elevationDeg: InViewAltitudeDeg, or for a SunriseHorizon the sunrise's altitude.
    double inViewAltitudeDeg(double elevationDeg) const;

    // The lowest and highest elevation of the skyline over the arc from fromDeg east by spanDeg
    // (degrees; fromDeg any value, spanDeg 0 to 360), its ends included.
    struct Range {
        double low = 0;
        double high = 0;
    };
    Range elevationRange(double fromDeg, double spanDeg) const;

    // For SunriseHorizon, the true altitude of the sun's centre above which it is in view,
    // degrees; none for every other skyline.
    const std::optional<double>& sunriseAltitudeDeg() const { return sunriseAltitudeDeg_; }

private:
    void index();
    // The index of the first point east of x (degrees in [0, 360)); the count when none.
    std::size_t firstAfter(double x) const;
    // The elevation at x (degrees in [0, 360)) with j = firstAfter(x).
    double elevationBefore(double x, std::size_t j) const;

    std::vector<HorizonPoint> points_;
    std::vector<Turning> turning_;
    // The lowest and highest elevation of each run of kBlock points, so that a short arc of a
    // skyline of many points is bounded without reading each one.
    static constexpr std::size_t kBlock = 64;
    std::vector<Range> blocks_;
    // Where the points of each tenth of a degree of azimuth begin, and the count at the end.
    static constexpr std::size_t kBuckets = 3600;
    static constexpr double kBucketDeg = 360.0 / kBuckets;
    std::vector<std::size_t> buckets_;
    std::optional<double> sunriseAltitudeDeg_;
};

// The sun's semi-diameter, degrees: 16'.
inline constexpr double kSunSemiDiameterDeg = 16.0 / 60;

// The true altitude of the sun's centre, degrees, above which its upper limb shows over a skyline
// at elevation h: h - 16' - R(h), R being the refraction at the apparent altitude h
// (BennettRefractionDeg). For a level skyline at 0 degrees, -0.841 degrees: within a few
// seconds of the sunrise of the almanac (-0.833 degrees).
double InViewAltitudeDeg(double skylineElevationDeg);

// Whether the sun at a geometric (true) position is in view above the skyline: its upper limb
// above the skyline at its azimuth (InViewAltitudeDeg), or over a SunriseHorizon its centre
// above the sunrise's altitude.
bool SunInView(const HorizonProfile& profile, const SkyPoint& sun);

// How far the level horizon sinks for an observer heightMetres above a level surrounding (a
// tower, a ship's deck, a summit over the sea), refraction included: 1.76' times the square root
// of the height in metres, in degrees. 0 for 0 m; heights below 0 count as 0.
double HorizonDipDeg(double heightMetres);

}  // namespace tavrino::sky
