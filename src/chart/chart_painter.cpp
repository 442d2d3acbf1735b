#include "chart/chart_painter.h"

#include <algorithm>
#include <array>
#include <set>

#include <QFontMetricsF>
#include <QPainter>

#include "chart/chart_bands.h"
#include "chart/chart_hours.h"
#include "chart/chart_labels.h"
#include "chart/chart_paths.h"
#include "platform/time_zone.h"
#include "sky/compass.h"

namespace tavrino::chart {
namespace {

// Okabe and Ito's palette, black last but one and yellow, the faintest on white, last.
constexpr std::array<QRgb, 8> kPalette = {0xff0072b2, 0xffd55e00, 0xff009e73, 0xffcc79a7,
                                          0xffe69f00, 0xff56b4e9, 0xff000000, 0xfff0e442};

// The looks of twelve paths, the palette's index and whether dashed. Made for the 21st of every
// month, whose curves lie close in pairs mirrored about the June solstice (January and November,
// February and October, ... May and July): the first half of the year solid, the second dashed,
// and each pair in different colours. Yellow, faint as a dashed line on white, is left out.
struct PathLook {
    std::size_t colour;
    bool dashed;
};
constexpr std::array<PathLook, 12> kLooks = {{{0, false},
                                              {1, false},
                                              {2, false},
                                              {3, false},
                                              {4, false},
                                              {5, false},
                                              {6, true},
                                              {1, true},
                                              {0, true},
                                              {2, true},
                                              {4, true},
                                              {3, true}}};

PathLook lookOf(int index) {
    return kLooks[static_cast<std::size_t>(index) % kLooks.size()];
}

struct Colours {
    QColor paper;
    std::array<QColor, 4> bands;  // civil, nautical, astronomical, night
    QColor grid;
    QColor horizon;
    QColor text;
    QColor bandText;
};

Colours coloursOf(ChartLook look) {
    if (look == ChartLook::Overlay) {
        return {Qt::transparent,
                {QColor(90, 130, 210, 70), QColor(70, 100, 180, 55), QColor(50, 70, 150, 40),
                 QColor(0, 0, 0, 0)},
                QColor(255, 255, 255, 60),
                QColor(255, 255, 255, 170),
                QColor(255, 255, 255, 220),
                QColor(255, 255, 255, 150)};
    }
    return {Qt::white,
            {QColor(0xe6, 0xeb, 0xf3), QColor(0xcd, 0xd6, 0xe6), QColor(0xb4, 0xc1, 0xd9),
             QColor(0x9d, 0xab, 0xc6)},
            QColor(0, 0, 0, 45),
            QColor(0x40, 0x40, 0x40),
            QColor(0x20, 0x20, 0x20),
            QColor(0x40, 0x48, 0x60)};
}

enum class Align { Left, Centre, Right };

// Text with its baseline at y, started, centred or ended at x.
void text(QPainter& p, double x, double y, const QString& s, Align align) {
    const double width = QFontMetricsF(p.font()).horizontalAdvance(s);
    const double left = align == Align::Left     ? x
                        : align == Align::Centre ? x - width / 2
                                                 : x - width;
    p.drawText(QPointF(left, y), s);
}

// The baseline that centres a line of text of the painter's font on y.
double centredBaseline(const QPainter& p, double y) {
    const QFontMetricsF m(p.font());
    return y + (m.ascent() - m.descent()) / 2;
}

void paintBands(QPainter& p, const ChartLayout& l, const Colours& c) {
    if (l.minAltitudeDeg >= 0) {
        return;
    }
    p.setPen(Qt::NoPen);
    std::size_t i = 0;
    for (const TwilightBand& band : TwilightBands(l.minAltitudeDeg)) {
        p.fillRect(QRectF(l.at(0, band.topDeg), l.at(360, band.bottomDeg)), c.bands[i++]);
    }
}

void paintGrid(QPainter& p, const ChartLayout& l, const Colours& c) {
    QPen grid(c.grid, std::max(1.0, l.unit));
    grid.setCapStyle(Qt::FlatCap);
    p.setPen(grid);
    p.setBrush(Qt::NoBrush);
    for (int az = 15; az < 360; az += 15) {
        p.drawLine(l.at(az, l.maxAltitudeDeg), l.at(az, l.minAltitudeDeg));
    }
    for (int alt = static_cast<int>(l.minAltitudeDeg) + 10; alt < l.maxAltitudeDeg; alt += 10) {
        if (alt != 0) {
            p.drawLine(l.at(0, alt), l.at(360, alt));
        }
    }
    p.drawRect(l.plot);
    QPen horizon(c.horizon, std::max(1.5, 2.2 * l.unit));
    horizon.setCapStyle(Qt::FlatCap);
    p.setPen(horizon);
    p.drawLine(l.at(0, 0), l.at(360, 0));
}

void paintPaths(QPainter& p, const ChartLayout& l, const std::vector<ChartPath>& paths) {
    const double radius = DotRadius(l);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const int index = static_cast<int>(i);
        QPen pen = PathPen(index, l);
        if (paths[i].steps.size() > kMaxDottedSteps) {
            // Months of days drawn over each other: a hairline shows the band they fill, and the
            // raster engine draws it many times faster than a wide line with round joins.
            pen.setWidth(1);
            pen.setCosmetic(true);
        }
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (const QPolygon& line : PathLines(paths[i], l)) {
            p.drawPolyline(line);
        }
        if (paths[i].steps.size() > kMaxDottedSteps) {
            continue;
        }
        p.setPen(Qt::NoPen);
        p.setBrush(PathColour(index));
        for (const ChartStep& step : paths[i].steps) {
            if (IsShown(step, l)) {
                p.drawEllipse(l.at(step.azimuthDeg, step.altitudeDeg), radius, radius);
            }
        }
    }
}

void paintTexts(QPainter& p, const std::vector<PlacedText>& texts) {
    for (const PlacedText& t : texts) {
        p.drawText(t.baseline, t.text);
    }
}

void paintLabels(QPainter& p, const ChartLayout& l, const ChartLabels& labels, const Colours& c) {
    p.setFont(l.hourFont);
    p.setPen(c.text);
    for (const HourLabel& label : labels.hours) {
        p.drawText(label.baseline, label.text);
    }
    p.setPen(c.bandText);
    paintTexts(p, labels.bands);
    for (const PlacedText& name : labels.names) {
        p.setPen(PathColour(name.path));
        p.drawText(name.baseline, name.text);
    }
    p.setFont(l.labelFont);
    p.setPen(c.text);
    paintTexts(p, labels.axis);
}

void paintLegend(QPainter& p, const ChartLayout& l) {
    const int count = static_cast<int>(l.legendTexts.size());
    const int rows = (count + l.legendColumns - 1) / std::max(l.legendColumns, 1);
    const double columnWidth = l.legend.width() / l.legendColumns;
    const double label = l.labelFont.pixelSize();
    p.setFont(l.labelFont);
    for (int i = 0; i < count; ++i) {
        const double x = l.legend.left() + (i / rows) * columnWidth;
        const double middle = l.legend.top() + (i % rows + 0.5) * l.legendRowHeight;
        // The last entry tells how many paths the legend leaves out, with no swatch.
        if (l.legendMore == 0 || i + 1 < count) {
            p.setPen(PathPen(i, l));
            p.drawLine(QPointF(x, middle), QPointF(x + label * 2.2, middle));
            p.setPen(Qt::NoPen);
            p.setBrush(PathColour(i));
            const double radius = DotRadius(l);
            p.drawEllipse(QPointF(x + label * 1.1, middle), radius, radius);
            p.setBrush(Qt::NoBrush);
        }
        p.setPen(QColor(0x20, 0x20, 0x20));
        text(p, x + label * 3, centredBaseline(p, middle),
             l.legendTexts[static_cast<std::size_t>(i)], Align::Left);
    }
}

}  // namespace

