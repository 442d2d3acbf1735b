// The sky view factor against the closed forms of a level skyline, and against the sky summed
// patch by patch behind the garden's skyline (docs/garden-skyline.txt, walls included).

#include "sky/sky_view.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "sky/angles.h"
#include "support/garden_skyline.h"

namespace tavrino::sky {
namespace {

struct ViewCase {
    const char* name;
    SurfaceOrientation surface;
    double skylineDeg;  // a level skyline at this elevation
    double viewFactor;
};

TEST(SkyViewFactor, MatchesTheClosedFormsOfALevelSkyline) {
    const std::vector<ViewCase> cases = {
        // (1 + cos tilt) / 2 on the level horizon.
        {"Level", {0, 180}, 0, 1},
        {"TiltedThirty", {30, 180}, 0, 0.9330127018922193},
        {"Wall", {90, 180}, 0, 0.5},
        {"WallFacingNorthEast", {90, 45}, 0, 0.5},
        {"Overhanging", {120, 180}, 0, 0.25},
        {"FacingDown", {180, 0}, 0, 0},
        // cos^2 12 degrees for a level surface in a bowl of 12 degrees; tilted, the surface's
        // own plane hides more of the bowl's north than the bowl does.
        {"LevelInABowl", {0, 180}, 12, 0.956773},
        {"TiltedThirtyInABowl", {30, 180}, 12, 0.847135},
        {"LevelOnASummit", {0, 180}, -3, 1},
    };
    for (const ViewCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HorizonProfile skyline(c.skylineDeg);
        EXPECT_NEAR(SkyViewFactor(c.surface, &skyline), c.viewFactor, 5e-7);
        if (c.skylineDeg == 0) {
            EXPECT_NEAR(SkyViewFactor(c.surface, nullptr), c.viewFactor, 1e-12);
            EXPECT_NEAR(OpenSkyViewFactor(c.surface.tiltDeg), c.viewFactor, 1e-12);
        }
    }
}

// The view factor straight from its definition: 1 / pi times the sum, over the patches of sky
// the surface sees (above the skyline and in front of the surface), of the cosine of the patch's
// angle with the surface's normal times its solid angle. The patch the skyline cuts counts by
// the share above it.
double SummedViewFactor(const SurfaceOrientation& surface, const HorizonProfile& skyline) {
    constexpr int kAzimuthSteps = 3600;
    constexpr int kZenithSteps = 3600;  // over 0 to 180 degrees
    constexpr double dPhi = Pi2 / kAzimuthSteps;
    constexpr double dTheta = Pi / kZenithSteps;
    const double cosTilt = std::cos(surface.tiltDeg * kRadPerDeg);
    const double sinTilt = std::sin(surface.tiltDeg * kRadPerDeg);
    double sum = 0;
    for (int i = 0; i < kAzimuthSteps; ++i) {
        const double phi = (i + 0.5) * dPhi;
        const double cosToward = std::cos(phi - surface.azimuthDeg * kRadPerDeg);
        const double limit = (90 - skyline.elevationAt(phi * kDegPerRad)) * kRadPerDeg;
        for (int j = 0; j < kZenithSteps; ++j) {
            const double theta = (j + 0.5) * dTheta;
            const double share = std::clamp((limit - j * dTheta) / dTheta, 0.0, 1.0);
            if (share == 0) {
                break;
            }
            const double cosIncidence =
                cosTilt * std::cos(theta) + sinTilt * std::sin(theta) * cosToward;
            if (cosIncidence > 0) {
                sum += share * cosIncidence * std::sin(theta) * dTheta * dPhi;
            }
        }
    }
    return sum / Pi;
}

TEST(SkyViewFactor, AgreesWithTheSkySummedPatchByPatchBehindAGarden) {
    const HorizonProfile garden = testing::GardenSkyline();
    const std::vector<SurfaceOrientation> surfaces = {{0, 180},  {30, 180}, {45, 140}, {90, 142.5},
                                                      {90, 270}, {60, 330}, {120, 200}};
    for (const SurfaceOrientation& surface : surfaces) {
        SCOPED_TRACE(::testing::Message()
                     << "tilt " << surface.tiltDeg << ", azimuth " << surface.azimuthDeg);
        // The sum's patches are 0.1 by 0.05 degrees.
        EXPECT_NEAR(SkyViewFactor(surface, &garden), SummedViewFactor(surface, garden), 2e-5);
    }
}

TEST(SkyViewFactor, TurnsWithTheSkylineAndTheSurfaceTogether) {
    // A skyline with a wall, and the same turned by 247 degrees; a surface facing across the
    // wall in each. Azimuths in any sense but the skyline's would tell them apart.
    const std::vector<HorizonPoint> points = {{10, 2}, {80, 30}, {80, 5}, {200, 12}, {300, 0}};
    std::vector<HorizonPoint> turned = points;
    for (HorizonPoint& p : turned) {
        p.azimuthDeg += 247;
    }
    const HorizonProfile skyline(points);
    const HorizonProfile turnedSkyline(turned);
    for (double tilt : {20.0, 75.0, 90.0}) {
        for (double azimuth : {0.0, 80.0, 190.0}) {
            EXPECT_NEAR(SkyViewFactor({tilt, azimuth}, &skyline),
                        SkyViewFactor({tilt, azimuth + 247}, &turnedSkyline), 1e-10)
                << tilt << " " << azimuth;
        }
    }
    // Facing the wall's high side sees less sky than facing away from it.
    EXPECT_LT(SkyViewFactor({60, 70}, &skyline), SkyViewFactor({60, 250}, &skyline));
}

TEST(SkyViewFactor, IsZeroBehindAWallAllAround) {
    // A skyline at the zenith, and one said to stand beyond it.
    const HorizonProfile closed(90);
    const HorizonProfile beyond(95);
    for (const SurfaceOrientation& surface :
         std::vector<SurfaceOrientation>{{0, 0}, {45, 180}, {90, 90}}) {
        EXPECT_EQ(SkyViewFactor(surface, &closed), 0) << surface.tiltDeg;
        EXPECT_EQ(SkyViewFactor(surface, &beyond), 0) << surface.tiltDeg;
    }
}

}  // namespace
}  // namespace tavrino::sky
