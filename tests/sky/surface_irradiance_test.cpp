// The angle of incidence and the light on a tilted surface, against pvlib's published test
// values.

#include "sky/surface_irradiance.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace tavrino::sky {
namespace {

struct IncidenceCase {
    const char* name;
    SurfaceOrientation surface;
    double zenithDeg, azimuthDeg;
    double incidenceDeg, cosIncidence;
};

TEST(IncidenceAngleDeg, ReproducesThePublishedValues) {
    // pvlib's aoi test table.
    const std::vector<IncidenceCase> cases = {
        {"LevelSunInTheZenith", {0, 0}, 0, 0, 0, 1},
        {"SunInTheNormal", {30, 180}, 30, 180, 0, 1},
        {"SunOppositeTheNormal", {30, 180}, 150, 0, 180, -1},
        {"NorthWallSunInTheNorthEast", {90, 0}, 30, 60, 75.5224878, 0.25},
        {"NorthWallSunBehind", {90, 0}, 30, 170, 119.4987042, -0.4924038},
    };
    for (const IncidenceCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_NEAR(IncidenceAngleDeg(c.surface, c.zenithDeg, c.azimuthDeg), c.incidenceDeg, 1e-7);
        EXPECT_NEAR(CosIncidence(c.surface, c.zenithDeg, c.azimuthDeg), c.cosIncidence, 1e-7);
    }
}

TEST(IncidenceAngleDeg, IsTheZenithDistanceOnALevelSurfaceAndTurnsWithTheAzimuth) {
    for (double zenith : {0.0, 10.0, 45.0, 89.0}) {
        for (double azimuth : {0.0, 90.0, 200.0, 359.0}) {
            EXPECT_NEAR(IncidenceAngleDeg({0, 123}, zenith, azimuth), zenith, 1e-12);
            // Sun and surface turned together by 290 degrees westwards keep their angle, across
            // north.
            EXPECT_NEAR(IncidenceAngleDeg({35, 250}, zenith, azimuth),
                        IncidenceAngleDeg({35, -40}, zenith, azimuth - 290), 1e-9);
        }
    }
}

TEST(BeamOnSurface, TakesTheBeamFromTheFrontOnly) {
    EXPECT_DOUBLE_EQ(BeamOnSurface(800, 0.25), 200);
    EXPECT_EQ(BeamOnSurface(800, -0.4924038), 0);
    EXPECT_EQ(BeamOnSurface(800, 0), 0);
}

TEST(GroundReflectedOnSurface, ReproducesThePublishedValues) {
    // pvlib's ground diffuse tests: tilt 40 degrees, 900 W/m^2, albedo 0.25; tilt 45 degrees,
    // 1000 W/m^2, albedo 0.2.
    EXPECT_NEAR(GroundReflectedOnSurface(900, 0.25, 40), 26.32000014911496, 1e-11);
    EXPECT_NEAR(GroundReflectedOnSurface(1000, 0.2, 45), 0.2 * 0.5 * (1 - std::sqrt(2) / 2) * 1000,
                1e-11);
    // A level surface sees no ground; one facing down sees nothing else.
    EXPECT_EQ(GroundReflectedOnSurface(1000, 0.2, 0), 0);
    EXPECT_NEAR(GroundReflectedOnSurface(1000, 0.2, 180), 200, 1e-12);
    EXPECT_DOUBLE_EQ(SkyDiffuseOnSurface(100, 0.75), 75);
}

}  // namespace
}  // namespace tavrino::sky
