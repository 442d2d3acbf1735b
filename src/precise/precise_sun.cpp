#include "precise/precise_sun.h"

#include <erfa.h>
#include <erfam.h>

#include <cmath>

#include "sky/angles.h"

namespace tavrino::precise {

using sky::kRadPerDeg;

PreciseSun::PreciseSun(double latitudeDeg, double longitudeDeg)
    : longitudeRad_(longitudeDeg * kRadPerDeg),
      sinLatitude_(std::sin(latitudeDeg * kRadPerDeg)),
      cosLatitude_(std::cos(latitudeDeg * kRadPerDeg)) {
    // The place on the WGS84 ellipsoid, at the prime meridian: its distance from the axis and
    // its height above the equator's plane.
    double xyz[3];
    eraGd2gc(ERFA_WGS84, 0, latitudeDeg * kRadPerDeg, 0, xyz);
    meridianAu_ = xyz[0] / ERFA_DAU;
    northAu_ = xyz[2] / ERFA_DAU;
}

sky::SkyPoint PreciseSun::At(double daysUt) {
    return TopocentricAzAlt(table_.At(daysUt), daysUt, longitudeRad_, sinLatitude_, cosLatitude_,
                            meridianAu_, northAu_);
}

sky::SkyPoint TopocentricAzAlt(const CirsVector& sun, double daysUt, double longitudeRad,
                               double sinLatitude, double cosLatitude, double meridianAu,
                               double northAu) {
    // The place's meridian stands at the Earth rotation angle plus its longitude east of the
    // Celestial Intermediate Origin; turn the sun into the meridian's frame: x towards the
    // meridian, y towards the east, z towards the north pole, and take off the place.
    const double theta = eraEra00(ERFA_DJ00, daysUt) + longitudeRad;
    const double c = std::cos(theta);
    const double s = std::sin(theta);
    const double x = sun.x * c + sun.y * s - meridianAu;
    const double east = -sun.x * s + sun.y * c;
    const double z = sun.z - northAu;

    const double north = -sinLatitude * x + cosLatitude * z;
    const double up = cosLatitude * x + sinLatitude * z;
    sky::SkyPoint point;
    double azimuth = std::atan2(east, north);
    if (azimuth < 0) {
        azimuth += sky::Pi2;
        if (azimuth >= sky::Pi2) {
            azimuth = 0;
        }
    }
    point.Azimuth = azimuth;
    point.Altitude = std::atan2(up, std::hypot(east, north));
    return point;
}

}  // namespace tavrino::precise
