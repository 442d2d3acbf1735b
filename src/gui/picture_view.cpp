#include "gui/picture_view.h"

#include <QPaintEvent>
#include <QPainter>

#include <algorithm>
#include <array>

#include "platform/surface.h"

namespace tavrino::gui {

namespace {

// Rows converted at a time: a band of the widest display is 38 KB, reused for every band.
constexpr int kBandRows = 16;

// Whether the painter puts each image pixel on one device pixel as it is, so that converting the
// rows ourselves through `table` gives the very pixels Qt's conversion would.
bool DrawsPixelForPixel(const QPainter& painter, const QImage& image, const QList<QRgb>& table) {
    return image.format() == QImage::Format_Indexed8 && !table.isEmpty() &&
           std::all_of(table.begin(), table.end(), [](QRgb c) { return qAlpha(c) == 255; }) &&
           painter.device() != nullptr && painter.device()->devicePixelRatio() == 1 &&
           painter.worldTransform().type() <= QTransform::TxTranslate && painter.opacity() == 1 &&
           painter.compositionMode() == QPainter::CompositionMode_SourceOver;
}

}  // namespace

void DrawKeptImage(QPainter& painter, const QImage& image, const QRect& dirty) {
    const QRect whole = image.rect();
    const QList<QRgb> table = image.colorTable();
    if (!DrawsPixelForPixel(painter, image, table)) {
        painter.drawImage(whole, image);
        return;
    }
    const QRect area = dirty.intersected(whole);
    if (area.isEmpty()) {
        return;
    }
    // An index beyond a short table shows opaque black, as if the table went on in black (Qt
    // reads past the table there).
    std::array<QRgb, 256> colors;
    colors.fill(qRgb(0, 0, 0));
    std::copy_n(table.begin(), std::min<qsizetype>(table.size(), 256), colors.begin());
    QImage band(area.width(), std::min(kBandRows, area.height()), QImage::Format_RGB32);
    if (band.isNull()) {
        painter.drawImage(whole, image);
        return;
    }
    for (int top = area.top(); top <= area.bottom(); top += band.height()) {
        const int rows = std::min(band.height(), area.bottom() + 1 - top);
        for (int r = 0; r < rows; ++r) {
            const uchar* from = image.constScanLine(top + r) + area.left();
            auto* to = reinterpret_cast<QRgb*>(band.scanLine(r));
            for (int x = 0; x < area.width(); ++x) {
                to[x] = colors[from[x]];
            }
        }
        painter.drawImage(QPoint(area.left(), top), band, QRect(0, 0, area.width(), rows));
    }
}

PictureView::PictureView(QWidget* parent) : QWidget(parent) {
    setAttribute(Qt::WA_OpaquePaintEvent);
    setFocusPolicy(Qt::StrongFocus);
}

void PictureView::setSurface(const platform::Surface* surface) {
    surface_ = surface;
    update();
}

void PictureView::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform, false);
    const QImage image = surface_ ? surface_->image() : QImage();
    if (image.isNull()) {
        painter.fillRect(rect(), QColor(224, 224, 224));
        return;
    }
    DrawKeptImage(painter, image, event->rect());
}

}  // namespace tavrino::gui
