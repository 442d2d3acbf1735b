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

QByteArray renderSvg(const QSize& size, const std::vector<ChartPath>& paths,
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

QByteArray renderPng(const QSize& size, const std::vector<ChartPath>& paths,
                     const ChartOptions& options) {
    // Opaque: the paper is white, and three bytes a pixel encode faster than four.
    QImage image(size, QImage::Format_RGB32);
    if (image.isNull()) {
        return {};
    }
    QPainter painter(&image);
    PaintChart(painter, QRectF(QPointF(0, 0), size), paths, options);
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

QByteArray RenderChart(ChartFormat format, int width, const std::vector<ChartPath>& paths,
                       const ChartOptions& options) {
    const QSize size = ChartSize(width, paths, options);
    return format == ChartFormat::Svg ? renderSvg(size, paths, options)
                                      : renderPng(size, paths, options);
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
    const QByteArray bytes = RenderChart(format, width, paths, options);
    if (bytes.isEmpty()) {
        return QStringLiteral("Cannot write %1: there is not enough memory for the picture.")
            .arg(QDir::toNativeSeparators(path));
    }
    return platform::writeFileAtomically(path, bytes);
}

}  // namespace tavrino::chart
