#pragma once

// The sun's apparent position from the Astronomical Almanac's low-precision formulas: mean
// longitude and anomaly, ecliptic longitude, obliquity, and the linear terms of Greenwich mean
// sidereal time. UT serves as the time argument; no refraction, parallax or nutation. How far
// that puts the sun from its true place is measured in README, Accuracy.

namespace tavrino::sky {

// The sun at one moment, in radians.
struct SkyPoint {
    double Azimuth = 0;   // [0, 2 pi), 0 = north, pi/2 = east, pi = south
    double Altitude = 0;  // [-pi/2, pi/2], 0 on the astronomical horizon, positive above it
};

// Days since 2000-01-01 12:00 UT. Y and M are whole numbers (year, month 1..12); D is the day of
// the month plus the time of day as a fraction. Every year divisible by 4 counts as a leap year,
// so the count agrees with the Gregorian calendar from 1900-03-01 to 2100-02-28 only. D runs on
// linearly: D = 0 is the last day of the previous month.
double DayNumber(double Y, double M, double D);

// Every quantity of one position, in radians: mean longitude L, mean anomaly g, ecliptic
// longitude lambda, obliquity epsilon, right ascension alpha, declination delta, local sidereal
// angle theta, hour angle H (growing westwards) and the altitude's sine s.
struct SunSteps {
    double L, g, lambda, epsilon, alpha, delta, theta, H, s;
    SkyPoint point;
};
SunSteps SunAzAltSteps(double d, double latitudeRad, double longitudeRad);

// The sun's position at day number d (as DayNumber gives it) for a place at latitude
// latitudeRad (north positive) and east longitude longitudeRad, both in radians.
SkyPoint SunAzAlt(double d, double latitudeRad, double longitudeRad);

}  // namespace tavrino::sky
