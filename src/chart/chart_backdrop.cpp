/*
 * Works backwards from the output: for each pixel of the plot it finds the direction in the sky
 * that the projection puts there, then looks up the picture's colour in that direction. Going this
 * way round leaves no holes, however coarse the picture is.
 */
#include "chart/chart_backdrop.h"

#include <cmath>

#include "sky/angles.h"
#include "sky/projection.h"

namespace tavrino::chart {
namespace {

// The direction at a point of the plot: the inverse of ChartLayout::at.
sky::SkyDirection DirectionAt(const ChartLayout& l, double x, double y) {
    // The plane's origin is the plot's centre and its unit is the radius; y is flipped because
    // pixels count downwards. With a plot 600 wide, 150 right of centre gives x = 0.5.
    if (l.round()) {
        const double radius = l.plot.width() / 2;
        return sky::FromPlane(
            l.projection, {(x - l.plot.center().x()) / radius, (l.plot.center().y() - y) / radius});
    }
    // Heights run linearly between the projected altitude limits, so halfway down the plot gives
    // (top + bottom) / 2.
    const double top = sky::ToPlane(sky::Projection::Panorama, {0, l.maxAltitudeDeg}).y;
    const double bottom = sky::ToPlane(sky::Projection::Panorama, {0, l.minAltitudeDeg}).y;
    return sky::FromPlane(sky::Projection::Panorama,
                          {(x - l.plot.left()) / l.plot.width(),
                           top - (y - l.plot.top()) * (top - bottom) / l.plot.height()});
}

// The picture's colour at a direction (an opaque one for a picture without alpha, whose pixels
// read with alpha 255); transparent where it does not reach.
QRgb ColourAt(const site::Surround& s, const QImage& image, const sky::SkyDirection& d) {
    const double fullWidth = 360 / s.degreesPerColumn;
    // Counting from the left edge with wrapping lets a picture span north: left edge 350, azimuth
    // 10 and 0.5 degrees a column give column 40.
    const double column =
        std::fmod(sky::Wrap360(d.azimuthDeg - s.leftAzimuthDeg), 360.0) / s.degreesPerColumn;
    const double row = (s.topAltitudeDeg - d.altitudeDeg) / s.degreesPerRow;
    // floor, not a bare cast, which would round -0.5 up to 0 and repeat the top row above the
    // picture.
    const int x = static_cast<int>(std::floor(column));
    const int y = static_cast<int>(std::floor(row));
    if (x < 0 || x >= image.width() || x >= fullWidth || y < 0 || y >= image.height()) {
        return 0;
    }
    return reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
}

}  // namespace

QImage BackdropImage(const site::Surround& surround, const ChartLayout& layout) {
    const int width = static_cast<int>(std::ceil(layout.plot.width()));
    const int height = static_cast<int>(std::ceil(layout.plot.height()));
    QImage out(width, height, QImage::Format_ARGB32);
    out.fill(Qt::transparent);
    // Written as !(x > 0) so that NaN is turned away too, before ColourAt divides by these scales.
    if (width <= 0 || height <= 0 || !(surround.degreesPerColumn > 0) ||
        !(surround.degreesPerRow > 0)) {
        return out;
    }
    // ColourAt reads scan lines as QRgb, so other formats must become 32-bit first.
    const QImage image = surround.image.format() == QImage::Format_ARGB32 ||
                                 surround.image.format() == QImage::Format_RGB32
                             ? surround.image
                             : surround.image.convertToFormat(QImage::Format_ARGB32);
    const double radius = layout.plot.width() / 2;
    for (int y = 0; y < height; ++y) {
        auto* line = reinterpret_cast<QRgb*>(out.scanLine(y));
        for (int x = 0; x < width; ++x) {
            const double px = layout.plot.left() + x + 0.5;
            const double py = layout.plot.top() + y + 0.5;
            if (layout.round() &&
                std::hypot(px - layout.plot.center().x(), py - layout.plot.center().y()) > radius) {
                continue;  // below the horizon, which a round chart does not show
            }
            line[x] = ColourAt(surround, image, DirectionAt(layout, px, py));
        }
    }
    return out;
}

}  // namespace tavrino::chart
