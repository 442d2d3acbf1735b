#pragma once

// The two images a sun path is drawn on, and the two operations that draw on them. Each shows
// the whole sky around the observer: azimuth across the width with north at both edges and south
// in the middle, altitude up and down from a grey horizon line across the middle, +90 degrees on
// the top edge and -90 degrees on the bottom edge.

#include <cstdint>

#include "platform/surface.h"
#include "sky/sun.h"

namespace tavrino::drawing {

class Panorama {
public:
    Panorama();

    // Width in pixels of the full-size image, set before each ClearImages (600 to 6000 from the
    // New image command; unchecked from the settings file).
    std::int16_t ImgWidth = 0;

    // The full-size image that is saved: ImgWidth wide and ImgWidth / 2 high, rounded down for an
    // odd width. Empty until the first ClearImages.
    platform::Surface Picture1;
    // The reduced copy shown in the window: always 600 x 300.
    platform::Surface Picture2;

    // Sizes Picture1 to ImgWidth, then clears both images to black with a solid white fill for
    // the discs and draws the grey horizon across each at half its height (row ScaleHeight / 2,
    // rounded down when the height is odd, which is the middle row). Every disc drawn before is
    // gone. False when Picture1 cannot be made at that width (below 2, or too large to hold):
    // Picture1 is then empty and draws nothing, Picture2 is cleared all the same, and the caller
    // tells the user.
    bool ClearImages();

    // Draws one sun position as a white disc on both images: centre x = k * Azimuth and
    // y = ScaleHeight / 2 - k * Altitude with k = ScaleWidth / Pi2 pixels per radian; radius
    // Int(ImgWidth / 360 / 4) + 1 on Picture1, the sun's true size, and 3 on Picture2. Sizes and
    // ImgWidth are read afresh on every call, so a clearing at another width between two calls
    // takes effect at once. A disc at the left or right edge is cut off there, not wrapped.
    void PlotSun(const sky::SkyPoint& point);
};

}  // namespace tavrino::drawing
