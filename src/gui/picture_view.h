#pragma once

// Shows a kept image at its own size in logical pixels. On a high-DPI screen each image pixel
// becomes a block of device pixels (no smoothing), so the discs stay crisp rather than blurred.

#include <QWidget>

namespace tavrino::platform {
class Surface;
}

namespace tavrino::gui {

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
