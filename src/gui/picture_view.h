#pragma once

// Shows a kept image at its own size in logical pixels. On a high-DPI screen each image pixel
// becomes a block of device pixels (no smoothing), so the discs stay crisp rather than blurred.

#include <QWidget>

class QImage;
class QPainter;
class QRect;

namespace tavrino::platform {
class Surface;
}

namespace tavrino::gui {

// Draws a kept image at the painter's origin at its own size: within `dirty`, the pixels
// painter.drawImage(image.rect(), image) gives. Qt paints an indexed image by first converting all
// of it to 32 bits, on its thread pool while this thread waits; here only the rows within `dirty`
// go through the colour table, a small band at a time, in memory that stays in the cache. An index
// beyond the table shows black (Qt reads past the table there). Anything else (another format, a
// screen scale, a painter that scales or turns, a colour with transparency) is left to Qt.
void DrawKeptImage(QPainter& painter, const QImage& image, const QRect& dirty);

class PictureView : public QWidget {
    Q_OBJECT
public:
    explicit PictureView(QWidget* parent = nullptr);
    void setSurface(const platform::Surface* surface);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    const platform::Surface* surface_ = nullptr;
};

}  // namespace tavrino::gui
