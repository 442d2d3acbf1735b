#pragma once

// The skyline over the shown panorama: a filled silhouette in a dark, half-transparent earth
// colour, under the discs. It belongs to the view alone: the kept images never see it.

#include <QColor>
#include <QImage>
#include <QPolygonF>

#include "sky/horizon_profile.h"

namespace tavrino::gui {

// The silhouette's fill and the line along its top edge.
inline constexpr QColor kSkylineFill{92, 62, 34, 150};
inline constexpr QColor kSkylineEdge{150, 110, 70, 200};

// The skyline's top edge on Picture2 (600 x 300 units, north at both edges, the horizon across
// the middle, a degree 5/3 of a unit each way), from x = 0 to x = 600: one vertex per point of
// chart::SkylineWalk (the profile's, thinned to columns of columnDeg degrees) and one at each
// edge, where the line runs on across north. A vertical edge is two vertices at one x.
QPolygonF SkylineEdge(const sky::HorizonProfile& profile, double columnDeg = 0);

// A layer the size of the shown image (Picture2, or the display drawn at the screen's ratio):
// the silhouette, from the skyline's edge down to the image's bottom, anti-aliased at the image's
// resolution, and clear wherever the shown image has a disc, so that laid over the image it lies
// under the discs. Transparent everywhere else.
QImage SkylineLayer(const sky::HorizonProfile& profile, const QImage& shown);

}  // namespace tavrino::gui
