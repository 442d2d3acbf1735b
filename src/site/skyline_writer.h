#pragma once

// A skyline written back in our own text format, whatever it was read from.

#include <QByteArray>
#include <QString>

#include "sky/horizon_profile.h"

namespace tavrino::site {

// "# Skyline written by tavrino-path from <origin>", then one point a line, azimuth and elevation
// in degrees with six decimals, in the profile's order (walking east from north; a wall's two
// sides in their order). Read back (ReadSkylineFile), it is the same profile to a millionth of a
// degree.
QByteArray SkylineText(const sky::HorizonProfile& profile, const QString& origin);

}  // namespace tavrino::site
