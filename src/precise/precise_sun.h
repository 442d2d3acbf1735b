#pragma once

// tavrino-path's --precise sun: the IAU's standard astronomy (ERFA) in place of the almanac's
// short formulas, for one place.

#include "precise/apparent_sun.h"
#include "sky/sun.h"

namespace tavrino::precise {

// The sun as seen from a place on the WGS84 ellipsoid at sea level, at latitudeDeg (geodetic,
// north positive) and longitudeDeg (east positive), in degrees converted with an exact pi / 180.
class PreciseSun {
public:
    PreciseSun(double latitudeDeg, double longitudeDeg);

    // The geometric (airless) azimuth and altitude of the sun's centre, in the program's terms
    // (radians, azimuth from north through east in [0, 2 pi)), at a moment in days since
    // 2000-01-01 12:00 UT (Gregorian; UT1 taken as UTC). The apparent geocentric place comes
    // from ApparentSunTable; the Earth rotation angle (eraEra00) turns it to the place, and the
    // place's own position on the ellipsoid is taken off (the sun's diurnal parallax, up to
    // 8.8"). Left out, all below 0.5": polar motion and the diurnal aberration.
    sky::SkyPoint At(double daysUt);

private:
    ApparentSunTable table_;
    double longitudeRad_;
    double sinLatitude_;
    double cosLatitude_;
    // The place's geocentric position in au, in the frame of its meridian: towards the meridian
    // in the equator's plane, and towards the north pole.
    double meridianAu_;
    double northAu_;
};

// The same reduction from a given apparent place, without the table: the horizon of a place
// for an apparent geocentric vector at a moment.
sky::SkyPoint TopocentricAzAlt(const CirsVector& sun, double daysUt, double longitudeRad,
                               double sinLatitude, double cosLatitude, double meridianAu,
                               double northAu);

}  // namespace tavrino::precise
