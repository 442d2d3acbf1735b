#include "gui/skyline_painter.h"

#include <QPainter>
#include <QPainterPath>

#include "drawing/panorama.h"

namespace tavrino::gui {
namespace {

constexpr double kWidth = drawing::kPicture2Width;
constexpr double kHeight = drawing::kPicture2Height;
constexpr double kUnitsPerDegree = kWidth / 360;

QPointF At(double azimuthDeg, double elevationDeg) {
    return {azimuthDeg * kUnitsPerDegree, kHeight / 2 - elevationDeg * kUnitsPerDegree};
}

}  // namespace

QPolygonF SkylineEdge(const sky::HorizonProfile& profile) {
    const std::vector<sky::HorizonPoint>& points = profile.points();
    QPolygonF edge;
    if (points.empty()) {
        return edge;
    }
    const sky::HorizonPoint& first = points.front();
    const sky::HorizonPoint& last = points.back();
    // At north the line joins the last point (360 degrees before) to the first; a point at north
    // itself is met first walking east, so it also ends the line at the right edge.
    double northDeg = first.elevationDeg;
    if (first.azimuthDeg > 0) {
        const double span = first.azimuthDeg + 360 - last.azimuthDeg;
        const double t = span > 0 ? (360 - last.azimuthDeg) / span : 0;
        northDeg = last.elevationDeg + t * (first.elevationDeg - last.elevationDeg);
        edge << At(0, northDeg);
    }
    for (const sky::HorizonPoint& p : points) {
        edge << At(p.azimuthDeg, p.elevationDeg);
    }
    edge << At(360, northDeg);
    return edge;
}

QImage SkylineLayer(const sky::HorizonProfile& profile, const QImage& shown) {
    QImage layer(shown.size(), QImage::Format_ARGB32_Premultiplied);
    layer.fill(Qt::transparent);
    if (shown.isNull()) {
        return layer;
    }
    {
        QPainter painter(&layer);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.scale(shown.width() / kWidth, shown.height() / kHeight);
        const QPolygonF edge = SkylineEdge(profile);
        QPolygonF silhouette = edge;
        silhouette << QPointF(kWidth, kHeight) << QPointF(0, kHeight);
        painter.setPen(Qt::NoPen);
        painter.setBrush(kSkylineFill);
        painter.drawPolygon(silhouette);
        QPen pen(kSkylineEdge);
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
            if (qRgb(qRed(in[x]), qGreen(in[x]), qBlue(in[x])) == drawing::kSun) {
                out[x] = 0;
            }
        }
    }
    return layer;
}

}  // namespace tavrino::gui
