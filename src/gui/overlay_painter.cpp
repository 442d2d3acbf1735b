#include "gui/overlay_painter.h"

#include <QPainter>
#include <QRectF>

#include "chart/chart_painter.h"
#include "drawing/panorama.h"
#include "sky/angles.h"

namespace tavrino::gui {
namespace {

// The drawn paths as the chart painter takes them: each step's instant and position in degrees.
std::vector<chart::ChartPath> chartPathsOf(const std::vector<drawing::DrawnPath>& paths) {
    std::vector<chart::ChartPath> out;
    out.reserve(paths.size());
    for (const drawing::DrawnPath& drawn : paths) {
        chart::ChartPath& path = out.emplace_back();
        const drawing::PathHeader& h = drawn.header;
        path.longitudeDeg = h.longitude;
        path.latitudeDeg = h.latitude;
        const QDateTime start =
            QDateTime(h.date, QTime(0, 0), Qt::UTC).addSecs(qRound64(h.startHours * 60) * 60);
        path.start = start.toString(QStringLiteral("yyyy-MM-dd HH:mm"));
        path.intervalHours = h.intervalHours;
        path.durationHours = h.durationHours;
        path.steps.reserve(drawn.steps.size());
        for (const drawing::DrawnStep& step : drawn.steps) {
            path.steps.push_back({drawn.timeOf(step).toSecsSinceEpoch(),
                                  step.position.Azimuth * sky::kDegPerRad,
                                  step.position.Altitude * sky::kDegPerRad});
        }
    }
    return out;
}

}  // namespace

void PaintGridAndLabels(QPainter& painter, const std::vector<drawing::DrawnPath>& paths) {
    chart::ChartOptions options;
    options.range = chart::ChartRange::WholeSky;  // the panorama's own projection
    options.look = chart::ChartLook::Overlay;
    options.zone = QTimeZone::utc();
    options.lines = false;  // the discs are the kept image's own: their hours alone
    const QRectF panorama(0, 0, drawing::kPicture2Width, drawing::kPicture2Height);
    chart::PaintChart(painter, panorama, chartPathsOf(paths), options);
}

}  // namespace tavrino::gui
