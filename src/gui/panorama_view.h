#pragma once

// The shown panorama: Picture2 at the screen's resolution, and on request (View > Grid and
// Labels) the grid, the labels and a readout of the position under the pointer, (View > Horizon
// Profile) the skyline under the discs. Without them, it shows exactly what it always showed.

#include <QPointF>

#include "gui/picture_view.h"
#include "sky/horizon_profile.h"
#include "window/panorama_readout.h"

class QAction;

namespace tavrino::window {
class DisplayPanorama;
class DrawnPaths;
}  // namespace tavrino::window

namespace tavrino::gui {

class PanoramaView : public PictureView {
    Q_OBJECT
public:
    // The display and the paths belong to the window's Form1 and outlive the view.
    PanoramaView(window::DisplayPanorama& display, const window::DrawnPaths& paths,
                 QWidget* parent = nullptr);

    // View > Grid and Labels: checkable, Ctrl+G, unticked until ticked; the window puts it in
    // its View menu and remembers it between starts.
    QAction* gridAndLabelsAction() const { return gridAndLabels_; }
    bool showsGridAndLabels() const;

    // The zone of the hour labels and of the readout's times; none is UT.
    void setZone(const window::ReadoutZone& zone);
    const window::ReadoutZone& zone() const { return zone_; }

    // The skyline drawn under the discs and read out by the tooltip; null for none. The profile
    // belongs to the caller and must stay until replaced.
    void setSkyline(const sky::HorizonProfile* profile);
    const sky::HorizonProfile* skyline() const { return skyline_; }

    // The readout at a point of the image, as the tooltip shows it with Grid and Labels ticked.
    QString readoutAt(QPointF point) const;
    // Where the arrow keys have put the crosshair; it shows once an arrow key has moved it.
    QPointF crosshair() const { return crosshair_; }
    bool showsCrosshair() const { return crosshairShown_; }

signals:
    // A file was dropped on the panorama (the window reads it as a horizon profile).
    void fileDropped(const QString& path);

protected:
    bool event(QEvent* event) override;
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;
    void dragEnterEvent(QDragEnterEvent* event) override;
    void dropEvent(QDropEvent* event) override;

private:
    void setGridAndLabels(bool on);
    void showReadout(QPointF point, QPoint globalPos);

    window::DisplayPanorama& display_;
    const window::DrawnPaths& paths_;
    QAction* gridAndLabels_ = nullptr;
    window::ReadoutZone zone_;
    const sky::HorizonProfile* skyline_ = nullptr;
    QPointF crosshair_{300, 150};
    bool crosshairShown_ = false;
};

}  // namespace tavrino::gui
