#pragma once

// The pieces the skyline formats share, and PVGIS's two layouts (horizon_pvgis.cpp).

#include <vector>

#include <QByteArray>
#include <QString>

#include "site/horizon_file.h"
#include "sky/horizon_profile.h"

namespace tavrino::site {

// Reads a number of degrees; empty when it is one, else why not ("the azimuth 'x' is not ...").
QString ReadDegrees(const QString& text, const QString& what, double& value);

// The same for an angle in another unit, named in the message ("radians").
QString ReadAngle(const QString& text, const QString& what, const QString& unit, double& value);

// How the two numbers of a point list's line become a point: each is multiplied by its unit in
// degrees, the second is an elevation or a distance from the zenith, and the azimuth is then
// turned east by turnDeg. The default is our own format.
struct PointColumns {
    double azimuthUnitDeg = 1;
    double secondUnitDeg = 1;
    bool zenithDistance = false;
    double turnDeg = 0;
    QString unit = QStringLiteral("degrees");  // as messages name it
};

// A list of points, one a line: two numbers separated by blanks, ',', ';' or a tab, '#' starting
// a comment. Each point passes AddSkylinePoint's checks; a line that is not a point is refused
// with its line.
SkylineFile ParsePointList(const QByteArray& bytes, const QString& name,
                           const PointColumns& columns);

// A text made ready to be read: a UTF-16 text is refused (false, with the refusal in refusal), a
// UTF-8 byte order mark is skipped.
bool PrepareText(const QByteArray& raw, const QString& name, QByteArray& text,
                 SkylineFile& refusal);

// Adds a point, in the file's order, after the checks of its elevation and of the count; empty
// when it was added, else why not.
QString AddSkylinePoint(std::vector<sky::HorizonPoint>& points, const sky::HorizonPoint& point);

// A refused file: "NAME:LINE: why", or "NAME: why" for line 0.
SkylineFile SkylineRefusal(const QString& name, int line, const QString& why);

// The points read in that format made the file's profile, or the file refused at its last line
// when it holds no point.
SkylineFile FinishSkyline(std::vector<sky::HorizonPoint> points, SkylineFormat format,
                          const QString& name, int lastLine);

// The line (from 1) of PVGIS's table header, a line whose tab- or blank-separated fields before
// any '#' include H_hor and A or A_hor; 0 when there is none.
int PvgisHeaderLine(const QByteArray& bytes);

// PVGIS's table from its header line on: every row up to PVGIS's notes under it (a line
// beginning with a column's name and ':') or the end of the file. Blank lines and comments are
// skipped; any other line that is not a row is refused with its line.
SkylineFile ParsePvgisCsv(const QByteArray& bytes, const QString& name, int headerLine);

// PVGIS's JSON: outputs.horizon_profile.
SkylineFile ParsePvgisJson(const QByteArray& bytes, const QString& name);

}  // namespace tavrino::site
