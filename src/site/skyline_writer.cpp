/*
 * Builds the skyline's text in memory, two comment lines and then the points in profile order, and
 * returns the bytes without writing them anywhere.
 */
#include "site/skyline_writer.h"

#include <cstdio>

namespace tavrino::site {

QByteArray SkylineText(const sky::HorizonProfile& profile, const QString& origin) {
    QByteArray text = "# Skyline written by tavrino-path";
    if (!origin.isEmpty()) {
        // One comment line, whatever the description holds.
        text += " from " + origin.simplified().toUtf8();
    }
    // The leading newline ends the first line, whether or not an origin was added.
    text += "\n# azimuth (degrees from north through east)  elevation (degrees)\n";
    char line[64];
    for (const sky::HorizonPoint& p : profile.points()) {
        // n leaves out the terminating null: 12.5 and 3 give "12.500000 3.000000" and a newline,
        // 19 bytes to append.
        const int n = std::snprintf(line, sizeof line, "%.6f %.6f\n", p.azimuthDeg, p.elevationDeg);
        text.append(line, n);
    }
    return text;
}

}  // namespace tavrino::site
