#pragma once

// What the shown panorama reads out under the pointer or the keyboard's crosshair: the sky
// position of a point of the image, and the disc drawn nearest to it. Points are in Picture2's
// pixels (the window's logical pixels), the pixel (i, j) at (i, j), fractions allowed.

#include <optional>
#include <vector>

#include <QPointF>
#include <QString>
#include <QTimeZone>

#include "drawing/drawn_path.h"
#include "sky/horizon_profile.h"

namespace tavrino::window {

// The inverse of the panorama's mapping, in degrees: azimuth x * 360 / 600 from north through
// east, altitude (150 - y) * 360 / 600 above the horizon. Not reduced: a point off the image
// gives a position off the sky's ranges.
struct SkyPosition {
    double azimuth = 0;   // degrees, north through east
    double altitude = 0;  // degrees, positive above the horizon
};
SkyPosition SkyPositionAt(QPointF point);

// The nearest of the 16 compass points ("N", "NNE", ... "NNW"); any azimuth, in degrees.
QString CompassPoint(double azimuth);

// "Azimuth 135.2° (SE), altitude 23.4°": one decimal, the azimuth in [0, 360), the compass
// point of the azimuth as shown.
QString PositionText(SkyPosition position);

struct DiscRef {
    const drawing::DrawnPath* path = nullptr;
    const drawing::DrawnStep* step = nullptr;
};

// How far from a disc's centre the pointer still reads that disc: its radius on Picture2 and
// three pixels more, so that a disc can be hit without a steady hand.
inline constexpr double kDiscReach = 6;

// The disc whose centre on Picture2 lies nearest the point, within reach; of discs equally near,
// the one drawn last, which is the one seen on top.
std::optional<DiscRef> NearestDisc(const std::vector<drawing::DrawnPath>& paths, QPointF point,
                                   double reach = kDiscReach);

// The zone the window reads times out in; none is Universal Time, written "UT" as always.
using ReadoutZone = std::optional<QTimeZone>;

// "2024-06-21 08:00 UT": the date and time of the instant the disc was drawn for, as the
// command line's time_ut writes it; seconds only where a step has them ("08:07:48"). In a zone,
// the same instant in the zone's time with its abbreviation and the offset in force then:
// "2024-06-21 10:00 CEST (UTC+02:00)".
QString DiscTimeText(const DiscRef& disc, const ReadoutZone& zone = std::nullopt);

// Whether what lies under the pointer is in view above a skyline: the disc there by the sun's
// in-view rule (its upper limb above the skyline, refraction included), "sun in view" or "sun
// behind the horizon profile"; without a disc, the point itself by its altitude against the
// skyline's elevation at its azimuth, "in view" or "behind the horizon profile".
QString InViewText(const sky::HorizonProfile& profile, SkyPosition position,
                   const std::optional<DiscRef>& disc);

// The whole readout at a point: the position, on a second line the time of the disc there, and
// with a skyline a last line telling whether the disc (or the point) is in view.
QString ReadoutAt(const std::vector<drawing::DrawnPath>& paths, QPointF point,
                  const ReadoutZone& zone = std::nullopt,
                  const sky::HorizonProfile* profile = nullptr);

}  // namespace tavrino::window
