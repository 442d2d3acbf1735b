#include "gui/sun_icon.h"

#include <cmath>

#include <QPainter>
#include <QPixmap>

#include "sky/angles.h"

namespace tavrino::gui {

void PaintSun(QPainter& p, double size) {
    p.setRenderHint(QPainter::Antialiasing);
    const double s = size;
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(20, 24, 48));
    p.drawRoundedRect(QRectF(0, 0, s, s), s * 0.18, s * 0.18);
    p.setPen(QPen(QColor(127, 127, 127), std::max(1.0, s / 16)));
    p.drawLine(QPointF(s * 0.08, s * 0.72), QPointF(s * 0.92, s * 0.72));
    const QPointF centre(s * 0.5, s * 0.42);
    p.setPen(QPen(QColor(255, 214, 80), std::max(1.0, s / 14), Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < 8; ++i) {
        const double a = i * sky::Pi / 4;
        p.drawLine(centre + QPointF(std::cos(a), std::sin(a)) * s * 0.22,
                   centre + QPointF(std::cos(a), std::sin(a)) * s * 0.34);
    }
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 244, 200));
    p.drawEllipse(centre, s * 0.15, s * 0.15);
}

namespace {

QPixmap DrawSun(int size) {
    QPixmap pixmap(size, size);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    PaintSun(p, size);
    return pixmap;
}

}  // namespace

QIcon SunIcon() {
    QIcon icon;
    for (int size : {16, 24, 32, 48, 64, 128}) {
        icon.addPixmap(DrawSun(size));
    }
    return icon;
}

}  // namespace tavrino::gui
