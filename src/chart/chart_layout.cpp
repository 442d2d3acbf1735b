#include "chart/chart_layout.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>

#include "sky/projection.h"

namespace tavrino::chart {
namespace {

// A number with at most four decimals and no trailing zeros: "16.33", "0.1", "24".
QString ShortNumber(double value) {
    QString text = QString::number(value, 'f', 4);
    while (text.endsWith(u'0')) {
        text.chop(1);
    }
    if (text.endsWith(u'.')) {
        text.chop(1);
    }
    return text == u"-0" ? QStringLiteral("0") : text;
}

// True when the chart shows the sky above the horizon only and the path never reaches it.
bool NeverRises(const ChartPath& path, const ChartOptions& options) {
    return options.range == ChartRange::AboveHorizon &&
           std::none_of(path.steps.begin(), path.steps.end(),
                        [](const ChartStep& s) { return s.altitudeDeg >= 0; });
}

// The legend's texts, columns and block (its top at 0): in columns as wide as the widest text,
// at most as tall as the plot (and at least a few rows), the paths beyond told by their number.
void LayoutLegend(ChartLayout& l, const std::vector<ChartPath>& paths, const ChartOptions& options,
                  const QFontMetricsF& labels, double label) {
    const bool withPlace = !SharePlace(paths);
    const double plotWidth = l.plot.width();
    const int count = static_cast<int>(paths.size());
    const int maxRows = std::max(4, static_cast<int>(l.plot.height() / l.legendRowHeight));
    const auto columnsFor = [&](double widest) {
        const double column = label * 3 + widest + label * 2;
        return std::clamp(static_cast<int>(plotWidth / column), 1, std::max(count, 1));
    };
    double widest = 0;
    for (const ChartPath& path : paths) {
        QString text = LegendText(path, withPlace);
        if (NeverRises(path, options)) {
            text += QStringLiteral(", below the horizon all day");
        }
        widest = std::max(widest, labels.horizontalAdvance(text));
        l.legendTexts.push_back(std::move(text));
        // Beyond what the widest columns so far can hold, no more texts are needed.
        if (static_cast<int>(l.legendTexts.size()) > maxRows * columnsFor(widest)) {
            break;
        }
    }
    l.legendColumns = columnsFor(widest);
    const int capacity = maxRows * l.legendColumns;
    if (count > capacity) {
        l.legendTexts.resize(static_cast<std::size_t>(capacity - 1));
        l.legendMore = count - (capacity - 1);
        l.legendTexts.push_back(QStringLiteral("and %1 more paths").arg(l.legendMore));
    }
    const int shown = static_cast<int>(l.legendTexts.size());
    const int rows = (shown + l.legendColumns - 1) / l.legendColumns;
    l.legend = QRectF(l.plot.left(), 0, plotWidth, rows * l.legendRowHeight);
}

}  // namespace

QPointF ChartLayout::at(double azimuthDeg, double altitudeDeg) const {
    if (round()) {
        const sky::PlanePoint p = sky::ToPlane(projection, {azimuthDeg, altitudeDeg});
        const double radius = plot.width() / 2;
        return {plot.center().x() + p.x * radius, plot.center().y() - p.y * radius};
    }
    const sky::PlanePoint p = sky::ToPlane(sky::Projection::Panorama, {azimuthDeg, altitudeDeg});
    const double top = sky::ToPlane(sky::Projection::Panorama, {0, maxAltitudeDeg}).y;
    const double bottom = sky::ToPlane(sky::Projection::Panorama, {0, minAltitudeDeg}).y;
    return {plot.left() + p.x * plot.width(),
            plot.top() + (top - p.y) * plot.height() / (top - bottom)};
}

double ChartLabelPixels(double unit) {
    return std::max(10.0, 15 * unit);
}

QFont ChartFont(double pixels) {
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(std::max(1, static_cast<int>(std::lround(pixels))));
    return font;
}

QString PlaceText(double latitudeDeg, double longitudeDeg) {
    return QStringLiteral("%1° %2, %3° %4")
        .arg(ShortNumber(std::fabs(latitudeDeg)), latitudeDeg < 0 ? u"S" : u"N",
             ShortNumber(std::fabs(longitudeDeg)), longitudeDeg < 0 ? u"W" : u"E");
}

bool SharePlace(const std::vector<ChartPath>& paths) {
    return !paths.empty() && std::all_of(paths.begin(), paths.end(), [&](const ChartPath& p) {
        return p.latitudeDeg == paths.front().latitudeDeg &&
               p.longitudeDeg == paths.front().longitudeDeg;
    });
}

QString LegendText(const ChartPath& path, bool withPlace) {
    QString text =
        QStringLiteral("%1 UT, every %2 h for %3 h")
            .arg(path.start, ShortNumber(path.intervalHours), ShortNumber(path.durationHours));
    if (path.steps.size() > kMaxDottedSteps) {
        text += QStringLiteral(" (line only)");
    }
    if (withPlace) {
        text += QStringLiteral(", ") + PlaceText(path.latitudeDeg, path.longitudeDeg);
    }
    return text;
}

ChartLayout LayoutChart(const QRectF& area, const std::vector<ChartPath>& paths,
                        const ChartOptions& options) {
    ChartLayout l;
    l.projection = options.projection;
    l.minAltitudeDeg = options.range == ChartRange::AboveHorizon || l.round() ? 0 : -90;
    l.maxAltitudeDeg = 90;
    const double width = std::max(area.width(), 1.0);
    l.unit = width / kChartReferenceWidth;
    const double label = ChartLabelPixels(l.unit);
    l.labelFont = ChartFont(label);
    l.titleFont = ChartFont(label * 1.45);
    l.hourFont = ChartFont(label * 0.85);
    const double degreesHigh = l.maxAltitudeDeg - l.minAltitudeDeg;

    if (options.look == ChartLook::Overlay) {
        l.area = area;
        l.plot = area;
        return l;
    }

    const QFontMetricsF labels(l.labelFont);
    const QFontMetricsF title(l.titleFont);
    // Room beside the plot: for the altitudes, or around the circle for the compass points.
    const double side = l.round() ? labels.horizontalAdvance(QStringLiteral("NW 315°")) + label
                                  : labels.horizontalAdvance(QStringLiteral("−90°")) + label;
    double y = area.top() + label;
    l.titleBaseline = y + title.ascent();
    y += title.height() + label * 0.6;
    const double plotWidth = width - 2 * side;
    if (l.round()) {
        y += labels.height() + label * 0.5;  // the compass point above north
        l.plot = QRectF(area.left() + side, y, plotWidth, plotWidth);
        y = l.plot.bottom() + label * 0.5;
        l.compassBaseline = y + labels.ascent();  // the compass point below south
        y += labels.height() + label * 0.5;
    } else {
        l.plot = QRectF(area.left() + side, y, plotWidth, plotWidth * degreesHigh / 360);
        // Below the altitude label centred on the plot's bottom edge, which the outer compass
        // labels would touch otherwise.
        y = l.plot.bottom() + labels.height() / 2 + label * 0.15;
        l.compassBaseline = y + labels.ascent();
        y += labels.height() + label * 0.5;
    }
    l.footnoteBaseline = y + labels.ascent();
    y += labels.height() + label * 0.8;

    l.legendRowHeight = labels.height() * 1.35;
    LayoutLegend(l, paths, options, labels, label);
    l.legend.moveTop(y);
    y = l.legend.bottom() + label;
    // Whole pixels, so that a picture of this size has no row the paper does not cover.
    l.area = QRectF(area.left(), area.top(), width, std::ceil(y - area.top()));
    return l;
}

QSize ChartSize(int width, const std::vector<ChartPath>& paths, const ChartOptions& options) {
    const ChartLayout l = LayoutChart(QRectF(0, 0, width, 0), paths, options);
    return {width, static_cast<int>(std::ceil(l.area.height()))};
}

}  // namespace tavrino::chart
