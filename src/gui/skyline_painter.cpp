/*
 * Builds the skyline as a transparent layer to lay over the shown image. SkylineEdge() turns the
 * profile's points into Picture2 units; SkylineLayer() scales those units to the image's pixels,
 * fills below the edge, strokes the edge, and last clears the pixels where the image has a disc.
 */
#include "gui/skyline_painter.h"

#include <QPainter>
#include <QPainterPath>

#include "chart/chart_skyline.h"
#include "drawing/panorama.h"

namespace tavrino::gui {
namespace {

constexpr double kWidth = drawing::kPicture2Width;
constexpr double kHeight = drawing::kPicture2Height;
constexpr double kUnitsPerDegree = kWidth / 360;

// Elevation grows upwards while y grows downwards: azimuth 180, elevation 30 gives x = 300 and y =
// 150 - 50 = 100.
QPointF At(double azimuthDeg, double elevationDeg) {
    return {azimuthDeg * kUnitsPerDegree, kHeight / 2 - elevationDeg * kUnitsPerDegree};
}

}  // namespace

QPolygonF SkylineEdge(const sky::HorizonProfile& profile, double columnDeg) {
    QPolygonF edge;
    for (const sky::HorizonPoint& p : chart::SkylineWalk(profile, columnDeg)) {
        edge << At(p.azimuthDeg, p.elevationDeg);
    }
    return edge;
}

QImage SkylineLayer(const sky::HorizonProfile& profile, const QImage& shown) {
    QImage layer(shown.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    if (shown.isNull()) {
        return layer;
    }
    {
        // The enclosing block ends this painter before the loop below writes to the layer's scan
        // lines directly.
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(shown.width() / kWidth, shown.height() / kHeight);
        // Half a pixel of the layer per column: Qt's filling gives up on an outline of many
        // thousand points.
        const QPolygonF edge = SkylineEdge(profile, 180.0 / shown.width());
        QPolygonF silhouette = edge;
        silhouette << QPointF(kWidth, kHeight) << QPointF(0, kHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSkylineFill);
        painter.drawPolygon(silhouette);
        QPen pen(kSkylineEdge);
        // A cosmetic pen ignores the painter's scale, so the line stays one pixel wide at every
        // image size.
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.setBrush(Qt::NoBrush);
        painter.drawPolyline(edge);
    }
    // The discs stay on top: the layer is clear over every pixel of the sun's colour.
    const QImage rgb = shown.convertToFormat(QImage::Format_RGB32);
    for (int y = 0; y < layer.height(); ++y) {
        const auto* in = reinterpret_cast<const QRgb*>(rgb.constScanLine(y));
        auto* out = reinterpret_cast<QRgb*>(layer.scanLine(y));
        for (int x = 0; x < layer.width(); ++x) {
            // qRgb() sets alpha to 255, so the unused top byte of an RGB32 pixel cannot spoil the
            // comparison.
            if (qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x])) == drawing::kSun) {
                out[x] = 0;
            }
        }
    }
    return layer;
}

}  // namespace tavrino::gui
