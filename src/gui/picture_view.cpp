#include "gui/picture_view.h"

#include <QPainter>

#include "platform/surface.h"

namespace tavrino::gui {

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureView::setSurface(const platform::Surface* surface) {
    surface_ = surface;
    update();
}

void PictureView::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage image = surface_ ? surface_->image() : QImage();
    if (image.isNull()) {
        painter.fillRect(rect(), QColor(224, 224, 224));
        return;
    }
    painter.drawImage(QRect(0, 0, image.width(), image.height()), image);
}

}  // namespace tavrino::gui
