/*
 * Chooses which steps of each path get an hour label, writes the hour as text and finds a free
 * place for it beside the dot. Places are given out greedily, in the order of the paths and their
 * steps, and each accepted box joins the shared set of taken rectangles, so earlier labels win
 * over later ones. A label once placed is never moved.
 */
#include "chart/chart_hours.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QRectF>

#include "chart/chart_clock.h"
#include "chart/chart_labels.h"
#include "chart/chart_paths.h"
#include "chart/placed_rects.h"
#include "sky/calendar.h"

namespace tavrino::chart {
using sky::FloorDiv;
using sky::FloorMod;

// Three units, but at least 1.5 pixels: a unit of 0.4 would give 1.2 and so yields 1.5.
double DotRadius(const ChartLayout& layout) {
    return std::max(1.5, 3 * layout.unit);
}

namespace {

// The text of the hour of a step at local seconds: "6", or with minutes "5:30".
QString HourText(qint64 local, bool withMinutes) {
    // Plain division is exact here, since this form is used only when the reading is a whole hour;
    // -3600 gives -1, which wraps to 23.
    if (!withMinutes) {
        return QString::number(FloorMod(local / 3600, 24));
    }
    // Whole minutes and hours counted down from 1970 too: floored, never truncated.
    const qint64 minutes = FloorDiv(local + 30, 60);
    // Rounding comes before the split into hours and minutes, so it carries over: 23:59:45 becomes
    // 1440 minutes and reads "0:00", not "23:60".
    return QStringLiteral("%1:%2")
        .arg(FloorMod(FloorDiv(minutes, 60), 24))
        .arg(FloorMod(minutes, 60), 2, 10, QLatin1Char('0'));
}

// The steps of a path that get an hour label, with their texts.
std::vector<std::pair<const ChartStep*, QString>> LabelledSteps(const ChartPath& path,
                                                                ChartClock& clock) {
    std::vector<qint64> readings;
    readings.reserve(path.steps.size());
    for (const ChartStep& step : path.steps) {
        readings.push_back(clock.readingAt(path, step));
    }
    // One whole hour anywhere in the path decides for all its steps, so every reading is needed
    // before the first label is chosen.
    const bool wholeHours = std::any_of(readings.begin(), readings.end(),
                                        [](qint64 local) { return FloorMod(local, 3600) == 0; });
    std::vector<std::pair<const ChartStep*, QString>> out;
    for (std::size_t i = 0; i < path.steps.size(); ++i) {
        const ChartStep& step = path.steps[i];
        // With a clock 5:30 ahead of UT and a start at 00:00 UT, hourly steps read 5:30, 6:30 and
        // so on, and each is labelled with minutes. Half-hourly steps also read 6:00, so only the
        // whole hours are labelled, as "6".
        const bool labelled =
            wholeHours ? FloorMod(readings[i], 3600) == 0
                       : FloorMod(step.utSeconds - path.steps.front().utSeconds, 3600) == 0;
        if (labelled) {
            out.emplace_back(&step, HourText(readings[i], !wholeHours));
        }
    }
    return out;
}

}  // namespace

std::vector<HourLabel> PlaceHourLabels(const std::vector<ChartPath>& paths,
                                       const ChartLayout& layout, const ChartOptions& options,
                                       PlacedRects& placed) {
    std::vector<HourLabel> labels;
    const QFontMetricsF metrics(layout.hourFont);
    const double height = metrics.ascent() + metrics.descent();
    const double gap = DotRadius(layout) + 1.5 * layout.unit;
    ChartClock clock(options);

    for (const ChartPath& path : paths) {
        if (path.steps.size() > kMaxDottedSteps) {
            continue;
        }
        for (const auto& [step, text] : LabelledSteps(path, clock)) {
            // A step that is not shown gets no label, yet it has already counted in the choice
            // between whole hours and hourly steps.
            if (!IsShown(*step, layout)) {
                continue;
            }
            const double width = metrics.horizontalAdvance(text);
            const QPointF dot = layout.at(step->azimuthDeg, step->altitudeDeg);
            // Upper right, lower right, upper left, lower left of the dot.
            const QPointF corners[] = {
                {dot.x() + gap, dot.y() - gap - height},
                {dot.x() + gap, dot.y() + gap},
                {dot.x() - gap - width, dot.y() - gap - height},
                {dot.x() - gap - width, dot.y() + gap},
            };
            for (const QPointF& corner : corners) {
                const QRectF box(corner, QSizeF(width, height));
                // The first corner that fits is taken. The gap keeps the box off its own dot, but
                // other dots are avoided only if the caller put them in placed, and PlaceLabels
                // does not.
                if (layout.plot.contains(box) && !placed.overlaps(box)) {
                    placed.add(box);
                    labels.push_back({QPointF(corner.x(), corner.y() + metrics.ascent()), text});
                    break;
                }
            }
        }
    }
    return labels;
}

std::vector<HourLabel> PlaceHourLabels(const std::vector<ChartPath>& paths,
                                       const ChartLayout& layout, const ChartOptions& options) {
    // The axis labels must be added before any hour is placed, or an hour could take their room.
    // PlaceLabels calls the longer form instead, with the hour lines' labels taken as well.
    PlacedRects placed = LabelRects(layout);
    for (const PlacedText& axis : AxisLabels(layout, options.look)) {
        placed.add(axis.box);
    }
    return PlaceHourLabels(paths, layout, options, placed);
}

}  // namespace tavrino::chart
