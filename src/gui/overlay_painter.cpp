#include "gui/overlay_painter.h"

#include <QPainter>
#include <QRectF>

#include "chart/chart_adapter.h"
#include "chart/chart_painter.h"
#include "drawing/panorama.h"

namespace tavrino::gui {

void PaintGridAndLabels(QPainter& painter, const std::vector<drawing::DrawnPath>& paths) {
    chart::ChartOptions options;
    options.range = chart::ChartRange::WholeSky;  // the panorama's own projection
    options.look = chart::ChartLook::Overlay;
    options.zone = QTimeZone::utc();
    options.lines = false;  // the discs are the kept image's own: their hours alone
    const QRectF panorama(0, 0, drawing::kPicture2Width, drawing::kPicture2Height);
    chart::PaintChart(painter, panorama, chart::ChartPathsOf(paths), options);
}

}  // namespace tavrino::gui
