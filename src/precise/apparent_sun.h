#pragma once

// The sun's apparent geocentric place from the IAU's SOFA routines (ERFA): the part of the
// precise sun that does not depend on the place, computed once a day and interpolated between.

#include <vector>

namespace tavrino::precise {

// A geocentric vector in astronomical units, referred to the Celestial Intermediate Reference
// System of its date: the true equator, with the Celestial Intermediate Origin on it, the axes
// the Earth rotation angle turns the Earth's meridians against.
struct CirsVector {
    double x = 0, y = 0, z = 0;
};

// The sun's apparent geocentric place at a moment given in days since 2000-01-01 12:00 UT (a
// Gregorian instant; UT1 taken as UTC): the Earth's heliocentric and barycentric position and
// velocity from eraEpv00 at TT = UT + Delta T, the light time (the sun as it was 8.3 minutes
// before), the annual aberration (eraAb), and precession-nutation IAU 2000B with the frame bias
// (eraC2i00b: 1 milliarcsecond from the full IAU 2006/2000A). Its length is the distance.
CirsVector ApparentSunCirs(double daysUt);

// ApparentSunCirs computed every kNodeDays and interpolated with a cubic through the four
// nodes around the moment: the sun's apparent place changes so smoothly that the interpolation
// adds less than 0.00001 degrees (see tests/precise), at a small part of the cost. Nodes are
// kept while the moments asked for stay near each other, as along a path or within a day.
class ApparentSunTable {
public:
    static constexpr double kNodeDays = 1;

    CirsVector At(double daysUt);

private:
    const CirsVector& node(long long index);

    std::vector<CirsVector> nodes_;  // nodes first_, first_ + 1, ...
    long long first_ = 0;
};

}  // namespace tavrino::precise
