#pragma once

// Delta T, the difference TT - UT that carries the time the user types (UT) to the time the
// sun's motion runs on (TT).

namespace tavrino::precise {

// Delta T in seconds at a moment given in days since 2000-01-01 12:00 UT (Gregorian), from the
// polynomials of Espenak and Meeus (NASA's Five Millennium Canon of Solar Eclipses, 2006), with
// the decimal year 2000 + days / 365.25.
//
// Uncertainty: the polynomials follow the observed values to about 1 s from 1800 to 2005; after
// that they are a prediction, already 4-5 s above the observed 69 s in 2024 and uncertain by
// minutes by 2100 (the Earth's rotation cannot be predicted). For the sun this hardly matters:
// one minute of Delta T moves it by 0.0007 degrees along its path and does not move the Earth's
// rotation at all, which is taken from UT.
double DeltaTSeconds(double daysUt);

}  // namespace tavrino::precise
