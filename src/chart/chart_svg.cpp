// RenderPicture, every format: the one source file of the charts that needs Qt SVG (see
// PictureRenderer).

#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "chart/chart_file.h"

namespace tavrino::chart {
namespace {

QByteArray RenderSvg(const QSize& size, const QString& title, const PaintPicture& paint) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setResolution(96);  // the printed size a browser gives the same pixels
    // The picture scales with its viewer: one unit of the view box is one pixel of the layout.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(title);
    svg.setDescription(QStringLiteral("Made by tavrino-path"));
    QPainter painter(&svg);
    paint(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return buffer.data();
}

}  // namespace

QByteArray RenderPicture(ChartFormat format, const QSize& size, const QString& title,
                         const PaintPicture& paint) {
    return format == ChartFormat::Svg ? RenderSvg(size, title, paint)
                                      : RenderPngPicture(format, size, title, paint);
}

}  // namespace tavrino::chart
