#include "gui/overlay_painter.h"

#include <QPainter>
#include <QRectF>

#include "chart/chart_painter.h"
#include "drawing/panorama.h"
#include "sky/angles.h"

namespace tavrino::gui {
namespace {

constexpr double kDegreesPerRadian = 180 / sky::Pi;

}  // namespace

std::vector<chart::ChartPath> OverlayPaths(const std::vector<drawing::DrawnPath>& paths) {
    std::vector<chart::ChartPath> out;
    out.reserve(paths.size());
    for (const drawing::DrawnPath& drawn : paths) {
        chart::ChartPath& path = out.emplace_back();
        const drawing::PathHeader& h = drawn.header;
        path.longitudeDeg = h.longitude;
        path.latitudeDeg = h.latitude;
        if (!drawn.steps.empty()) {
            path.start =
                drawn.timeOf(drawn.steps.front()).toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        }
        path.intervalHours = h.intervalHours;
        path.durationHours = h.durationHours;
        path.steps.reserve(drawn.steps.size());
        for (const drawing::DrawnStep& step : drawn.steps) {
            path.steps.push_back({drawn.timeOf(step).toSecsSinceEpoch(),
                                  step.position.Azimuth * kDegreesPerRadian,
                                  step.position.Altitude * kDegreesPerRadian});
        }
    }
    return out;
}

chart::ChartOptions OverlayOptions(const window::ReadoutZone& zone) {
    chart::ChartOptions options;
    options.range = chart::ChartRange::WholeSky;  // the panorama's own projection
    options.look = chart::ChartLook::Overlay;
    options.zone = zone.value_or(QTimeZone::utc());
    options.lines = false;  // the discs are the kept image's own: their hours alone
    return options;
}

void PaintGridAndLabels(QPainter& painter, const std::vector<drawing::DrawnPath>& paths,
                        const window::ReadoutZone& zone) {
    const QRectF panorama(0, 0, drawing::kPicture2Width, drawing::kPicture2Height);
    chart::PaintChart(painter, panorama, OverlayPaths(paths), OverlayOptions(zone));
}

}  // namespace tavrino::gui
