#include "sky/horizon_profile.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "sky/angles.h"

namespace tavrino::sky {

HorizonProfile::HorizonProfile(double elevationDeg) : points_{{0, elevationDeg}} {}

HorizonProfile::HorizonProfile(std::vector<HorizonPoint> points) : points_(std::move(points)) {
    if (points_.empty()) {
        points_.push_back({0, 0});
    }
    for (HorizonPoint& p : points_) {
        p.azimuthDeg = Wrap360(p.azimuthDeg);
    }
    // Stable: the points of one azimuth keep the order given, which orders a wall's two sides.
    std::stable_sort(
        points_.begin(), points_.end(),
        [](const HorizonPoint& a, const HorizonPoint& b) { return a.azimuthDeg < b.azimuthDeg; });
}

double HorizonProfile::elevationAt(double azimuthDeg) const {
    const std::size_t n = points_.size();
    if (n == 1) {
        return points_[0].elevationDeg;
    }
    const double x = Wrap360(azimuthDeg);
    // next: the first point east of x; before: the last point at x or west of it.
    const auto next =
        std::upper_bound(points_.begin(), points_.end(), x,
                         [](double a, const HorizonPoint& p) { return a < p.azimuthDeg; });
    const std::size_t j = static_cast<std::size_t>(next - points_.begin());
    const std::size_t i = j == 0 ? n - 1 : j - 1;
    if (points_[i].azimuthDeg == x) {
        double highest = points_[i].elevationDeg;
        for (std::size_t k = i; k > 0 && points_[k - 1].azimuthDeg == x; --k) {
            highest = std::max(highest, points_[k - 1].elevationDeg);
        }
        return highest;
    }
    const HorizonPoint& a = points_[i];
    const HorizonPoint& b = points_[j % n];
    // Across north the azimuths run on past 360.
    const double from = j == 0 ? a.azimuthDeg - 360 : a.azimuthDeg;
    const double to = j == n ? b.azimuthDeg + 360 : b.azimuthDeg;
    if (!(to > from)) {
        return b.elevationDeg;  // every point at one azimuth: the circle from it back to it
    }
    const double f = (x - from) / (to - from);
    return a.elevationDeg + f * (b.elevationDeg - a.elevationDeg);
}

double BennettRefractionDeg(double apparentAltitudeDeg) {
    const double h = std::max(apparentAltitudeDeg, -1.0);
    return 1.0 / 60 / std::tan((h + 7.31 / (h + 4.4)) * kRadPerDeg);
}

double InViewAltitudeDeg(double skylineElevationDeg) {
    return skylineElevationDeg - kSunSemiDiameterDeg - BennettRefractionDeg(skylineElevationDeg);
}

bool SunInView(const HorizonProfile& profile, const SkyPoint& sun) {
    const double skyline = profile.elevationAt(sun.Azimuth * kDegPerRad);
    return sun.Altitude * kDegPerRad > InViewAltitudeDeg(skyline);
}

double HorizonDipDeg(double heightMetres) {
    return heightMetres > 0 ? 1.76 / 60 * std::sqrt(heightMetres) : 0;
}

}  // namespace tavrino::sky
