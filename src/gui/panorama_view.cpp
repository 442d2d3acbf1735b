/*
 * Shows the panorama and lays the skyline, the grid with its labels and a crosshair over it, in
 * that order. The tick of the Grid and Labels action decides whether pointer moves, tooltips and
 * arrow keys lead to a readout or keep the widget's plain behaviour. The setters and key handlers
 * change only state and ask for a repaint; the drawing itself is done in paintEvent. A dropped
 * file is not read here but passed on by a signal.
 */
#include "gui/panorama_view.h"

#include <algorithm>

#include <QAction>
#include <QDropEvent>
#include <QHelpEvent>
#include <QKeyEvent>
#include <QMimeData>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include "gui/overlay_painter.h"
#include "gui/skyline_painter.h"
#include "window/display_panorama.h"
#include "window/drawn_paths.h"
#include "window/panorama_readout.h"

namespace tavrino::gui {
namespace {

// Arrow keys move the crosshair one pixel of the image, ten with Shift.
constexpr double kStep = 1;
constexpr double kShiftStep = 10;

// The one local file a drag carries; empty for anything else.
QString DroppedFile(const QMimeData* data) {
    // The count is tested before front() is used, so an empty list never gets that far; a drag of
    // two files is refused whole.
    if (data == nullptr || !data->hasUrls() || data->urls().size() != 1) {
        return QString();
    }
    const QUrl url = data->urls().front();
    return url.isLocalFile() ? url.toLocalFile() : QString();
}

}  // namespace

PanoramaView::PanoramaView(window::DisplayPanorama& display, const window::DrawnPaths& paths,
                           QWidget* parent)
    : PictureView(parent), display_(display), paths_(paths) {
    gridAndLabels_ = new QAction(QStringLiteral("&Grid and Labels"), this);
    gridAndLabels_->setObjectName(QStringLiteral("mVGrid"));
    gridAndLabels_->setCheckable(true);
    gridAndLabels_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    // The action's tick is the one record of the on/off state. Whatever changes it, menu, shortcut
    // or code, arrives in setGridAndLabels through this signal.
    connect(gridAndLabels_, &QAction::toggled, this, &PanoramaView::setGridAndLabels);
    setAcceptDrops(true);
}

bool PanoramaView::showsGridAndLabels() const {
    return gridAndLabels_->isChecked();
}

void PanoramaView::setGridAndLabels(bool on) {
    // The pointer is followed only while there is something to read out.
    setMouseTracking(on);
    if (!on) {
        // Only the visibility is reset. The position stays, so after ticking again the first arrow
        // key shows the crosshair where it was left.
        crosshairShown_ = false;
        QToolTip::hideText();
    }
    update();
}

void PanoramaView::setZone(const window::ReadoutZone& zone) {
    zone_ = zone;
    update();
}

void PanoramaView::setSkyline(const sky::HorizonProfile* profile) {
    skyline_ = profile;
    update();
}

QString PanoramaView::readoutAt(QPointF point) const {
    return window::ReadoutAt(paths_.paths(), point, zone_, skyline_);
}

void PanoramaView::showReadout(QPointF point, QPoint globalPos) {
    QToolTip::showText(globalPos, readoutAt(point), this);
}

bool PanoramaView::event(QEvent* event) {
    if (event->type() == QEvent::ToolTip && showsGridAndLabels()) {
        const auto* help = static_cast<QHelpEvent*>(event);
        showReadout(QPointF(help->pos()), help->globalPos());
        // Returning true ends the handling here; passed on, the event would bring up the widget's
        // fixed tooltip instead of the readout.
        return true;
    }
    // Unticked, the tooltip is the widget's own, "reduced size image".
    return PictureView::event(event);
}

void PanoramaView::mouseMoveEvent(QMouseEvent* event) {
    if (showsGridAndLabels()) {
        showReadout(event->position(), event->globalPosition().toPoint());
    }
    PictureView::mouseMoveEvent(event);
}

void PanoramaView::keyPressEvent(QKeyEvent* event) {
    // Stays null unless an arrow key sets it, which is how the test below tells other keys apart.
    // y grows downwards, so Up is -1.
    QPointF move;
    switch (event->key()) {
        case Qt::Key_Left:
            move = {-1, 0};
            break;
        case Qt::Key_Right:
            move = {1, 0};
            break;
        case Qt::Key_Up:
            move = {0, -1};
            break;
        case Qt::Key_Down:
            move = {0, 1};
            break;
        default:
            break;
    }
    if (!showsGridAndLabels() || move.isNull()) {
        PictureView::keyPressEvent(event);
        return;
    }
    const double step = event->modifiers() & Qt::ShiftModifier ? kShiftStep : kStep;
    // The first key shows the crosshair where it was; the next ones move it.
    if (crosshairShown_) {
        crosshair_ += move * step;
        // Keeps the crosshair on the last pixel at most: in a 600-pixel view, Shift+Right from 595
        // gives 605, which is cut to 599.
        crosshair_.setX(std::clamp(crosshair_.x(), 0.0, width() - 1.0));
        crosshair_.setY(std::clamp(crosshair_.y(), 0.0, height() - 1.0));
    }
    crosshairShown_ = true;
    update();
    // The readout is placed at the crosshair and not at the mouse pointer, which may be anywhere
    // while the keys are used.
    showReadout(crosshair_, mapToGlobal(crosshair_.toPoint()));
    event->accept();
}

void PanoramaView::focusOutEvent(QFocusEvent* event) {
    if (crosshairShown_) {
        crosshairShown_ = false;
        update();
    }
    PictureView::focusOutEvent(event);
}

void PanoramaView::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) {
        // Qt delivers the later drop only if the enter event was accepted, so other drags are
        // turned away already here.
        event->acceptProposedAction();
    }
}

