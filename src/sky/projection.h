#pragma once

// The projections of the sky onto a chart's plane, and back: plain functions of degrees,
// scaled to pixels by their users (the charts, the window's readout). The kept images have
// arithmetic of their own (drawing/panorama.cpp) that stays as it is.

namespace tavrino::sky {

// A direction in the sky: azimuth in degrees, north through east, [0, 360); altitude in degrees
// above the horizon, negative below it, [-90, 90].
struct SkyDirection {
    double azimuthDeg = 0;
    double altitudeDeg = 0;
};

// A point of a projection's plane; x grows to the right and y upwards.
struct PlanePoint {
    double x = 0;
    double y = 0;
};

enum class Projection {
    // The sky unrolled as the panorama shows it: x is the azimuth in turns (0 at north, 1 at
    // north again after a whole turn through east), y the altitude in turns (0 on the horizon,
    // 0.25 at the zenith), so that a degree is as long across as upwards.
    Panorama,
    // The sky seen from above, equidistant: the zenith at the centre, the distance from it the
    // zenith angle in right angles (the horizon on the unit circle, the nadir at 2), north up
    // (+y), east right (+x).
    Polar,
    // The same, stereographic: the distance from the centre tan(zenith angle / 2), so that the
    // horizon again lies on the unit circle and the sky near it is widened; angles between
    // directions are kept. The nadir lies at infinity: below the horizon the plane grows fast.
    Stereographic,
};

// Where a direction lands on the plane of a projection.
PlanePoint ToPlane(Projection projection, SkyDirection direction);

// The direction a point of the plane stands for: the inverse of ToPlane. On the round
// projections the azimuth is in [0, 360) (0 at the centre, where every azimuth meets); on the
// panorama it is x in degrees as it is (1 is 360), so that both edges of a picture read back.
SkyDirection FromPlane(Projection projection, PlanePoint point);

}  // namespace tavrino::sky
