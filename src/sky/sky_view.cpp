#include "sky/sky_view.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "sky/angles.h"

namespace tavrino::sky {
namespace {

// Five-point Gauss-Legendre nodes and weights on [-1, 1]: exact for polynomials up to degree 9,
// far beyond what a smooth piece of a degree or less needs.
constexpr std::array<double, 5> kNodes = {-0.9061798459386640, -0.5384693101056831, 0,
                                          0.5384693101056831, 0.9061798459386640};
constexpr std::array<double, 5> kWeights = {0.2369268850561891, 0.4786286704993665,
                                            0.5688888888888889, 0.4786286704993665,
                                            0.2369268850561891};
// The widest piece of azimuth taken at once, degrees. Within it the skyline crosses the
// surface's plane at most once for any skyline that is not itself wound about that plane.
constexpr double kPieceDeg = 1;

// One straight run of a skyline: from fromElevationDeg at fromDeg to toElevationDeg spanDeg
// further east (degrees).
struct SkylineRun {
    double fromDeg = 0;
    double spanDeg = 0;
    double fromElevationDeg = 0;
    double toElevationDeg = 0;

    double elevationAt(double azimuthDeg) const {
        return fromElevationDeg +
               (toElevationDeg - fromElevationDeg) * ((azimuthDeg - fromDeg) / spanDeg);
    }
};

// The runs between the skyline's points, walking east from the first across north back to it.
// Two points at one azimuth (a wall's side) bound no run: the run before ends at the first and
// the one after begins at the second, as the skyline's own interpolation has it.
std::vector<SkylineRun> Runs(const HorizonProfile* skyline) {
    if (skyline == nullptr) {
        return {{0, 360, 0, 0}};
    }
    const std::vector<HorizonPoint>& points = skyline->points();
    std::vector<SkylineRun> runs;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const HorizonPoint& from = points[i];
        const bool last = i + 1 == points.size();
        const HorizonPoint& to = last ? points.front() : points[i + 1];
        const double span = to.azimuthDeg - from.azimuthDeg + (last ? 360 : 0);
        if (span > 0) {
            runs.push_back({from.azimuthDeg, span, from.elevationDeg, to.elevationDeg});
        }
    }
    return runs;
}

// The surface's part of the integrand at one azimuth.
class ViewIntegrand {
public:
    explicit ViewIntegrand(const SurfaceOrientation& surface)
        : cosTilt_(std::cos(surface.tiltDeg * kRadPerDeg)),
          sinTilt_(std::sin(surface.tiltDeg * kRadPerDeg)),
          azimuthDeg_(surface.azimuthDeg) {}

    // The elevation of the surface's plane at an azimuth, atan(-tan tilt cos(phi - azimuth)),
    // degrees in [-90, 90]. Written with atan2 so that a wall (tan tilt infinite) gives its
    // +-90 degrees, not NaN.
    double planeElevationDeg(double azimuthDeg) const {
        const double rise = -sinTilt_ * cosTowards(azimuthDeg);
        return std::atan2(cosTilt_ < 0 ? -rise : rise, std::abs(cosTilt_)) * kDegPerRad;
    }

    // G(theta high) - G(theta low) at an azimuth with the skyline at skylineDeg.
    double at(double azimuthDeg, double skylineDeg) const {
        const double cosToward = cosTowards(azimuthDeg);
        const double plane = planeElevationDeg(azimuthDeg);
        // Zenith distances in degrees of the band of sky the surface sees.
        double fromDeg = 0;
        double toDeg = 90 - std::max(skylineDeg, plane);
        if (cosTilt_ < 0) {
            // Facing down: the sky in front of the plane lies below its trace.
            fromDeg = 90 - plane;
            toDeg = 90 - skylineDeg;
        }
        fromDeg = std::max(fromDeg, 0.0);
        if (!(toDeg > fromDeg)) {
            return 0;
        }
        return g(toDeg * kRadPerDeg, cosToward) - g(fromDeg * kRadPerDeg, cosToward);
    }

private:
    double cosTowards(double azimuthDeg) const {
        return std::cos((azimuthDeg - azimuthDeg_) * kRadPerDeg);
    }
    double g(double theta, double cosToward) const {
        const double s = std::sin(theta);
        const double c = std::cos(theta);
        return cosTilt_ * s * s + sinTilt_ * cosToward * (theta - s * c);
    }

    double cosTilt_;
    double sinTilt_;
    double azimuthDeg_;
};

// The integral over [fromDeg, toDeg] of one run, in degrees of azimuth, on a smooth piece.
double Smooth(const ViewIntegrand& f, const SkylineRun& run, double fromDeg, double toDeg) {
    const double middle = (fromDeg + toDeg) / 2;
    const double half = (toDeg - fromDeg) / 2;
    double sum = 0;
    for (std::size_t k = 0; k < kNodes.size(); ++k) {
        const double azimuth = middle + half * kNodes[k];
        sum += kWeights[k] * f.at(azimuth, run.elevationAt(azimuth));
    }
    return sum * half;
}

// Where between fromDeg and toDeg the skyline crosses the surface's plane, the two differences
// there being of opposite signs: found by halving, to a hair of the piece.
double Crossing(const ViewIntegrand& f, const SkylineRun& run, double fromDeg, double toDeg) {
    auto above = [&](double azimuth) {
        return run.elevationAt(azimuth) > f.planeElevationDeg(azimuth);
    };
    const bool fromAbove = above(fromDeg);
    for (int i = 0; i < 52; ++i) {
        const double middle = (fromDeg + toDeg) / 2;
        (above(middle) == fromAbove ? fromDeg : toDeg) = middle;
    }
    return (fromDeg + toDeg) / 2;
}

// The integral over one run in degrees of azimuth, piece by piece, each piece split where the
// skyline crosses the surface's plane: there the integrand has a kink.
double AlongRun(const ViewIntegrand& f, const SkylineRun& run) {
    const int pieces = std::max(1, static_cast<int>(std::ceil(run.spanDeg / kPieceDeg)));
    double sum = 0;
    for (int i = 0; i < pieces; ++i) {
        const double from = run.fromDeg + run.spanDeg * i / pieces;
        const double to = run.fromDeg + run.spanDeg * (i + 1) / pieces;
        const double differenceFrom = run.elevationAt(from) - f.planeElevationDeg(from);
        const double differenceTo = run.elevationAt(to) - f.planeElevationDeg(to);
        if (differenceFrom * differenceTo < 0) {
            const double crossing = Crossing(f, run, from, to);
            sum += Smooth(f, run, from, crossing) + Smooth(f, run, crossing, to);
        } else {
            sum += Smooth(f, run, from, to);
        }
    }
    return sum;
}

}  // namespace

double SkyViewFactor(const SurfaceOrientation& surface, const HorizonProfile* skyline) {
    const ViewIntegrand f(surface);
    double sumDeg = 0;
    for (const SkylineRun& run : Runs(skyline)) {
        sumDeg += AlongRun(f, run);
    }
    return sumDeg * kRadPerDeg / Pi2;
}

double OpenSkyViewFactor(double tiltDeg) {
    return (1 + std::cos(tiltDeg * kRadPerDeg)) / 2;
}

}  // namespace tavrino::sky
