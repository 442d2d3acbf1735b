#include "gui/sun_icon.h"

#include <algorithm>
#include <cmath>

#include <QIconEngine>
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

// Window managers ask for 16 to 256 pixels; a larger request gets this size, as a fixed set of
// pixmaps would give its largest.
constexpr int kLargestSide = 1024;

int SideFor(const QSize& size, qreal scale = 1) {
    const double side = std::min(size.width(), size.height()) * scale;
    return side >= 1 ? static_cast<int>(std::min<double>(side, kLargestSide)) : 1;
}

// The sun painted at whatever size is asked for, when it is asked for: window managers that
// take the icon from the window ask for a few sizes once, and the rest never paint it.
class SunIconEngine : public QIconEngine {
public:
    void paint(QPainter* painter, const QRect& rect, QIcon::Mode, QIcon::State) override {
        const int side = std::min(rect.width(), rect.height());
        painter->save();
        painter->translate(rect.x() + (rect.width() - side) / 2.0,
                           rect.y() + (rect.height() - side) / 2.0);
        PaintSun(*painter, side);
        painter->restore();
    }
    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override {
        return scaledPixmap(size, mode, state, 1);
    }
    QPixmap scaledPixmap(const QSize& size, QIcon::Mode, QIcon::State, qreal scale) override {
        const int side = SideFor(size, scale);
        QPixmap pixmap(side, side);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        PaintSun(p, side);
        p.end();
        pixmap.setDevicePixelRatio(scale);
        return pixmap;
    }
    QSize actualSize(const QSize& size, QIcon::Mode, QIcon::State) override {
        const int side = SideFor(size);
        return QSize(side, side);
    }
    QList<QSize> availableSizes(QIcon::Mode, QIcon::State) override {
        QList<QSize> sizes;
        for (int side : {16, 24, 32, 48, 64, 128}) {
            sizes << QSize(side, side);
        }
        return sizes;
    }
    QString key() const override { return QStringLiteral("SunIconEngine"); }
    QIconEngine* clone() const override { return new SunIconEngine; }
};

}  // namespace

QIcon SunIcon() {
    return QIcon(new SunIconEngine);
}

}  // namespace tavrino::gui
