#pragma once

// The point list of a planetarium landscape (polygonal_horizon_list): the skyline of a polygonal
// landscape, and of any other whose ini names one, since that is the line the planetarium itself
// takes for its horizon. One point a line, azimuth then altitude, in the units and the sense of
// polygonal_horizon_list_mode, the azimuths turned east by polygonal_angle_rotatez.

#include <optional>

#include <QString>

#include "site/horizon_formats.h"
#include "site/landscape_files.h"
#include "site/landscape_ini.h"
#include "sky/horizon_profile.h"

namespace tavrino::site {

// The columns of a mode, any case: azDeg_altDeg (the default), azDeg_zDeg, azRad_altRad,
// azRad_zRad, azGrad_altGrad or azGrad_zGrad, z being the distance from the zenith; the azimuths
// turned east by turnDeg. None for another mode.
std::optional<PointColumns> LandscapePointColumns(const QString& mode, double turnDeg);

// The skyline of the list the [landscape] section names in polygonal_horizon_list, read through
// files (up to kMaxSkylineFileBytes, at most kMaxSkylinePoints points, elevations within the
// bounds of a skyline file). None when the section names no list. On an error, none and the
// message in error: the ini's "FILE:LINE: KEY: why" for a key, the list's "FILE:LINE: why" for
// its content.
std::optional<sky::HorizonProfile> ReadLandscapePoints(IniKeys& keys, const LandscapeFiles& files,
                                                       QString& error);

}  // namespace tavrino::site
