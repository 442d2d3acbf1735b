#pragma once

// The Grid and Labels overlay: what View > Grid and Labels paints over the shown panorama, by
// the chart painter that also paints tavrino-path's charts, from the drawn paths as data.

#include <vector>

#include "chart/chart_data.h"
#include "drawing/drawn_path.h"
#include "window/panorama_readout.h"

class QPainter;

namespace tavrino::gui {

// Paints the azimuth and altitude grid with the compass points, the twilight bands below the
// horizon (translucent: the discs stay visible) and the hours of the discs of the paths (UT, or
// on the zone's clock, jumping where its offset changes within a path), with the chart
// painter's overlay look and without the paths' own lines and dots. The painter's unit is one pixel
// of Picture2 (the whole is 600 x 300 units); its device gives the resolution, so on a high-DPI
// screen lines and letters are as fine as the screen.
void PaintGridAndLabels(QPainter& painter, const std::vector<drawing::DrawnPath>& paths,
                        const window::ReadoutZone& zone = std::nullopt);

// The chart painter's options for that overlay (its paths are chart::ChartPathsOf the drawn).
chart::ChartOptions OverlayOptions(const window::ReadoutZone& zone);

}  // namespace tavrino::gui
