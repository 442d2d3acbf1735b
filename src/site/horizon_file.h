#pragma once

// Skyline files: the points of a horizon profile as a user gives them, in our own format or as
// PVGIS prints them, read into the profile the sun is seen over: azimuths from north through
// east and elevations, in degrees.

#include <optional>

#include <QByteArray>
#include <QString>

#include "sky/horizon_profile.h"

namespace tavrino::site {

enum class SkylineFormat {
    Ours,       // "azimuth elevation" a line, blanks, ',', ';' or a tab between, '#' comments
    PvgisCsv,   // PVGIS's horizon table: a header line naming A (or A_hor) and H_hor
    PvgisJson,  // PVGIS's JSON: outputs.horizon_profile, a list of {"A": ..., "H_hor": ...}
};

// The bounds a file is held to.
inline constexpr double kMinSkylineElevationDeg = -5;
inline constexpr double kMaxSkylineElevationDeg = 90;
inline constexpr int kMaxSkylinePoints = 100000;
inline constexpr qint64 kMaxSkylineFileBytes = 16 * 1024 * 1024;

// A skyline file as read: the profile of its points, or why it was refused.
struct SkylineFile {
    // Every point of the file, in the profile's order (walking east from north; points at one
    // azimuth in the file's order); none when refused.
    std::optional<sky::HorizonProfile> profile;
    SkylineFormat format = SkylineFormat::Ours;
    QString error;  // "FILE:LINE: what is wrong" (the file alone where no line applies)
    bool ok() const { return profile.has_value(); }
};

// Reads a skyline file: a regular file, a pipe or a device such as /dev/stdin (read once, up to
// kMaxSkylineFileBytes); a folder or a file that cannot be opened is refused with its name. The
// name is opened by its bytes (platform/file_names.h) and shown in messages as ShownFileName
// shows it. The format is told by the content: JSON for a text starting with '{', PVGIS's table
// for a text with its header line outside comments, else ours; a UTF-8 byte order mark is skipped
// first, and a UTF-16 text is refused with a word on how to save it. PVGIS counts azimuths from
// south, west positive; they come back turned to ours (A + 180). Elevations outside
// kMinSkylineElevationDeg.. kMaxSkylineElevationDeg, a line that is not a point, a file without a
// point and more than kMaxSkylinePoints points are refused.
SkylineFile ReadSkylineFile(const QString& path);

// The same on bytes already read; name stands for the file in the messages.
SkylineFile ParseSkyline(const QByteArray& bytes, const QString& name);

}  // namespace tavrino::site
