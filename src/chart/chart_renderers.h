#pragma once

// Inside chart/: the chart painted into each file format, one source file apiece, so that a
// program that writes PNG charts alone (tavrino-path's image module) never needs Qt's SVG module.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QDir>
#include <QSize>
#include <QString>

#include "chart/chart_data.h"
#include "platform/files.h"

namespace tavrino::chart::detail {

// The file's bytes for a chart of size pixels; empty when there is no memory for the picture.
QByteArray RenderSvgChart(const QSize& size, const std::vector<ChartPath>& paths,
                          const ChartOptions& options);
QByteArray RenderPngChart(const QSize& size, const std::vector<ChartPath>& paths,
                          const ChartOptions& options);

// Replaces the file at path by the rendered bytes; empty bytes mean that rendering failed.
inline std::optional<QString> SaveRendered(const QString& path, const QByteArray& bytes) {
    if (bytes.isEmpty()) {
        return QStringLiteral("Cannot write %1: there is not enough memory for the picture.")
            .arg(QDir::toNativeSeparators(path));
    }
    return platform::writeFileAtomically(path, bytes);
}

}  // namespace tavrino::chart::detail
