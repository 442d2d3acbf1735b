/*
 * Paints a column chart of direct sun and day length per date, sized from its width alone.
 * LayoutOf turns the area into fonts, a plot rectangle and text baselines, which the painting
 * helpers then share. SunHoursChartSize runs the same layout, so the picture handed to a renderer
 * has the height that the painting fills. PaintSunHoursChart draws from back to front: paper, hour
 * grid, dates or months, columns, then the texts. PaintMonths, PaintDates and PaintLegend measure
 * text in the painter's current font, so the label font must be set before they run.
 */
#include "chart/sun_hours_chart.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QLocale>
#include <QPainter>
#include <QPainterPath>

#include "chart/chart_layout.h"
#include "chart/chart_painter.h"
#include "chart/chart_text.h"

namespace tavrino::chart {
namespace {

// The colours of the two series: Okabe and Ito's orange for the sun, their sky blue, paled,
// for the day's length, readable beside each other by any common colour vision.
QColor DirectColour() {
    return PathColour(4);
}
QColor DayColour() {
    QColor c = PathColour(5);
    c.setAlphaF(0.45);
    return c;
}
const QColor kText(0x20, 0x20, 0x20);
const QColor kAxis(0x40, 0x40, 0x40);
const QColor kGrid(0, 0, 0, 45);

// Positions are in the painter's coordinates, with the area's left and top already added.
struct Layout {
    double unit = 1;
    double label = 15;  // the label font's size, pixels
    QFont labelFont;
    QFont titleFont;
    QRectF area;
    QRectF plot;
    double titleBaseline = 0;
    double axisBaseline = 0;  // the dates' or months' baseline
    double footnoteBaseline = 0;
    double legendMiddle = 0;  // the legend's line, centred on it
};

// Only the left, top and width of area count. A cursor y runs down the page, each row adding its
// own height and a gap in label sizes, so a new row moves everything below it. The plot is 0.34 of
// the width tall: 340 pixels for a width of 1000.
Layout LayoutOf(const QRectF& area) {
    Layout l;
    // Keeps the unit above zero when the area has no width.
    const double width = std::max(area.width(), 1.0);
    l.unit = width / kChartReferenceWidth;
    l.label = ChartLabelPixels(l.unit);
    l.labelFont = ChartFont(l.label);
    l.titleFont = ChartFont(l.label * 1.45);
    const QFontMetricsF labels(l.labelFont);
    const QFontMetricsF title(l.titleFont);
    // Room for the hour labels, which end half a label size left of the plot.
    const double side = labels.horizontalAdvance(QStringLiteral("24 h")) + l.label;
    double y = area.top() + l.label;
    l.titleBaseline = y + title.ascent();
    y += title.height() + l.label;
    l.plot = QRectF(area.left() + side, y, width - side - l.label * 2, width * 0.34);
    y = l.plot.bottom() + l.label * 0.4;
    l.axisBaseline = y + labels.ascent();
    y += labels.height() + l.label * 0.6;
    l.footnoteBaseline = y + labels.ascent();
    y += labels.height() + l.label * 0.8;
    l.legendMiddle = y + labels.height() * 0.6;
    y += labels.height() * 1.2 + l.label;
    // Rounded up to whole pixels, so that the conversion to a QSize cannot cut off the bottom.
    l.area = QRectF(area.left(), area.top(), width, std::ceil(y - area.top()));
    return l;
}

// The hours at the plot's top: 24, or more for a longer day, in whole steps of two.
double TopHoursOf(const SunHoursChart& chart) {
    // Starting at 24 also gives a chart without days a usable scale. A longest day of 24.5 hours
    // gives 2 * ceil(12.25) = 26.
    double most = 24;
    for (const SunHoursDay& d : chart.days) {
        most = std::max({most, d.dayMinutes / 60, d.directMinutes / 60});
    }
    return 2 * std::ceil(most / 2);
}

void PaintHours(QPainter& p, const Layout& l, double topHours) {
    p.setFont(l.labelFont);
    // Lines stand 4 hours apart once one hour is lower than 0.9 of a label. With 15-pixel labels
    // and 24 hours, that is a plot less than 324 pixels high.
    const double step = l.plot.height() / topHours < l.label * 0.9 ? 4 : 2;
    for (double h = 0; h <= topHours + 1e-9; h += step) {
        const double y = l.plot.bottom() - h / topHours * l.plot.height();
        p.setPen(QPen(h == 0 ? kAxis : kGrid, std::max(1.0, l.unit)));
        p.drawLine(QPointF(l.plot.left(), y), QPointF(l.plot.right(), y));
        p.setPen(kAxis);
        PaintText(p, l.plot.left() - l.label * 0.5, CentredBaseline(p.font(), y),
                  QStringLiteral("%1 h").arg(h), Align::Right);
    }
}

// A run of columns as one area (no seams between neighbours), each column as tall as minutes.
QPainterPath StepArea(const Layout& l, const std::vector<double>& minutes, double topHours,
                      double left, double width) {
    // Needs at least one value, since the slot is divided by their count; PaintSunHoursChart skips
    // the columns when there are no days.
    const double slot = l.plot.width() / static_cast<double>(minutes.size());
    QPainterPath path(QPointF(l.plot.left() + left, l.plot.bottom()));
    for (std::size_t i = 0; i < minutes.size(); ++i) {
        // Minutes become hours, then a share of the plot's height: 720 minutes under a top of 24
        // hours reach halfway up.
        const double y = l.plot.bottom() - minutes[i] / 60 / topHours * l.plot.height();
        const double x = l.plot.left() + static_cast<double>(i) * slot + left;
        // A run is recognised by width being no less than the slot. PaintColumns computes its slot
        // by the same division, so the two compare equal; if one changes, the other must follow,
        // or the run falls apart into bars.
        if (width < slot) {  // separate bars
            path.addRect(QRectF(QPointF(x, y), QPointF(x + width, l.plot.bottom())));
            continue;
        }
        // Starts at the previous column's right edge, so this line is the vertical step between
        // the two heights.
        path.lineTo(x, y);
        path.lineTo(x + width, y);
    }
    if (width >= slot) {
        path.lineTo(l.plot.left() + left + slot * static_cast<double>(minutes.size()),
                    l.plot.bottom());
        path.closeSubpath();
    }
    return path;
}

void PaintColumns(QPainter& p, const Layout& l, const SunHoursChart& chart, double topHours) {
    std::vector<double> day, direct;
    for (const SunHoursDay& d : chart.days) {
        day.push_back(d.dayMinutes);
        direct.push_back(d.directMinutes);
    }
    const double slot = l.plot.width() / static_cast<double>(chart.days.size());
    p.setPen(Qt::NoPen);
    // The threshold grows with the picture, so the same number of days gets nearly the same style
    // at any size.
    if (slot >= 10 * l.unit) {
        // Two bars side by side, with a gap between dates.
        const double gap = slot * 0.2;
        // A slot of 20 pixels has a gap of 4 and bars of 8: the day from 2 to 10, the direct sun
        // from 10 to 18.
        const double bar = (slot - gap) / 2;
        p.fillPath(StepArea(l, day, topHours, gap / 2, bar), DayColour());
        p.fillPath(StepArea(l, direct, topHours, gap / 2 + bar, bar), DirectColour());
    } else {
        // The day goes first, because the direct sun covers the same columns and has to lie on
        // top.
        p.fillPath(StepArea(l, day, topHours, 0, slot), DayColour());
        p.fillPath(StepArea(l, direct, topHours, 0, slot), DirectColour());
    }
}

// Months along the bottom: a tick where each begins, its name in the middle of its days.
void PaintMonths(QPainter& p, const Layout& l, const SunHoursChart& chart) {
    const QFontMetricsF m(p.font());
    const double slot = l.plot.width() / static_cast<double>(chart.days.size());
    std::size_t begin = 0;
    // Runs one past the last day so that the final month is closed too; the size test comes first
    // and keeps days[i] within range. Comparing the year as well separates the same month of two
    // years when they are neighbours.
    for (std::size_t i = 1; i <= chart.days.size(); ++i) {
        const bool ends = i == chart.days.size() ||
                          chart.days[i].date.month() != chart.days[begin].date.month() ||
                          chart.days[i].date.year() != chart.days[begin].date.year();
        if (!ends) {
            continue;
        }
        const QDate first = chart.days[begin].date;
        const double x0 = l.plot.left() + static_cast<double>(begin) * slot;
        const double x1 = l.plot.left() + static_cast<double>(i) * slot;
        // The year where one begins (and at the start); where "Jan 2025" has no room, the year
        // alone, so that a chart of several years still names each.
        QString name = QLocale::c().toString(first, begin == 0 || first.month() == 1
                                                        ? QStringLiteral("MMM yyyy")
                                                        : QStringLiteral("MMM"));
        // A bare month name has three letters, so only a name with a year is longer and can shrink
        // to the year alone.
        if (name.size() > 3 && m.horizontalAdvance(name) >= x1 - x0) {
            name = QString::number(first.year());
        }
        p.setPen(QPen(kGrid, std::max(1.0, l.unit)));
        p.drawLine(QPointF(x0, l.plot.top()), QPointF(x0, l.plot.bottom() + l.label * 0.3));
        // A name without room is left out, while its tick stays.
        if (m.horizontalAdvance(name) < x1 - x0) {
            p.setPen(kAxis);
            PaintText(p, (x0 + x1) / 2, l.axisBaseline, name, Align::Centre);
        }
        begin = i;
    }
}

// The dates along the bottom, every one that has room.
void PaintDates(QPainter& p, const Layout& l, const SunHoursChart& chart) {
    const QFontMetricsF m(p.font());
    const bool oneYear = std::all_of(chart.days.begin(), chart.days.end(), [&](const auto& d) {
        return d.date.year() == chart.days.front().date.year();
    });
    const QString format = oneYear ? QStringLiteral("d MMM") : QStringLiteral("d MMM yyyy");
    double widest = 0;
    for (const SunHoursDay& d : chart.days) {
        widest = std::max(widest, m.horizontalAdvance(QLocale::c().toString(d.date, format)));
    }
    const double slot = l.plot.width() / static_cast<double>(chart.days.size());
    // With a widest date of 40 pixels, labels of 15 and a slot of 10, ceil(5.5) = 6, so every
    // sixth date is named, starting with the first.
    const auto every = static_cast<std::size_t>(std::ceil((widest + l.label) / slot));
    p.setPen(kAxis);
    // The step is at least 1, as a step of 0 would never end the loop.
    for (std::size_t i = 0; i < chart.days.size(); i += std::max<std::size_t>(every, 1)) {
        PaintText(p, l.plot.left() + (static_cast<double>(i) + 0.5) * slot, l.axisBaseline,
                  QLocale::c().toString(chart.days[i].date, format), Align::Centre);
    }
}

void PaintLegend(QPainter& p, const Layout& l, const SunHoursChart& chart) {
    const QString direct = chart.skyline ? QStringLiteral("direct sun over the skyline")
                                         : QStringLiteral("direct sun over the level horizon");
    const QString day = QStringLiteral("length of the day (level horizon)");
    const QFontMetricsF m(p.font());
    const double swatch = l.label;
    const double baseline = CentredBaseline(p.font(), l.legendMiddle);
    double x = l.plot.left();
    // The swatches take their colours from the same functions as the columns, so the two cannot
    // drift apart.
    for (const auto& [colour, name] :
         {std::pair{DirectColour(), direct}, std::pair{DayColour(), day}}) {
        p.fillRect(QRectF(x, l.legendMiddle - swatch / 2, swatch, swatch), colour);
        p.setPen(kText);
        PaintText(p, x + swatch * 1.5, baseline, name, Align::Left);
        x += swatch * 1.5 + m.horizontalAdvance(name) + l.label * 2.5;
    }
}

}  // namespace

QSize SunHoursChartSize(int width) {
    // The height of 1 is a placeholder that LayoutOf does not read.
    return LayoutOf(QRectF(0, 0, width, 1)).area.size().toSize();
}

void PaintSunHoursChart(QPainter& painter, const QRectF& area, const SunHoursChart& chart) {
    const Layout l = LayoutOf(area);
    QPainter& p = painter;
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    // Fills the layout's area rather than the caller's, whose height may differ.
    p.fillRect(l.area, Qt::white);
    // The grid and the month ticks under the columns, which the pale day shows through.
    const double topHours = TopHoursOf(chart);
    PaintHours(p, l, topHours);
    p.setFont(l.labelFont);
    // Exactly kMaxDatedColumns days still get dates. Both helpers divide by the number of days, so
    // neither may run on an empty chart.
    if (chart.days.size() > kMaxDatedColumns) {
        PaintMonths(p, l, chart);
    } else if (!chart.days.empty()) {
        PaintDates(p, l, chart);
    }
    if (!chart.days.empty()) {
        PaintColumns(p, l, chart, topHours);
    }
    p.setPen(kText);
    PaintText(p, l.plot.left(), l.footnoteBaseline, chart.skylineNote, Align::Left);
    PaintText(p, l.plot.right(), l.footnoteBaseline, chart.daysNote, Align::Right);
    PaintLegend(p, l, chart);
    // Set only after the legend, which would otherwise be measured and painted in the larger title
    // font.
    p.setFont(l.titleFont);
    PaintText(p, l.plot.left(), l.titleBaseline,
              chart.place.isEmpty() ? QStringLiteral("Hours of direct sun")
                                    : QStringLiteral("Hours of direct sun at %1").arg(chart.place),
              Align::Left);
    p.restore();
}

QByteArray RenderSunHoursChart(ChartFormat format, int width, const SunHoursChart& chart,
                               PictureRenderer render) {
    // The lambda refers to the caller's chart, so a renderer has to call it before returning, as
    // the SVG and PNG ones do.
    return render(
        format, SunHoursChartSize(width), QStringLiteral("Hours of direct sun"),
        [&](QPainter& painter, const QRectF& area) { PaintSunHoursChart(painter, area, chart); });
}

std::optional<QString> SaveSunHoursChart(const QString& path, ChartFormat format, int width,
                                         const SunHoursChart& chart, PictureRenderer render) {
    return SavePicture(path, RenderSunHoursChart(format, width, chart, render));
}

}  // namespace tavrino::chart
