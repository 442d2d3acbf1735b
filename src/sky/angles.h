#pragma once

// Angle constants and the three angle functions the sun position is built from. All angles are
// radians in doubles; inside the almanac's arithmetic, degrees become radians only through the
// single-precision Rads.

namespace tavrino::sky {

// The double nearest to pi: the arctangent of 1 times 4.
inline constexpr double Pi = 3.141592653589793;
inline constexpr double Pi2 = Pi * 2;
// Radians per degree, held in single precision on purpose: every position the program has ever
// drawn depends on this rounding (it is a relative 7.75e-9 below pi/180). Widen it to double
// before multiplying; never use a double pi/180 in its place.
inline constexpr float Rads = static_cast<float>(Pi / 180);
// The exact conversions, in double, for everything outside that arithmetic: the tables, the
// charts, refraction, the day's events and the precise sun. Both exist because the window's
// positions are bound to the rounding of Rads, while every figure beyond them wants the double
// nearest to the true ratio.
inline constexpr double kRadPerDeg = Pi / 180;
inline constexpr double kDegPerRad = 180 / Pi;

// Reduces an angle by whole turns into [0, 2 pi). The angle is divided by Pi2, the whole turns
// are dropped and the rest is multiplied back, which differs in the last digits from a
// floating-point remainder; drawn positions depend on that. A negative angle closer to 0 than
// about 4.4e-16 comes out as exactly Pi2.
double NormAngle(double a);

// Direction of the vector (x, y) in [0, 2 pi), y being the numerator. For x = 0 the limits are
// returned: pi/2 for y > 0, 3 pi/2 for y < 0, and 0 for the zero vector.
double ArcTan2(double y, double x);

// Arcsine in radians, formed as atan(x / sqrt(1 - x^2)). At and beyond the ends of its domain,
// where rounding can carry a sun in the zenith or nadir, it returns the limits: pi/2 for x >= 1,
// -pi/2 for x <= -1. Never NaN for a number.
double ArcSin(double x);

// An azimuth in degrees brought into [0, 360) by a floating-point remainder: for the profiles and
// projections in degrees, never for the almanac's radians (see NormAngle).
double Wrap360(double degrees);

// An angle in degrees brought into (-180, 180] by whole turns: the signed form of Wrap360, for
// the difference of two azimuths or hour angles. 180 and -180 both come out as 180, as the hour
// angle reads the sun's lower transit. Exact: a tiny difference on either side of 0 keeps its
// sign and every bit.
double Wrap180(double degrees);

}  // namespace tavrino::sky
