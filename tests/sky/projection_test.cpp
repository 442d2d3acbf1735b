#include "sky/projection.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

namespace tavrino::sky {
namespace {

// The difference of two azimuths, the short way round, in degrees.
double AzimuthGap(double a, double b) {
    const double d = std::fmod(std::fabs(a - b), 360.0);
    return std::min(d, 360 - d);
}

struct PointCase {
    const char* name;
    Projection projection;
    SkyDirection direction;
    PlanePoint expected;
};

class ToPlaneTest : public ::testing::TestWithParam<PointCase> {};

// Known points: north up, east right on the round projections, the horizon on the unit circle.
TEST_P(ToPlaneTest, LandsWhereTheProjectionPutsIt) {
    const PointCase& c = GetParam();
    const PlanePoint p = ToPlane(c.projection, c.direction);
    EXPECT_NEAR(p.x, c.expected.x, 1e-12);
    EXPECT_NEAR(p.y, c.expected.y, 1e-12);
}

const double kHalfRoot2 = std::sqrt(0.5);
const double kTan30 = std::tan(3.141592653589793 / 6);  // stereographic radius at 30 degrees
const PointCase kPoints[] = {
    {"PanoramaSouthHorizon", Projection::Panorama, {180, 0}, {0.5, 0}},
    {"PanoramaZenith", Projection::Panorama, {0, 90}, {0, 0.25}},
    {"PanoramaNadirAtEast", Projection::Panorama, {90, -90}, {0.25, -0.25}},
    {"PolarZenith", Projection::Polar, {123, 90}, {0, 0}},
    {"PolarNorthHorizon", Projection::Polar, {0, 0}, {0, 1}},
    {"PolarEastHorizon", Projection::Polar, {90, 0}, {1, 0}},
    {"PolarSouthAt45", Projection::Polar, {180, 45}, {0, -0.5}},
    {"PolarWestNadir", Projection::Polar, {270, -90}, {-2, 0}},
    {"PolarNorthEastAt30", Projection::Polar, {45, 30}, {kHalfRoot2 * 2 / 3, kHalfRoot2 * 2 / 3}},
    {"StereographicZenith", Projection::Stereographic, {0, 90}, {0, 0}},
    {"StereographicWestHorizon", Projection::Stereographic, {270, 0}, {-1, 0}},
    {"StereographicSouthAt30", Projection::Stereographic, {180, 30}, {0, -kTan30}},
};
INSTANTIATE_TEST_SUITE_P(Table, ToPlaneTest, ::testing::ValuesIn(kPoints),
                         [](const auto& info) { return std::string(info.param.name); });

class RoundTripTest : public ::testing::TestWithParam<Projection> {};

// Every direction of the visible sky, every half degree of azimuth and altitude (and below the
// horizon too, where the charts draw it), comes back within 0.01 degrees; at the zenith of the
// round projections every azimuth meets, so only the altitude is asked there.
TEST_P(RoundTripTest, ForwardThenBackWithinAHundredthOfADegree) {
    const Projection projection = GetParam();
    double worst = 0;
    for (int alt2 = -178; alt2 <= 180; ++alt2) {
        for (int az2 = 0; az2 < 720; ++az2) {
            const SkyDirection d{az2 / 2.0, alt2 / 2.0};
            const SkyDirection back = FromPlane(projection, ToPlane(projection, d));
            const double gap = std::fabs(back.altitudeDeg - d.altitudeDeg);
            worst = std::max(worst, gap);
            if (alt2 < 180) {
                worst = std::max(worst, AzimuthGap(back.azimuthDeg, d.azimuthDeg) *
                                            std::cos(d.altitudeDeg * 3.141592653589793 / 180));
                ASSERT_GE(back.azimuthDeg, 0);
                ASSERT_LT(back.azimuthDeg, projection == Projection::Panorama ? 360.5 : 360);
            }
        }
    }
    EXPECT_LT(worst, 0.01);
    EXPECT_LT(worst, 1e-9) << "in fact to rounding";
}

std::string ProjectionName(const ::testing::TestParamInfo<Projection>& info) {
    switch (info.param) {
        case Projection::Panorama:
            return "Panorama";
        case Projection::Polar:
            return "Polar";
        case Projection::Stereographic:
            return "Stereographic";
    }
    return "Unknown";
}

INSTANTIATE_TEST_SUITE_P(Each, RoundTripTest,
                         ::testing::Values(Projection::Panorama, Projection::Polar,
                                           Projection::Stereographic),
                         ProjectionName);

}  // namespace
}  // namespace tavrino::sky