QColor PathColour(int index) {
    return QColor::fromRgba(kPalette[lookOf(index).colour]);
}

QPen PathPen(int index, const ChartLayout& layout) {
    QPen pen(PathColour(index), std::max(1.0, 1.8 * layout.unit));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    // Beyond twelve paths the looks come round again with dots, then dots and dashes.
    const std::size_t round = static_cast<std::size_t>(index) / kLooks.size();
    if (round > 0) {
        pen.setStyle(round % 2 == 1 ? Qt::DotLine : Qt::DashDotLine);
    } else if (lookOf(index).dashed) {
        pen.setStyle(Qt::DashLine);
    }
    return pen;
}

QString CompassLabel(int azimuthDeg) {
    const std::string_view point = sky::CompassPoint(azimuthDeg);
    return QStringLiteral("%1 %2°")
        .arg(QString::fromLatin1(point.data(), static_cast<qsizetype>(point.size())))
        .arg(azimuthDeg);
}

QString HoursNote(const std::vector<ChartPath>& paths, const QTimeZone& zone) {
    if (zone == QTimeZone::utc()) {
        return QStringLiteral("Hours: UT");
    }
    platform::ZoneOffsets offsets(zone);
    std::set<int> seen;
    for (const ChartPath& path : paths) {
        for (const ChartStep& step : path.steps) {
            seen.insert(offsets.offsetAt(step.utSeconds));
        }
    }
    QStringList texts;
    for (const int offset : seen) {
        texts << platform::offsetText(offset);
    }
    return QStringLiteral("Hours: %1, UTC%2").arg(platform::timeZoneName(zone), texts.join(u'/'));
}

void PaintChart(QPainter& p, const ChartLayout& l, const std::vector<ChartPath>& paths,
                const ChartOptions& options) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Colours c = coloursOf(options.look);
    const bool paper = options.look == ChartLook::Paper;
    if (paper) {
        p.fillRect(l.area, c.paper);
    }
    paintBands(p, l, c);
    paintGrid(p, l, c);
    if (options.lines) {
        paintPaths(p, l, paths);
    }
    paintLabels(p, l, PlaceLabels(paths, l, options), c);
    if (paper) {
        p.setFont(l.titleFont);
        p.setPen(c.text);
        const QString title =
            SharePlace(paths)
                ? QStringLiteral("The sun's path at %1")
                      .arg(PlaceText(paths.front().latitudeDeg, paths.front().longitudeDeg))
                : QStringLiteral("The sun's path");
        text(p, l.plot.left(), l.titleBaseline, title, Align::Left);
        p.setFont(l.labelFont);
        text(p, l.plot.right(), l.footnoteBaseline, HoursNote(paths, options.zone), Align::Right);
        paintLegend(p, l);
    }
    p.restore();
}

void PaintChart(QPainter& painter, const QRectF& area, const std::vector<ChartPath>& paths,
                const ChartOptions& options) {
    PaintChart(painter, LayoutChart(area, paths, options), paths, options);
}

}  // namespace tavrino::chart
