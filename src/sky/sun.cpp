#include "sky/sun.h"

#include <cmath>

#include "sky/angles.h"

namespace tavrino::sky {

double DayNumber(double Y, double M, double D) {
    // Whole-number divisions with the remainder dropped. trunc on doubles keeps any input
    // defined; within 1800..2100 every quotient is exact.
    const double t1 = 367 * Y;
    const double t2 = std::trunc((M + 9) / 12);
    const double t3 = std::trunc((7 * (Y + t2)) / 4);
    const double t4 = std::trunc((275 * M) / 9);
    // D is added at a magnitude of about 7.3e5 before the epoch is taken off: that settles the
    // last digits of the fraction (2026.9166666666279 for 2005-07-20 10:00, not ...6667).
    return ((t1 - t3 + t4) + D) - 730531.5;
}

SunSteps SunAzAltSteps(double d, double latitudeRad, double longitudeRad) {
    const double R = Rads;
    const double phi = latitudeRad;

    const double L = NormAngle((R * 280.461) + d * (R * 0.9856474));
    const double g = NormAngle((R * 357.528) + d * (R * 0.9856003));
    const double lambda = NormAngle((L + (R * 1.915) * std::sin(g)) + (R * 0.02) * std::sin(2 * g));
    const double epsilon = (R * 23.439) - d * (R * 0.0000004);

    const double sinLambda = std::sin(lambda);
    const double alpha = ArcTan2(sinLambda * std::cos(epsilon), std::cos(lambda));
    const double delta = ArcSin(sinLambda * std::sin(epsilon));

    // Sidereal time is formed in degrees and only then scaled by the single-precision factor.
    const double theta = NormAngle((280.46061837 + d * 360.98564736629) * R + longitudeRad);
    const double H = NormAngle(theta - alpha);

    const double sinDelta = std::sin(delta);
    const double cosDelta = std::cos(delta);
    const double sinPhi = std::sin(phi);
    const double cosPhi = std::cos(phi);
    const double s = sinDelta * sinPhi + (cosPhi * cosDelta) * std::cos(H);

    SkyPoint point;
    point.Altitude = ArcSin(s);
    // x takes s itself rather than the sine of the altitude.
    const double y = ((-cosDelta) * cosPhi) * std::sin(H);
    const double x = sinDelta - sinPhi * s;
    point.Azimuth = ArcTan2(y, x);
    return {L, g, lambda, epsilon, alpha, delta, theta, H, s, point};
}

SkyPoint SunAzAlt(double d, double latitudeRad, double longitudeRad) {
    return SunAzAltSteps(d, latitudeRad, longitudeRad).point;
}

}  // namespace tavrino::sky
