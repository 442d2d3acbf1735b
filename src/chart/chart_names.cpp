// The chart's names that the command line reads: projections and file formats. Apart from the
// painting, so that reading a command line needs no more than Qt Core.

#include "chart/chart_file.h"
#include "chart/chart_layout.h"

namespace tavrino::chart {
namespace {

struct NamedProjection {
    const char16_t* name;
    sky::Projection projection;
};
constexpr NamedProjection kProjections[] = {
    {u"panorama", sky::Projection::Panorama},
    {u"polar", sky::Projection::Polar},
    {u"stereographic", sky::Projection::Stereographic},
};

}  // namespace

std::optional<sky::Projection> ProjectionNamed(const QString& name) {
    for (const NamedProjection& p : kProjections) {
        if (name == QStringView(p.name)) {
            return p.projection;
        }
    }
    return std::nullopt;
}

QStringList ProjectionNames() {
    QStringList names;
    for (const NamedProjection& p : kProjections) {
        names << QString::fromUtf16(p.name);
    }
    return names;
}

std::optional<ChartFormat> ChartFormatOf(const QString& fileName) {
    if (fileName.endsWith(u".svg", Qt::CaseInsensitive)) {
        return ChartFormat::Svg;
    }
    if (fileName.endsWith(u".png", Qt::CaseInsensitive)) {
        return ChartFormat::Png;
    }
    return std::nullopt;
}

}  // namespace tavrino::chart
