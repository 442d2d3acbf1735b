#pragma once

// A panorama taken with the camera tilted, made level: the skyline is the altitude of the ground
// above the true horizon, so a photo whose horizon runs up and down across it is resampled onto
// level azimuth and altitude before it is traced or drawn.

#include <optional>

#include "site/surround.h"

namespace tavrino::site {

// The tilt of a camera, as a Photo Sphere's pose gives it (photo_metadata.h): first turned by
// its heading (not here: it only shifts the azimuths), then pitched, its centre pitchDeg above
// the horizon, then rolled about its own forward direction, so that the horizon turns
// counter-clockwise in the image as rollDeg grows.
struct CameraTilt {
    double pitchDeg = 0;
    double rollDeg = 0;
};

// The camera's view, level: camera is a surround in the camera's own frame (the azimuth of its
// columns counted from the direction it faced, the altitude of its rows from its own horizon);
// the result has the same columns and the same degrees per pixel in the level frame, azimuths
// still counted from the direction the camera faced. A whole sphere stays whole; a strip keeps
// the band of altitude its image covers at every one of its azimuths. Pixels are sampled
// bilinearly, alpha too. None when the tilt leaves no such band a row high.
std::optional<Surround> Levelled(const Surround& camera, const CameraTilt& tilt);

}  // namespace tavrino::site
