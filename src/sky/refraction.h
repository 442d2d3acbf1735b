#pragma once

// Standard atmospheric refraction: how much higher the air makes the sun look than it stands,
// from the altitude it stands at (Saemundsson, for --refraction) or from the one it is seen at
// (Bennett, for the skyline's "in view" rule).

namespace tavrino::sky {

// The refraction in radians to add to a geometric (airless) altitude, for the standard atmosphere
// of 10 degrees C and 1010 hPa: Saemundsson's formula, R = 1.02' / tan(h + 10.3 / (h + 5.11)),
// h in degrees, which takes the true altitude (BennettRefractionDeg's takes the apparent one).
// It is good to about 4" from the zenith down to the horizon.
//
// Below -1 degree nothing can be seen and the formula runs towards its pole at -5.11 degrees, so
// the value of -1 degree is kept and faded linearly to 0 at -90 degrees: the result is continuous
// and never carries a sun below the horizon past the nadir. Near the zenith, where the formula
// turns a hair negative, it gives 0. altitudeRad is in radians, [-pi/2, pi/2].
double StandardRefraction(double altitudeRad);

// altitudeRad plus its standard refraction, kept within [-pi/2, pi/2].
double RefractedAltitude(double altitudeRad);

// The standard refraction at an apparent altitude, degrees, by Bennett's formula
// R = 1' / tan(h + 7.31 / (h + 4.4)), h in degrees, taken as -1 where it is lower (the formula's
// pole lies at -4.4). The companion of StandardRefraction's formula, which takes the true
// altitude; the two agree to a tenth of an arcminute.
double BennettRefractionDeg(double apparentAltitudeDeg);

}  // namespace tavrino::sky
