#pragma once

// A picture of what surrounds the observer, placed on the sky: a photo or a planetarium
// landscape's texture after its reader has put it into azimuth and altitude. The skyline is
// traced from it, and the chart draws it behind the paths.

#include <optional>
#include <span>

#include <QImage>
#include <QString>

#include "site/picture_skyline.h"
#include "sky/horizon_profile.h"

namespace tavrino::site {

// How the pixels of a surround tell ground from sky.
enum class GroundBy {
    Alpha,   // a pixel is ground when its alpha is at least half (a landscape, a cut-out photo)
    Colour,  // told by colour and brightness (a photo as a camera took it)
};

// The picture and where it stands: column x is centred on azimuth leftAzimuthDeg + (x + 0.5) *
// degreesPerColumn (degrees from north through east, any value, taken modulo 360), row y on
// altitude topAltitudeDeg - (y + 0.5) * degreesPerRow. A full sphere is 360 degrees wide and 180
// high; a strip around the horizon covers less, and what it does not cover counts as sky above it
// and ground below it.
struct Surround {
    QImage image;  // Format_ARGB32 or Format_RGB32
    double leftAzimuthDeg = 0;
    double degreesPerColumn = 0;  // > 0
    double topAltitudeDeg = 90;
    double degreesPerRow = 0;  // > 0
    GroundBy groundBy = GroundBy::Alpha;
};

// The azimuth and altitude, degrees, of a point of the image in pixel units (x, y from its top
// left corner; the centre of pixel (0, 0) is (0.5, 0.5)).
double AzimuthAt(const Surround& s, double x);
double AltitudeAt(const Surround& s, double y);

// The skyline of a surround whose ground is told by alpha: at each azimuth the altitude of the top
// edge of the highest ground pixel (the lowest altitude the picture covers where a column holds
// none). A point every 0.25 degrees of azimuth, or at every column where the picture is coarser,
// each the highest of the columns it stands for; a picture narrower than 360 degrees has its
// points over what it covers, and the profile joins its ends across the gap.
sky::HorizonProfile TraceByAlpha(const Surround& surround);

// The skyline from the ground's top in each column, found by any means: groundTop[x] is the row
// (from the top, in pixels) of the top edge of the highest ground pixel of column x, the
// picture's height where the column holds none. Its points are spaced and chosen as
// TraceByAlpha's; groundTop holds one row for each column of the picture.
sky::HorizonProfile SkylineFromColumns(const Surround& surround, std::span<const int> groundTop);

}  // namespace tavrino::site