void PanoramaView::dropEvent(QDropEvent* event) {
    const QString path = DroppedFile(event->mimeData());
    if (path.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    emit fileDropped(path);
}

void PanoramaView::paintEvent(QPaintEvent* event) {
    // Set on every paint and before the surface is read, so a move to a screen with another scale
    // is followed at the next paint.
    display_.setRatio(devicePixelRatioF());
    if (display_.ratio() == 1) {
        PictureView::paintEvent(event);  // Picture2 itself, as it always was shown
    } else {
        // One image pixel per device pixel: the display is drawn at the screen's resolution.
        QImage image = display_.surface().image();
        // The ratio comes from the image's real width: 1200 pixels in a 600-wide view give 2, and
        // the image then covers exactly the view's width.
        image.setDevicePixelRatio(static_cast<double>(image.width()) / width());
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), image);
    }
    if (const QImage shown = display_.surface().image(); skyline_ != nullptr && !shown.isNull()) {
        // The layer is computed anew in each paint from the image just shown, so it follows both a
        // new drawing and a new resolution.
        QImage layer = SkylineLayer(*skyline_, shown);
        layer.setDevicePixelRatio(static_cast<double>(layer.width()) / width());
        // Each painter ends with its block, because a widget can have only one active painter at a
        // time.
        QPainter painter(this);
        painter.drawImage(QPointF(0, 0), layer);
    }
    if (!showsGridAndLabels()) {
        return;
    }
    QPainter painter(this);
    PaintGridAndLabels(painter, paths_.paths(), zone_);
    if (crosshairShown_ && hasFocus()) {
        QPen pen(QColor(255, 80, 80));
        // A cosmetic pen keeps its width in device pixels, so the lines stay thin on a scaled
        // screen.
        pen.setCosmetic(true);
        painter.setPen(pen);
        painter.drawLine(QPointF(crosshair_.x(), 0), QPointF(crosshair_.x(), height()));
        painter.drawLine(QPointF(0, crosshair_.y()), QPointF(width(), crosshair_.y()));
    }
}

}  // namespace tavrino::gui
