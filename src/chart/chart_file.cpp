#include "chart/chart_file.h"

#include <QDir>

#include "chart/chart_layout.h"
#include "chart/chart_renderers.h"

namespace tavrino::chart {

QByteArray RenderChart(ChartFormat format, int width, const std::vector<ChartPath>& paths,
                       const ChartOptions& options) {
    const QSize size = ChartSize(width, paths, options);
    return format == ChartFormat::Svg ? detail::RenderSvgChart(size, paths, options)
                                      : detail::RenderPngChart(size, paths, options);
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
    return detail::SaveRendered(path, RenderChart(format, width, paths, options));
}

}  // namespace tavrino::chart
