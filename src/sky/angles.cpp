#include "sky/angles.h"

#include <cmath>

namespace tavrino::sky {

double NormAngle(double a) {
    const double r = a / Pi2;
    const double k = std::trunc(r);
    double b = (r - k) * Pi2;
    if (b < 0) {
        b = Pi2 + b;
    }
    return b;
}

double ArcTan2(double y, double x) {
    if (x == 0) {
        // The formula's limits from either side; the zero vector has no direction, north will do.
        if (y > 0) {
            return Pi / 2;
        }
        if (y < 0) {
            return Pi + Pi / 2;
        }
        return 0;
    }
    double a = std::atan(y / x);
    if (x < 0) {
        a = a + Pi;
    }
    if (y < 0 && x > 0) {
        a = a + Pi2;
    }
    return a;
}

double ArcSin(double x) {
    if (x >= 1) {
        return Pi / 2;
    }
    if (x <= -1) {
        return -Pi / 2;
    }
    return std::atan(x / std::sqrt(1 - x * x));
}

double Wrap360(double degrees) {
    const double a = std::fmod(degrees, 360.0);
    // A tiny negative remainder would round up to exactly 360.
    return a < 0 ? (a + 360 < 360 ? a + 360 : 0) : a;
}

double Wrap180(double degrees) {
    // The remainder is exact, and so is the turn taken off or added: a remainder beyond 180 (or at
    // -180 and below) lies within a factor of two of 360.
    const double a = std::fmod(degrees, 360.0);
    if (a > 180) {
        return a - 360;
    }
    if (a <= -180) {
        return a + 360;
    }
    return a;
}

}  // namespace tavrino::sky
