/*
 * Turns paths into the bytes of an SVG or PNG picture and puts them in a file. A save by name
 * alone takes the format from the ending and stops there when it gives none. The picture is
 * rendered whole in memory first, and only finished bytes reach the file writer.
 */
#include "chart/chart_file.h"

#include <QDir>
#include <QPainter>

#include "chart/chart_layout.h"
#include "chart/chart_painter.h"
#include "platform/files.h"

namespace tavrino::chart {

QByteArray RenderChart(ChartFormat format, int width, const std::vector<ChartPath>& paths,
                       const ChartOptions& options, PictureRenderer render) {
    // The painting function holds paths and options by reference, so a renderer must call it
    // before returning and must not keep it.
    return render(
        format, ChartSize(width, paths, options), QStringLiteral("The sun's path"),
        [&](QPainter& painter, const QRectF& area) { PaintChart(painter, area, paths, options); });
}

std::optional<QString> SaveChart(const QString& path, int width,
                                 const std::vector<ChartPath>& paths, const ChartOptions& options,
                                 PictureRenderer render) {
    const std::optional<ChartFormat> format = ChartFormatOf(path);
    if (!format) {
        return QStringLiteral("Cannot write %1: a chart is saved as .svg or .png")
            .arg(QDir::toNativeSeparators(path));
    }
    return SaveChart(path, *format, width, paths, options, render);
}

std::optional<QString> SaveChart(const QString& path, ChartFormat format, int width,
                                 const std::vector<ChartPath>& paths, const ChartOptions& options,
                                 PictureRenderer render) {
    return SavePicture(path, RenderChart(format, width, paths, options, render));
}

std::optional<QString> SavePicture(const QString& path, const QByteArray& bytes) {
    // Empty bytes are the renderer's sign of failure; returning here keeps an existing file from
    // being replaced by an empty one.
    if (bytes.isEmpty()) {
        return QStringLiteral("Cannot write %1: there is not enough memory for the picture.")
            .arg(QDir::toNativeSeparators(path));
    }
    return platform::WriteFileAtomically(path, bytes);
}

}  // namespace tavrino::chart
