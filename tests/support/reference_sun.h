#pragma once

// The yardstick for the program's sun: the true apparent place from libnova's VSOP87 theory of the
// Earth, reduced to the observer's horizon without refraction. Part of the test kit, which the
// accuracy tool in bench/ links as well.
//
// Why not libnova's own ln_get_solar_equ_coords: libnova 0.16 (Debian 12) evaluates the VSOP87
// series referred to the fixed ecliptic and equinox of J2000, adds the nutation of the date and
// hands the result on as if it were referred to the equinox of the date. The precession it leaves
// out moves the sun by 50 arcseconds a year away from 2000: 0.08 degrees in 2005, 1.4 in 2100.
// So the reduction is done here from libnova's geometric J2000 position, in the usual order:
// J2000 ecliptic to J2000 equator, precession to the mean equator of the date
// (ln_get_equ_prec2), back to the mean ecliptic of the date, nutation in longitude and aberration,
// then to the true equator. For 1992-10-13 0h TT this gives 13h13m30.748s, -7 deg 47' 01.74",
// as the full-VSOP87 worked example in Meeus' Astronomical Algorithms (25.b) does.

#include <libnova/dynamical_time.h>
#include <libnova/earth.h>
#include <libnova/ln_types.h>
#include <libnova/nutation.h>
#include <libnova/precession.h>
#include <libnova/sidereal_time.h>
#include <libnova/solar.h>
#include <libnova/transform.h>

#include <cmath>
#include <optional>

#include "sky/sun.h"

namespace tavrino::testing {

inline constexpr double kPi = 3.14159265358979323846;
inline constexpr double kRadPerDeg = kPi / 180;
inline constexpr double kJ2000 = 2451545.0;
// Mean obliquity of J2000, 23 deg 26' 21.448": the plane VSOP87's J2000 longitudes refer to.
inline constexpr double kObliquityJ2000 = 23.4392911 * kRadPerDeg;
// The constant of aberration, 20.4898" at one astronomical unit.
inline constexpr double kAberration = 20.4898 / 3600 * kRadPerDeg;

// Radians, right ascension in [0, 2 pi).
struct EquatorialPlace {
    double rightAscension = 0;
    double declination = 0;
};

inline EquatorialPlace EclipticToEquatorial(double longitude, double latitude, double obliquity) {
    double ra = std::atan2(
        std::sin(longitude) * std::cos(obliquity) - std::tan(latitude) * std::sin(obliquity),
        std::cos(longitude));
    if (ra < 0) {
        ra += 2 * kPi;
    }
    const double dec = std::asin(std::sin(latitude) * std::cos(obliquity) +
                                 std::cos(latitude) * std::sin(obliquity) * std::sin(longitude));
    return {ra, dec};
}

// The sun's apparent place at the Julian ephemeris day jde (TT), referred to the true equator
// and equinox of the date. libnova's nutation adds its own delta T to the day it is given; over
// those few minutes the nutation moves by far less than a milliarcsecond, so it is given jde as
// it is.
inline EquatorialPlace ApparentSun(double jde) {
    ln_helio_posn geometric;
    ln_get_solar_geom_coords(jde, &geometric);
    const EquatorialPlace j2000 =
        EclipticToEquatorial(geometric.L * kRadPerDeg, geometric.B * kRadPerDeg, kObliquityJ2000);

    ln_equ_posn meanJ2000{j2000.rightAscension / kRadPerDeg, j2000.declination / kRadPerDeg};
    ln_equ_posn meanOfDate;
    ln_get_equ_prec2(&meanJ2000, kJ2000, jde, &meanOfDate);

    ln_nutation nutation;
    ln_get_nutation(jde, &nutation);
    const double meanObliquity = nutation.ecliptic * kRadPerDeg;  // libnova's "ecliptic" is mean
    const double trueObliquity = (nutation.ecliptic + nutation.obliquity) * kRadPerDeg;

    const double ra = meanOfDate.ra * kRadPerDeg;
    const double dec = meanOfDate.dec * kRadPerDeg;
    double longitude =
        std::atan2(std::sin(ra) * std::cos(meanObliquity) + std::tan(dec) * std::sin(meanObliquity),
                   std::cos(ra));
    const double latitude = std::asin(std::sin(dec) * std::cos(meanObliquity) -
                                      std::cos(dec) * std::sin(meanObliquity) * std::sin(ra));
    longitude += nutation.longitude * kRadPerDeg - kAberration / geometric.R;
    return EclipticToEquatorial(longitude, latitude, trueObliquity);
}

// Greenwich apparent sidereal time at the Julian day jdUt (UT), in hours: libnova's mean sidereal
// time plus the equation of the equinoxes, nutation in longitude times the cosine of the true
// obliquity. (libnova's own apparent sidereal time takes the cosine of the nutation in obliquity
// instead, 1.4" off; and ln_get_hrz_from_equ uses the mean sidereal time, which does not belong
// with an apparent right ascension.)
inline double ApparentSiderealHours(double jdUt) {
    ln_nutation nutation;
    ln_get_nutation(jdUt, &nutation);
    const double trueObliquity = (nutation.ecliptic + nutation.obliquity) * kRadPerDeg;
    return ln_get_mean_sidereal_time(jdUt) + nutation.longitude * std::cos(trueObliquity) / 15;
}

// Everything about one moment that does not depend on the place.
struct ReferenceSky {
    EquatorialPlace sun;
    double siderealHours = 0;
};

// The moment is given as a Julian day in UT, which is what the program's time argument is. The
// sun's motion is computed in dynamical time, TT = UT + delta T (libnova's ln_get_jde, a table to
// 1992 and a parabola beyond: 64 s in 2000, 258 s in 2100), since that is the time VSOP87 runs on;
// the rotation of the Earth is taken from UT. Using UT for both would move the sun by delta T times
// its motion of about 0.04 degrees an hour: 0.003 degrees at most in 1800..2100, so the uncertain
// delta T of the coming decades does not matter here.
inline ReferenceSky ReferenceSkyAt(double jdUt) {
    return {ApparentSun(ln_get_jde(jdUt)), ApparentSiderealHours(jdUt)};
}

// The sun's direction for an observer at latitudeDeg (north positive) and longitudeDeg (east
// positive), in the program's terms: radians, azimuth from north through east. libnova counts
// azimuth from the south (0 = south, 90 = west), so 180 degrees are added. No refraction, no
// parallax (at most 8.8" for the sun). Empty where libnova gives no number.
inline std::optional<sky::SkyPoint> ReferenceAzAlt(const ReferenceSky& sky, double latitudeDeg,
                                                   double longitudeDeg) {
    ln_equ_posn sun{sky.sun.rightAscension / kRadPerDeg, sky.sun.declination / kRadPerDeg};
    ln_lnlat_posn observer{longitudeDeg, latitudeDeg};
    ln_hrz_posn horizon;
    ln_get_hrz_from_equ_sidereal_time(&sun, &observer, sky.siderealHours, &horizon);
    if (!std::isfinite(horizon.az) || !std::isfinite(horizon.alt)) {
        return std::nullopt;
    }
    sky::SkyPoint point;
    point.Azimuth = std::fmod(horizon.az + 180, 360) * kRadPerDeg;
    point.Altitude = horizon.alt * kRadPerDeg;
    return point;
}

}  // namespace tavrino::testing
