#pragma once

// A planetarium landscape as a skyline: its landscape.ini, its folder or its .zip, read into the
// profile the sun is seen over, the picture of it on the sky for a chart's backdrop, and the place
// the landscape names.
//
// Types: polygonal (a point list, landscape_points.h), spherical and fisheye (one texture,
// landscape_textures.h) and old_style (a ring of side textures, landscape_old_style.h). Azimuths
// run from north through east. Where the ini names a polygonal_horizon_list, that list is the
// skyline, as it is the planetarium's own horizon for rising and setting; otherwise the textures
// are traced by their alpha (TraceByAlpha) as the planetarium draws them: a pixel is ground when
// its alpha is at least half, what a texture does not cover is sky above it and ground below it.
// An old_style landscape not marked calibrated, which the planetarium takes as a level horizon
// for its own rise and set times, is still traced as drawn, since that is the skyline its user
// sees.

#include <optional>

#include <QString>

#include "site/landscape_files.h"
#include "site/surround.h"
#include "sky/horizon_profile.h"

namespace tavrino::site {

struct Landscape {
    // The skyline; none when refused. A traced skyline has a point every 0.25 degrees of
    // azimuth, no lower than kMinSkylineElevationDeg: a landscape that shows no ground in some
    // direction does not let the sun in from below the horizon.
    std::optional<sky::HorizonProfile> profile;
    // The textures on the sky, for the backdrop; none for a polygonal landscape.
    std::optional<Surround> surround;
    // "landscape Garden (spherical) in garden.zip", and the [location] section's latitude and
    // longitude when it names them (for a landscape on Earth: one whose planet is not Earth names
    // no place of ours).
    SkylineOrigin origin;
    // "FILE:LINE: why", or "FILE:LINE: KEY: why" for a key of the ini; "FILE: why" where no line
    // applies. A zip's files are named "garden.zip/garden/landscape.ini".
    QString error;
    bool ok() const { return profile.has_value(); }
};

// Reads the landscape at path: a folder holding landscape.ini, a zip (by its content), or the
// ini itself (a regular file or a pipe), whose folder holds the files it names. Every file is
// opened by the bytes of its name and read within its bound: the ini kMaxLandscapeIniBytes, a
// point list kMaxSkylineFileBytes, a texture kMaxTextureFileBytes and kMaxTexturePixels.
Landscape ReadLandscape(const QString& path);

// The same, with the files wherever they are (a folder, a zip's folder, memory).
Landscape ReadLandscapeFiles(const LandscapeFiles& files);

}  // namespace tavrino::site
