#pragma once

// The Grid and Labels overlay: what View > Grid and Labels paints over the shown panorama, by
// the chart painter that also paints tavrino-path's charts, from the drawn paths as data.

#include <vector>

#include "drawing/drawn_path.h"

class QPainter;

namespace tavrino::gui {

// Paints the azimuth and altitude grid with the compass points, the twilight bands below the
// horizon (translucent: the discs stay visible) and the UT hours of the discs of the paths, with
// the chart painter's overlay look and without the paths' own lines and dots. The
// painter's unit is one pixel of Picture2 (the whole is 600 x 300 units); its device gives the
// resolution, so on a high-DPI screen lines and letters are as fine as the screen.
void PaintGridAndLabels(QPainter& painter, const std::vector<drawing::DrawnPath>& paths);

}  // namespace tavrino::gui
