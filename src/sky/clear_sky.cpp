#include "sky/clear_sky.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "sky/angles.h"

namespace tavrino::sky {

double RelativeAirMass(double apparentZenithDeg) {
    if (!(apparentZenithDeg <= 90)) {
        return std::numeric_limits<double>::quiet_NaN();
    }
    return 1 / (std::cos(apparentZenithDeg * kRadPerDeg) +
                0.50572 * std::pow(6.07995 + (90 - apparentZenithDeg), -1.6364));
}

double PressureAtHeight(double heightMetres) {
    return 100 * std::pow((44331.514 - heightMetres) / 11880.516, 1 / 0.1902632);
}

double AbsoluteAirMass(double relativeAirMass, double pressurePa) {
    // The standard pressure at sea level, Pa.
    constexpr double kSeaLevelPa = 101325;
    return relativeAirMass * pressurePa / kSeaLevelPa;
}

double ExtraterrestrialIrradiance(double dayOfYear) {
    const double b = Pi2 * (dayOfYear - 1) / 365;
    return kSolarConstant * (1.00011 + 0.034221 * std::cos(b) + 0.00128 * std::sin(b) +
                             0.000719 * std::cos(2 * b) + 0.000077 * std::sin(2 * b));
}

Irradiance IneichenPerez(double apparentZenithDeg, double absoluteAirMass, double linkeTurbidity,
                         double heightMetres, double extraterrestrial,
                         PerezEnhancement enhancement) {
    // Compared in degrees: the cosine of 90 degrees in radians is 6e-17, not 0, and would leave
    // a beam of a watt or so along the horizon.
    if (!(apparentZenithDeg < 90) || std::isnan(absoluteAirMass)) {
        return {};
    }
    const double cosZenith = std::cos(apparentZenithDeg * kRadPerDeg);
    const double h = heightMetres;
    const double tl = linkeTurbidity;
    const double am = absoluteAirMass;
    const double fh1 = std::exp(-h / 8000);
    const double fh2 = std::exp(-h / 1250);
    const double cg1 = 5.09e-5 * h + 0.868;
    const double cg2 = 3.92e-5 * h + 0.0387;

    double transmitted = std::exp(-cg2 * am * (fh1 + fh2 * (tl - 1)));
    if (enhancement == PerezEnhancement::On) {
        transmitted *= std::exp(0.01 * std::pow(am, 1.8));
    }
    const double global = cg1 * extraterrestrial * cosZenith * std::max(transmitted, 0.0);

    // The beam from the turbidity alone, and the beam the global light leaves room for: the
    // lower wins, which keeps the diffuse light from going negative in clean, high air.
    const double b = 0.664 + 0.163 / fh1;
    const double beamFromTurbidity =
        extraterrestrial * std::max(b * std::exp(-0.09 * am * (tl - 1)), 0.0);
    const double beamShare = 1 - (0.1 - 0.2 * std::exp(-tl)) / (0.1 + 0.882 / fh1);
    const double beamFromGlobal = global * std::max(beamShare / cosZenith, 0.0);
    const double direct = std::min(beamFromTurbidity, beamFromGlobal);

    return {global, direct, global - direct * cosZenith};
}

Irradiance ClearSky(double apparentZenithDeg, double dayOfYear, double heightMetres,
                    double linkeTurbidity) {
    if (!(apparentZenithDeg < 90)) {
        return {};
    }
    const double airMass =
        AbsoluteAirMass(RelativeAirMass(apparentZenithDeg), PressureAtHeight(heightMetres));
    return IneichenPerez(apparentZenithDeg, airMass, linkeTurbidity, heightMetres,
                         ExtraterrestrialIrradiance(dayOfYear));
}

}  // namespace tavrino::sky
