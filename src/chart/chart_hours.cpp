#include "chart/chart_hours.h"

#include <algorithm>
#include <cmath>

#include <QFontMetricsF>
#include <QRectF>

#include "chart/chart_labels.h"
#include "chart/chart_paths.h"
#include "chart/placed_rects.h"
#include "platform/time_zone.h"

namespace tavrino::chart {
namespace {

qint64 floorMod(qint64 a, qint64 b) {
    const qint64 r = a % b;
    return r < 0 ? r + b : r;
}

}  // namespace

double DotRadius(const ChartLayout& layout) {
    return std::max(1.5, 3 * layout.unit);
}

namespace {

// The text of the hour of a step at local seconds: "6", or with minutes "5:30".
QString hourText(qint64 local, bool withMinutes) {
    if (!withMinutes) {
        return QString::number(floorMod(local / 3600, 24));
    }
    // Whole minutes and hours counted down from 1970 too: floored, never truncated.
    const qint64 minutes = (local + 30 - floorMod(local + 30, 60)) / 60;
    return QStringLiteral("%1:%2")
        .arg(floorMod((minutes - floorMod(minutes, 60)) / 60, 24))
        .arg(floorMod(minutes, 60), 2, 10, QLatin1Char('0'));
}

// The steps of a path that get an hour label, with their texts.
std::vector<std::pair<const ChartStep*, QString>> labelledSteps(const ChartPath& path,
                                                                platform::ZoneOffsets& offsets,
                                                                bool universal) {
    const auto localOf = [&](const ChartStep& step) {
        return step.utSeconds + (universal ? 0 : offsets.offsetAt(step.utSeconds));
    };
    const bool wholeHours =
        std::any_of(path.steps.begin(), path.steps.end(),
                    [&](const ChartStep& step) { return floorMod(localOf(step), 3600) == 0; });
    std::vector<std::pair<const ChartStep*, QString>> out;
    for (const ChartStep& step : path.steps) {
        const qint64 local = localOf(step);
        const bool labelled =
            wholeHours ? floorMod(local, 3600) == 0
                       : floorMod(step.utSeconds - path.steps.front().utSeconds, 3600) == 0;
        if (labelled) {
            out.emplace_back(&step, hourText(local, !wholeHours));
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
    platform::ZoneOffsets offsets(options.zone);
    const bool universal = options.zone == QTimeZone::utc();

    for (const ChartPath& path : paths) {
        if (path.steps.size() > kMaxDottedSteps) {
            continue;
        }
        for (const auto& [step, text] : labelledSteps(path, offsets, universal)) {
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
    PlacedRects placed = LabelRects(layout);
    for (const PlacedText& axis : AxisLabels(layout, options.look)) {
        placed.add(axis.box);
    }
    return PlaceHourLabels(paths, layout, options, placed);
}

}  // namespace tavrino::chart
