/*
 * Paints a laid-out chart back to front with one painter, so the order of the calls in PaintChart
 * decides what covers what. A ChartLayout turns degrees into pixels through its at(), and each
 * helper gets that layout with one set of Colours chosen from the look. The path colours stand
 * apart from that set: they come from a path's index in the paths list, which ties together its
 * line, dots, name and legend swatch. Most helpers leave their own pen, brush or font behind, so
 * each one sets what it needs before drawing, and the outer save and restore give the caller its
 * state back.
 */
#include "chart/chart_painter.h"

#include <algorithm>
#include <array>

#include <QFontMetricsF>
#include <QPainter>

#include "chart/chart_backdrop.h"
#include "chart/chart_bands.h"
#include "chart/chart_clock.h"
#include "chart/chart_hours.h"
#include "chart/chart_labels.h"
#include "chart/chart_paths.h"
#include "chart/chart_skyline.h"
#include "chart/chart_text.h"
#include "sky/compass.h"

namespace tavrino::chart {
namespace {

// Filled by position in ColoursOf, so a new or moved field must be added or moved at the same
// place in both lists there.
struct Colours {
    QColor paper;
    std::array<QColor, 4> bands;  // civil, nautical, astronomical, night
    QColor grid;
    QColor horizon;
    QColor text;
    QColor bandText;
    QColor earth;     // the skyline's silhouette
    QColor hourLine;  // the hour lines and their hours
};

// The overlay's colours are mostly half-transparent, to let what lies beneath show through; its
// night band and its paper are fully transparent. The paper look has opaque bands that darken
// downwards.
Colours ColoursOf(ChartLook look) {
    if (look == ChartLook::Overlay) {
        return {Qt::transparent,
                {QColor(90, 130, 210, 70), QColor(70, 100, 180, 55), QColor(50, 70, 150, 40),
                 QColor(0, 0, 0, 0)},
                QColor(255, 255, 255, 60),
                QColor(255, 255, 255, 170),
                QColor(255, 255, 255, 220),
                QColor(255, 255, 255, 150),
                QColor(60, 42, 24, 150),
                QColor(255, 190, 170, 200)};
    }
    return {Qt::white,
            {QColor(0xe6, 0xeb, 0xf3), QColor(0xcd, 0xd6, 0xe6), QColor(0xb4, 0xc1, 0xd9),
             QColor(0x9d, 0xab, 0xc6)},
            QColor(0, 0, 0, 45),
            QColor(0x40, 0x40, 0x40),
            QColor(0x20, 0x20, 0x20),
            QColor(0x40, 0x48, 0x60),
            QColor(0x4a, 0x36, 0x22, 140),
            QColor(0xa0, 0x2c, 0x2c)};
}

// Draws nothing when the chart ends at the horizon, which LayoutChart arranges for the
// above-horizon range and for every round projection. The band fills can therefore be plain
// rectangles across a panorama.
void PaintBands(QPainter& p, const ChartLayout& l, const Colours& c) {
    if (l.minAltitudeDeg >= 0) {
        return;
    }
    p.setPen(Qt::NoPen);
    std::size_t i = 0;
    for (const TwilightBand& band : TwilightBands(l.minAltitudeDeg)) {
        // Colours are handed out in the order the bands arrive, so TwilightBands must list them
        // from the horizon down and give no more than four.
        p.fillRect(QRectF(l.at(0, band.topDeg), l.at(360, band.bottomDeg)), c.bands[i++]);
    }
}

// Rings every 10 degrees of altitude, lines every 15 degrees of azimuth from the horizon to the
// ring of 80 degrees, the horizon's circle stronger.
void PaintRoundGrid(QPainter& p, const ChartLayout& l, const Colours& c) {
    // With the unit at 1 (a chart 1600 pixels wide) a grid line is 1 pixel wide; on smaller charts
    // the lower limit keeps it there instead of letting it fade.
    QPen grid(c.grid, std::max(1.0, l.unit));
    grid.setCapStyle(Qt::FlatCap);
    p.setPen(grid);
    p.setBrush(Qt::NoBrush);
    const QPointF centre = l.plot.center();
    for (int alt = 10; alt < 90; alt += 10) {
        // Azimuth 0 points straight up from the centre, so the difference in y alone is the ring's
        // radius, whichever round projection is in use.
        const double r = centre.y() - l.at(0, alt).y();
        p.drawEllipse(centre, r, r);
    }
    for (int az = 0; az < 360; az += 15) {
        // Only the four lines at 0, 90, 180 and 270 degrees run on to the zenith; the other twenty
        // stop at the innermost ring, so that they don't crowd together at the centre.
        p.drawLine(l.at(az, 0), l.at(az, az % 90 == 0 ? 90 : 80));
    }
    // At 800 pixels wide the unit is 0.5 and 2.2 * 0.5 = 1.1, so the limit of 1.5 applies and the
    // horizon still stands out from the 1 pixel grid.
    QPen horizon(c.horizon, std::max(1.5, 2.2 * l.unit));
    p.setPen(horizon);
    p.drawEllipse(centre, l.plot.width() / 2, l.plot.width() / 2);
}

void PaintGrid(QPainter& p, const ChartLayout& l, const Colours& c) {
    if (l.round()) {
        PaintRoundGrid(p, l, c);
        return;
    }
    QPen grid(c.grid, std::max(1.0, l.unit));
    grid.setCapStyle(Qt::FlatCap);
    p.setPen(grid);
    p.setBrush(Qt::NoBrush);
    // Azimuths 0 and 360 are the plot's own edges, which the rectangle below draws.
    for (int az = 15; az < 360; az += 15) {
        p.drawLine(l.at(az, l.maxAltitudeDeg), l.at(az, l.minAltitudeDeg));
    }
    // Starts one step above the bottom edge: at -80 for a full panorama, at 10 for one that begins
    // at the horizon. The steps fall on round tens, and so hit 0 exactly, only while the lowest
    // altitude is a multiple of 10.
    for (int alt = static_cast<int>(l.minAltitudeDeg) + 10; alt < l.maxAltitudeDeg; alt += 10) {
        if (alt != 0) {
            p.drawLine(l.at(0, alt), l.at(360, alt));
        }
    }
    p.drawRect(l.plot);
    // Drawn after the frame, because on a chart that starts at the horizon this line lies on the
    // frame's bottom edge and has to cover it.
    QPen horizon(c.horizon, std::max(1.5, 2.2 * l.unit));
    horizon.setCapStyle(Qt::FlatCap);
    p.setPen(horizon);
    p.drawLine(l.at(0, 0), l.at(360, 0));
}

// The skyline's silhouette, half-transparent so that the grid shows through; over a backdrop,
// which shows the ground itself, its top edge alone. On the panorama kept inside the plot.
void PaintSkyline(QPainter& p, const ChartLayout& l, const sky::HorizonProfile& profile,
                  const Colours& c, bool overBackdrop) {
    const QPolygonF silhouette =
        overBackdrop ? SkylineLine(profile, l) : SkylinePolygon(profile, l);
    if (silhouette.isEmpty()) {
        return;
    }
    p.save();
    if (!l.round()) {
        // Intersecting keeps a clip the caller has already set; replacing it would let the skyline
        // paint outside that.
        p.setClipRect(l.plot, Qt::IntersectClip);
    }
    if (overBackdrop) {
        p.setPen(QPen(c.horizon, std::max(1.5, 2.2 * l.unit)));
        p.setBrush(Qt::NoBrush);
        p.drawPolyline(silhouette);
    } else {
        p.setPen(Qt::NoPen);
        p.setBrush(c.earth);
        p.drawPolygon(silhouette);
    }
    p.restore();
}

// The picture behind the grid, inside the plot.
void PaintBackdrop(QPainter& p, const ChartLayout& l, const site::Surround& surround) {
    p.save();
    p.setClipRect(l.plot, Qt::IntersectClip);
    // The image is drawn at its own size from the plot's corner, without scaling, so BackdropImage
    // has to make it to fit this layout.
    p.drawImage(l.plot.topLeft(), BackdropImage(surround, l));
    p.restore();
}

// Thin lines in a colour of their own, apart from the paths' palette.
void PaintHourLines(QPainter& p, const ChartLayout& l, const std::vector<ChartHourLine>& lines,
                    const Colours& c) {
    QPen pen(c.hourLine, std::max(1.0, 1.1 * l.unit));
    pen.setJoinStyle(Qt::RoundJoin);
    pen.setCapStyle(Qt::RoundCap);
    p.setPen(pen);
    p.setBrush(Qt::NoBrush);
    for (const ChartHourLine& line : lines) {
        // On the panorama a line that crosses north comes back as two pieces, one ending at each
        // edge, and so is not drawn as a stroke across the whole plot.
        for (const QPolygon& piece : PathLines(line.steps, l)) {
            p.drawPolyline(piece);
        }
    }
}

// A path's place in the list picks its look, so the list must be in the same order as the one the
// layout was made from, or the legend would name the wrong lines.
void PaintPaths(QPainter& p, const ChartLayout& l, const std::vector<ChartPath>& paths,
                const ChartOptions& options) {
    const double radius = DotRadius(l);
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const int index = static_cast<int>(i);
        QPen pen = PathPen(index, l);
        if (paths[i].steps.size() > kMaxDottedSteps) {
            // Months of days drawn over each other: a hairline shows the band they fill, and the
            // raster engine draws it many times faster than a wide line with round joins.
            pen.setWidth(1);
            // Keeps the line one pixel wide whatever scale the painter's transform has.
            pen.setCosmetic(true);
        }
        p.setPen(pen);
        p.setBrush(Qt::NoBrush);
        for (const QPolygon& line : PathLines(paths[i], l)) {
            p.drawPolyline(line);
        }
        // The same limit makes LegendText add "(line only)", so the two must change together.
        if (paths[i].steps.size() > kMaxDottedSteps) {
            continue;
        }
        // A sun behind the skyline is a ring: there, but out of sight.
        QPen ring(PathColour(index), std::max(1.0, 1.2 * l.unit));
        for (const ChartStep& step : paths[i].steps) {
            if (!IsShown(step, l)) {
                continue;
            }
            const bool hidden = options.horizon && IsBehindSkyline(*options.horizon, step);
            if (hidden) {
                p.setPen(ring);
                p.setBrush(Qt::NoBrush);
            } else {
                // Pen and brush are set again for every dot, since rings and filled dots can
                // alternate along one path.
                p.setPen(Qt::NoPen);
                p.setBrush(PathColour(index));
            }
            p.drawEllipse(l.at(step.azimuthDeg, step.altitudeDeg), radius, radius);
        }
    }
}

void PaintTexts(QPainter& p, const std::vector<PlacedText>& texts) {
    for (const PlacedText& t : texts) {
        p.drawText(t.baseline, t.text);
    }
}

// The fonts here must be those the labels were measured in, or the boxes that keep them apart
// would no longer match the drawn text.
void PaintLabels(QPainter& p, const ChartLayout& l, const ChartLabels& labels, const Colours& c) {
    p.setFont(l.hourFont);
    p.setPen(c.text);
    for (const HourLabel& label : labels.hours) {
        p.drawText(label.baseline, label.text);
    }
    p.setPen(c.hourLine);
    PaintTexts(p, labels.lineHours);
    p.setPen(c.bandText);
    PaintTexts(p, labels.bands);
    for (const PlacedText& name : labels.names) {
        // Gives the name the colour of the curve it belongs to; path must be a valid index, not
        // the default of -1.
        p.setPen(PathColour(name.path));
        p.drawText(name.baseline, name.text);
    }
    p.setFont(l.labelFont);
    p.setPen(c.text);
    PaintTexts(p, labels.axis);
}

// Fills the columns from top to bottom, then left to right, with the row count LayoutLegend used
// for the block's height. Seven texts in two columns make (7 + 2 - 1) / 2 = 4 rows, so the entry
// at index 5 goes to column 1, row 1.
void PaintLegend(QPainter& p, const ChartLayout& l) {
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
        // LayoutLegend reckons each column as three label heights before the text and two after
        // it; the swatch takes 2.2 of the first three, and a change here needs the same change
        // there.
        PaintText(p, x + label * 3, CentredBaseline(p.font(), middle),
                  l.legendTexts[static_cast<std::size_t>(i)], Align::Left);
    }
}

}  // namespace

