#include <QImage>
#include <QPainter>

#include "chart/chart_file.h"
#include "chart/chart_layout.h"
#include "chart/chart_painter.h"
#include "chart/chart_renderers.h"
#include "platform/image_memory.h"
#include "platform/png.h"

namespace tavrino::chart {

QByteArray detail::RenderPngChart(const QSize& size, const std::vector<ChartPath>& paths,
                                  const ChartOptions& options) {
    // Opaque: the paper is white, and three bytes a pixel encode faster than four. The pixels
    // lie in memory of the kept images' kind, in huge pages where offered: the first touch of
    // 5.8 MB (1600 x 900) page by 4 KB page took longer than the PNG's compression.
    const qsizetype rowBytes = qsizetype{4} * size.width();
    const platform::ImageMemory memory = platform::allocateImageMemory(
        static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(qMax(size.height(), 0)));
    if (!memory) {
        return {};
    }
    QImage image(memory.get(), size.width(), size.height(), rowBytes, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    QPainter painter(&image);
    PaintChart(painter, QRectF(QPointF(0, 0), size), paths, options);
    painter.end();
    return platform::encodePng(image);
}

std::optional<QString> SavePngChart(const QString& path, int width,
                                    const std::vector<ChartPath>& paths,
                                    const ChartOptions& options) {
    return detail::SaveRendered(
        path, detail::RenderPngChart(ChartSize(width, paths, options), paths, options));
}

}  // namespace tavrino::chart
