#include "chart/chart_labels.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include <QDate>
#include <QFontMetricsF>
#include <QLocale>

#include "chart/chart_bands.h"
#include "chart/chart_hour_lines.h"
#include "chart/chart_painter.h"
#include "chart/chart_paths.h"
#include "chart/chart_text.h"
#include "sky/angles.h"

namespace tavrino::chart {
namespace {

// A text of that font with its baseline at y, started, centred or ended at x.
PlacedText Placed(const QFont& font, double x, double y, const QString& s, Align align) {
    const QFontMetricsF m(font);
    const double width = m.horizontalAdvance(s);
    const double left = AlignedLeft(x, width, align);
    return {QPointF(left, y), s, QRectF(left, y - m.ascent(), width, m.ascent() + m.descent())};
}

// The same with the box's top left corner at corner.
PlacedText PlacedAt(const QFont& font, const QPointF& corner, const QString& s) {
    const QFontMetricsF m(font);
    return Placed(font, corner.x(), corner.y() + m.ascent(), s, Align::Left);
}

// The first of the candidates that lies inside the plot and clear of labels and dots; it joins
// labels. Nothing when none does.
std::optional<PlacedText> FirstClear(const std::vector<PlacedText>& candidates,
                                     const ChartLayout& l, PlacedRects& labels,
                                     const PlacedRects& dots) {
    // A little room around a name, so that it never just touches a label or a dot.
    const double room = std::max(0.5, l.unit);
    for (const PlacedText& c : candidates) {
        const QRectF clear = c.box.adjusted(-room, -room, room, room);
        if (l.plot.contains(c.box) && !labels.overlaps(clear) && !dots.overlaps(clear)) {
            labels.add(c.box);
            return c;
        }
    }
    return std::nullopt;
}

// The bands' names under the south, where the sun stands highest and the bands are most often
// empty; where hours or dots are there, at the nearest azimuth of the grid that is clear.
std::vector<PlacedText> PlaceBandNames(const ChartLayout& l, PlacedRects& labels,
                                       const PlacedRects& dots) {
    std::vector<PlacedText> out;
    for (const TwilightBand& band : TwilightBands(l.minAltitudeDeg)) {
        const double baseline = CentredBaseline(l.hourFont, l.at(0, band.nameDeg).y());
        std::vector<PlacedText> candidates;
        for (int step = 0; step <= 12; ++step) {
            for (const int az : {180 - 15 * step, 180 + 15 * step}) {
                candidates.push_back(Placed(l.hourFont, l.at(az, 0).x(), baseline,
                                            QString::fromUtf8(band.name), Align::Centre));
            }
        }
        if (auto name = FirstClear(candidates, l, labels, dots)) {
            out.push_back(*name);
        }
    }
    return out;
}

// Where a curve's name may stand, best first: the end of its line, then its start (where a
// curve close to another, its mirror month, ends at the same place), then points further along
// the line from either end.
std::vector<QPointF> NameAnchors(const std::vector<QPolygon>& lines) {
    const QPolygon& last = lines.back();
    const QPolygon& first = lines.front();
    std::vector<QPointF> anchors{last.back(), first.front()};
    const qsizetype lastSize = last.size();
    const qsizetype firstSize = first.size();
    for (qsizetype k = 1; k <= 4; ++k) {
        anchors.push_back(last[std::max<qsizetype>(0, lastSize - 1 - k * lastSize / 10)]);
        anchors.push_back(first[std::min<qsizetype>(firstSize - 1, k * firstSize / 10)]);
    }
    return anchors;
}

// Each day's curve named beside its line's end, when the chart has more than one path.
std::vector<PlacedText> PlaceCurveNames(const std::vector<ChartPath>& paths, const ChartLayout& l,
                                        PlacedRects& labels, const PlacedRects& dots) {
    std::vector<PlacedText> out;
    if (paths.size() < 2) {
        return out;
    }
    const QFontMetricsF m(l.hourFont);
    const double h = m.ascent() + m.descent();
    const double gap = DotRadius(l) + 1.5 * l.unit;
    for (std::size_t i = 0; i < paths.size(); ++i) {
        const QString name = CurveName(paths[i]);
        const std::vector<QPolygon> lines = PathLines(paths[i], l);
        if (name.isEmpty() || lines.empty() || paths[i].durationHours > 24) {
            continue;
        }
        const double w = m.horizontalAdvance(name);
        std::vector<PlacedText> candidates;
        for (const QPointF& end : NameAnchors(lines)) {
            const QPointF corners[] = {
                {end.x() + gap, end.y() - h / 2},     {end.x() - gap - w, end.y() - h / 2},
                {end.x() - w / 2, end.y() - gap - h}, {end.x() - w / 2, end.y() + gap},
                {end.x() + gap, end.y() - gap - h},   {end.x() - gap - w, end.y() - gap - h},
                {end.x() + gap, end.y() + gap},       {end.x() - gap - w, end.y() + gap},
            };
            for (const QPointF& corner : corners) {
                candidates.push_back(PlacedAt(l.hourFont, corner, name));
                candidates.back().path = static_cast<int>(i);
            }
        }
        if (auto placedName = FirstClear(candidates, l, labels, dots)) {
            out.push_back(*placedName);
        }
    }
    return out;
}

// Every dot as its square.
PlacedRects DotRects(const std::vector<ChartPath>& paths, const ChartLayout& l,
                     const ChartOptions& options) {
    PlacedRects dots = LabelRects(l);
    if (!options.lines) {
        return dots;
    }
    const double r = DotRadius(l);
    for (const ChartPath& path : paths) {
        if (path.steps.size() > kMaxDottedSteps) {
            continue;
        }
        for (const ChartStep& step : path.steps) {
            if (IsShown(step, l)) {
                const QPointF c = l.at(step.azimuthDeg, step.altitudeDeg);
                dots.add(QRectF(c.x() - r, c.y() - r, 2 * r, 2 * r));
            }
        }
    }
    return dots;
}

// Each hour line's hour at its highest point: above it, beside or below it; where that is taken,
// the same a week, a fortnight or a month of the line's days on either side.
std::vector<PlacedText> PlaceHourLineLabels(const std::vector<ChartHourLine>& lines,
                                            const ChartLayout& l, PlacedRects& labels,
                                            const PlacedRects& dots) {
    std::vector<PlacedText> out;
    const QFontMetricsF m(l.hourFont);
    const double h = m.ascent() + m.descent();
    const double gap = 2 * l.unit + 1;
    for (const ChartHourLine& line : lines) {
        if (line.steps.empty()) {
            continue;
        }
        const QString text = QString::number(line.hour);
        const double w = m.horizontalAdvance(text);
        const auto highest = static_cast<std::ptrdiff_t>(&HighestStep(line) - line.steps.data());
        const auto count = static_cast<std::ptrdiff_t>(line.steps.size());
        std::vector<PlacedText> candidates;
        for (const std::ptrdiff_t offset : {0, -7, 7, -14, 14, -30, 30}) {
            const ChartStep& step = line.steps[static_cast<std::size_t>(
                std::clamp<std::ptrdiff_t>(highest + offset, 0, count - 1))];
            if (!IsShown(step, l)) {
                continue;
            }
            const QPointF p = l.at(step.azimuthDeg, step.altitudeDeg);
            const QPointF corners[] = {{p.x() - w / 2, p.y() - gap - h},
                                       {p.x() + gap, p.y() - h / 2},
                                       {p.x() - gap - w, p.y() - h / 2},
                                       {p.x() - w / 2, p.y() + gap}};
            for (const QPointF& corner : corners) {
                candidates.push_back(PlacedAt(l.hourFont, corner, text));
            }
        }
        if (auto label = FirstClear(candidates, l, labels, dots)) {
            out.push_back(*label);
        }
    }
    return out;
}

// The labels of a round chart: every 15 degrees of azimuth around the outside of the horizon's
// circle (the compass point with its degrees every 45), and the altitude of each ring beside the
// south line.
std::vector<PlacedText> RoundAxisLabels(const ChartLayout& l) {
    std::vector<PlacedText> out;
    const QFont& font = l.labelFont;
    const QFontMetricsF m(font);
    const double space = font.pixelSize() * 0.4;
    const QPointF centre = l.plot.center();
    const double radius = l.plot.width() / 2 + space;
    for (int az = 0; az < 360; az += 15) {
        const QString s = az % 45 == 0 ? CompassLabel(az) : QStringLiteral("%1°").arg(az);
        const double w = m.horizontalAdvance(s);
        const double h = m.ascent() + m.descent();
        const double a = az * sky::kRadPerDeg;
        const double dx = std::sin(a);
        const double dy = -std::cos(a);
        // Out from the circle until the box's nearest side touches it.
        const double reach = radius + std::fabs(dx) * w / 2 + std::fabs(dy) * h / 2;
        const QPointF c(centre.x() + dx * reach, centre.y() + dy * reach);
        out.push_back(Placed(font, c.x(), CentredBaseline(font, c.y()), s, Align::Centre));
    }
    for (int alt = 10; alt < 90; alt += 10) {
        const QPointF p = l.at(180, alt);
        out.push_back(Placed(font, p.x() + space, CentredBaseline(font, p.y() - space * 2),
                             QStringLiteral("%1°").arg(alt), Align::Left));
    }
    return out;
}

}  // namespace

PlacedRects LabelRects(const ChartLayout& layout) {
    const QFontMetricsF metrics(layout.hourFont);
    return PlacedRects(std::max(8.0, (metrics.ascent() + metrics.descent()) * 3));
}

std::vector<PlacedText> AxisLabels(const ChartLayout& l, ChartLook look) {
    if (l.round()) {
        return RoundAxisLabels(l);
    }
    std::vector<PlacedText> out;
    const QFont& font = l.labelFont;
    const double space = font.pixelSize() * 0.4;
    const bool paper = look == ChartLook::Paper;
    const double compassY = paper ? l.compassBaseline : l.plot.bottom() - space;
    for (int az = 0; az <= 360; az += 45) {
        Align align = Align::Centre;
        if (!paper && az == 0) {
            align = Align::Left;
        } else if (!paper && az == 360) {
            align = Align::Right;
        }
        out.push_back(Placed(font, l.at(az, 0).x(), compassY, CompassLabel(az), align));
    }
    for (int alt = static_cast<int>(l.minAltitudeDeg); alt <= l.maxAltitudeDeg; alt += 10) {
        const QString s =
            (alt < 0 ? QStringLiteral("−%1°").arg(-alt) : QStringLiteral("%1°").arg(alt));
        const double y = l.at(0, alt).y();
        if (paper) {
            const double baseline = CentredBaseline(font, y);
            out.push_back(Placed(font, l.plot.left() - space, baseline, s, Align::Right));
            out.push_back(Placed(font, l.plot.right() + space, baseline, s, Align::Left));
        } else if (alt > l.minAltitudeDeg && alt < l.maxAltitudeDeg) {
            out.push_back(Placed(font, l.plot.left() + space, y - space, s, Align::Left));
            out.push_back(Placed(font, l.plot.right() - space, y - space, s, Align::Right));
        }
    }
    return out;
}

ChartLabels PlaceLabels(const std::vector<ChartPath>& paths, const ChartLayout& layout,
                        const ChartOptions& options) {
    ChartLabels labels;
    PlacedRects taken = LabelRects(layout);
    labels.axis = AxisLabels(layout, options.look);
    for (const PlacedText& axis : labels.axis) {
        taken.add(axis.box);
    }
    const PlacedRects dots = DotRects(paths, layout, options);
    labels.lineHours = PlaceHourLineLabels(options.hourLines, layout, taken, dots);
    labels.hours = PlaceHourLabels(paths, layout, options, taken);
    if (options.look != ChartLook::Paper) {
        return labels;
    }
    if (layout.minAltitudeDeg < 0) {
        labels.bands = PlaceBandNames(layout, taken, dots);
    }
    if (options.lines) {
        labels.names = PlaceCurveNames(paths, layout, taken, dots);
    }
    return labels;
}

QString CurveName(const ChartPath& path) {
    const QDate date = QDate::fromString(path.start.left(10), QStringLiteral("yyyy-MM-dd"));
    return date.isValid() ? QLocale::c().toString(date, QStringLiteral("d MMM")) : QString();
}

}  // namespace tavrino::chart
