#include "chart/chart_file.h"

#include <QBuffer>
#include <QDir>
#include <QImage>
#include <QPainter>
#include <QSvgGenerator>

#include "chart/chart_layout.h"
#include "chart/chart_painter.h"
#include "platform/files.h"
#include "platform/png.h"

namespace tavrino::chart {
namespace {

QByteArray renderSvg(const QSize& size, const QString& title, const PaintPicture& paint) {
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

QByteArray renderPng(const QSize& size, const PaintPicture& paint) {
    // Opaque: the paper is white, and three bytes a pixel encode faster than four.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    QPainter painter(&image);
    paint(painter, QRectF(QPointF(0, 0), size));
    painter.end();
    return platform::encodePng(image);
}

}  // namespace

std::optional<ChartFormat> ChartFormatOf(const QString& fileName) {
    if (fileName.endsWith(u".svg", Qt::CaseInsensitive)) {
        return ChartFormat::Svg;
    }
    if (fileName.endsWith(u".png", Qt::CaseInsensitive)) {
        return ChartFormat::Png;
    }
    return std::nullopt;
}

QByteArray RenderPicture(ChartFormat format, const QSize& size, const QString& title,
                         const PaintPicture& paint) {
    return format == ChartFormat::Svg ? renderSvg(size, title, paint) : renderPng(size, paint);
}

QByteArray RenderChart(ChartFormat format, int width, const std::vector<ChartPath>& paths,
                       const ChartOptions& options) {
    return RenderPicture(
        format, ChartSize(width, paths, options), QStringLiteral("The sun's path"),
        [&](QPainter& painter, const QRectF& area) { PaintChart(painter, area, paths, options); });
}

std::optional<QString> SaveChart(const QString& path, int width,
                                 const std::vector<ChartPath>& paths, const ChartOptions& options) {
    const std::optional<ChartFormat> format = ChartFormatOf(path);
    if (!format) {
        return QStringLiteral("Cannot write %1: a chart is saved as .svg or .png")
            .arg(QDir::toNativeSeparators(path));
    }
    return SaveChart(path, *format, width, paths, options);
}

std::optional<QString> SaveChart(const QString& path, ChartFormat format, int width,
                                 const std::vector<ChartPath>& paths, const ChartOptions& options) {
    return SavePicture(path, RenderChart(format, width, paths, options));
}

std::optional<QString> SavePicture(const QString& path, const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return QStringLiteral("Cannot write %1: there is not enough memory for the picture.")
            .arg(QDir::toNativeSeparators(path));
    }
    return platform::writeFileAtomically(path, bytes);
}

}  // namespace tavrino::chart
