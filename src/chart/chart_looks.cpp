// The looks of the paths: colours and line styles, told apart by every reader.

#include <algorithm>
#include <array>

#include "chart/chart_painter.h"

namespace tavrino::chart {
namespace {

// Okabe and Ito's palette, black last but one and yellow, the faintest on white, last.
constexpr std::array<QRgb, 8> kPalette = {0xff0072b2, 0xffd55e00, 0xff009e73, 0xffcc79a7,
                                          0xffe69f00, 0xff56b4e9, 0xff000000, 0xfff0e442};

// The looks of twelve paths, the palette's index and whether dashed. Made for the 21st of every
// month, whose curves lie close in pairs mirrored about the June solstice (January and November,
// February and October, ... May and July): the first half of the year solid, the second dashed,
// and each pair in different colours. Yellow, faint as a dashed line on white, is left out.
struct PathLook {
    std::size_t colour;
    bool dashed;
};
constexpr std::array<PathLook, 12> kLooks = {{{0, false},
                                              {1, false},
                                              {2, false},
                                              {3, false},
                                              {4, false},
                                              {5, false},
                                              {6, true},
                                              {1, true},
                                              {0, true},
                                              {2, true},
                                              {4, true},
                                              {3, true}}};

PathLook LookOf(int index) {
    return kLooks[static_cast<std::size_t>(index) % kLooks.size()];
}

}  // namespace

QColor PathColour(int index) {
    return QColor::fromRgba(kPalette[LookOf(index).colour]);
}

QPen PathPen(int index, const ChartLayout& layout) {
    QPen pen(PathColour(index), std::max(1.0, 1.8 * layout.unit));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    // Beyond twelve paths the looks come round again with dots, then dots and dashes.
    const std::size_t round = static_cast<std::size_t>(index) / kLooks.size();
    if (round > 0) {
        pen.setStyle(round % 2 == 1 ? Qt::DotLine : Qt::DashDotLine);
    } else if (LookOf(index).dashed) {
        pen.setStyle(Qt::DashLine);
    }
    return pen;
}

}  // namespace tavrino::chart
