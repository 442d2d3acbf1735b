#include <QImage>
#include <QPainter>
#include <utility>

#include "chart/chart_file.h"
#include "platform/image_memory.h"
#include "platform/png.h"

namespace tavrino::chart {

QByteArray RenderPngPicture(ChartFormat, const QSize& size, const QString&,
                            const PaintPicture& paint) {
    // Opaque: the paper is white, and three bytes a pixel encode faster than four. The pixels
    // lie in memory of the kept images' kind, in huge pages where offered: the first touch of
    // 5.8 MB (1600 x 900) page by 4 KB page took longer than the PNG's compression.
    const qsizetype rowBytes = qsizetype{4} * qMax(size.width(), 0);
    const platform::ImageMemory memory = platform::AllocateImageMemory(
        static_cast<std::size_t>(rowBytes) * static_cast<std::size_t>(qMax(size.height(), 0)));
    if (!memory) {
        return {};
    }
    QImage image(memory.get(), size.width(), size.height(), rowBytes, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return platform::EncodePng(std::move(image));
}

}  // namespace tavrino::chart