QString CompassLabel(int azimuthDeg) {
    // A string_view need not end in a null character, so its length is passed along with its data.
    const std::string_view point = sky::CompassPoint(azimuthDeg);
    return QStringLiteral("%1 %2°")
        .arg(QString::fromLatin1(point.data(), static_cast<qsizetype>(point.size())))
        .arg(azimuthDeg);
}

// Every projection but the polar one gets the stereographic text, the panorama included, so it is
// to be asked for round layouts only, as PaintChart does.
QString ProjectionNote(sky::Projection projection) {
    return projection == sky::Projection::Polar
               ? QStringLiteral("Polar projection, equidistant: north up, east right")
               : QStringLiteral("Stereographic projection: north up, east right");
}

// The layout must come from the same paths and options: the legend's texts were fixed there, and
// with the overlay look it has no title, footnote or legend positions at all.
void PaintChart(QPainter& p, const ChartLayout& l, const std::vector<ChartPath>& paths,
                const ChartOptions& options) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);
    const Colours c = ColoursOf(options.look);
    const bool paper = options.look == ChartLook::Paper;
    if (paper) {
        p.fillRect(l.area, c.paper);
    }
    // Bands go under the backdrop, which covers them inside the plot wherever its picture is
    // opaque.
    PaintBands(p, l, c);
    if (options.backdrop) {
        PaintBackdrop(p, l, *options.backdrop);
    }
    PaintGrid(p, l, c);
    if (options.horizon) {
        PaintSkyline(p, l, *options.horizon, c, options.backdrop != nullptr);
    }
    PaintHourLines(p, l, options.hourLines, c);
    if (options.lines) {
        PaintPaths(p, l, paths, options);
    }
    // Labels are placed anew at each painting and drawn over the paths, also when options.lines is
    // off.
    PaintLabels(p, l, PlaceLabels(paths, l, options), c);
    if (paper) {
        p.setFont(l.titleFont);
        p.setPen(c.text);
        // SharePlace is false for an empty list, so front() is reached only when there is a path.
        const QString title =
            SharePlace(paths)
                ? QStringLiteral("The sun's path at %1")
                      .arg(PlaceText(paths.front().latitudeDeg, paths.front().longitudeDeg))
                : QStringLiteral("The sun's path");
        PaintText(p, l.plot.left(), l.titleBaseline, title, Align::Left);
        p.setFont(l.labelFont);
        // On a round chart both notes share one baseline, this one ending at the plot's right edge
        // and the projection's starting at its left.
        PaintText(p, l.plot.right(), l.footnoteBaseline, HoursNote(paths, options), Align::Right);
        if (l.round()) {
            PaintText(p, l.plot.left(), l.footnoteBaseline, ProjectionNote(l.projection),
                      Align::Left);
        }
        PaintLegend(p, l);
    }
    p.restore();
}

// Computes the layout on every call; a caller that already has one can pass it to the other
// overload instead.
void PaintChart(QPainter& painter, const QRectF& area, const std::vector<ChartPath>& paths,
                const ChartOptions& options) {
    PaintChart(painter, LayoutChart(area, paths, options), paths, options);
}

}  // namespace tavrino::chart
