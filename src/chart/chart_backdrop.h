#pragma once

// A photo or a landscape behind the chart: the picture placed on the sky (site::Surround), drawn
// into the chart's projection pixel by pixel.

#include <QImage>

#include "chart/chart_layout.h"
#include "site/surround.h"

namespace tavrino::chart {

// The plot of the layout as the picture shows it, one pixel a unit of the layout (the plot's
// size rounded up), starting at the plot's top left corner: each pixel the colour the picture
// has at the direction the projection puts there, nearest pixel. Transparent where the picture
// does not reach (a strip's sky and ground, outside a round chart's horizon).
QImage BackdropImage(const site::Surround& surround, const ChartLayout& layout);

}  // namespace tavrino::chart
