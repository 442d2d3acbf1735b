#include <QBuffer>
#include <QPainter>
#include <QSvgGenerator>

#include "chart/chart_painter.h"
#include "chart/chart_renderers.h"

namespace tavrino::chart::detail {

QByteArray RenderSvgChart(const QSize& size, const std::vector<ChartPath>& paths,
                          const ChartOptions& options) {
    QBuffer buffer;
    buffer.open(QIODevice::WriteOnly);
    QSvgGenerator svg;
    svg.setOutputDevice(&buffer);
    svg.setSize(size);
    svg.setResolution(96);  // the printed size a browser gives the same pixels
    // The picture scales with its viewer: one unit of the view box is one pixel of the layout.
    svg.setViewBox(QRect(QPoint(0, 0), size));
    svg.setTitle(QStringLiteral("The sun's path"));
    svg.setDescription(QStringLiteral("Made by tavrino-path"));
    QPainter painter(&svg);
    PaintChart(painter, QRectF(QPointF(0, 0), size), paths, options);
    painter.end();
    return buffer.data();
}

}  // namespace tavrino::chart::detail
