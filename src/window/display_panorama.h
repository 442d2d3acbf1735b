#pragma once

// The shown panorama at the screen's resolution. On a screen with more than one device pixel
// per image pixel, Picture2 shown as it is becomes a bitmap blown up: square discs and a thick
// horizon. The display draws the same panorama again on a surface of its own, 600 x ratio by
// 300 x ratio device pixels, by the same disc rule with every centre and radius scaled by the
// ratio: round discs and a horizon one device pixel thin. It hears every clearing and every
// disc that Picture2 gets, and changes neither image.

#include <vector>

#include "drawing/panorama.h"
#include "platform/surface.h"
#include "sky/sun.h"

namespace tavrino::window {

class DisplayPanorama : public drawing::PanoramaListener {
public:
    // Listens to the panorama from now on, until destroyed; the panorama must outlive it.
    explicit DisplayPanorama(drawing::Panorama& panorama);

    // Device pixels per pixel of Picture2. At 1 or below the display is Picture2 itself.
    double ratio() const { return ratio_; }
    // A new ratio (the window moved to another screen) draws the display afresh, with every
    // disc since the last clearing. Ratios beyond kMaxRatio are drawn at kMaxRatio.
    void setRatio(double ratio);
    static constexpr double kMaxRatio = 8;

    // What the window shows: Picture2 at ratio 1, otherwise the display's own surface, whose
    // width divided by 600 is the ratio it is drawn at.
    const platform::Surface& surface() const;

    void imagesCleared() override;
    void sunPlotted(const sky::SkyPoint& point) override;

private:
    void rebuild();
    void plot(const sky::SkyPoint& point);

    drawing::PanoramaListening listening_;
    double ratio_ = 1;
    bool cleared_ = false;
    // The discs since the last clearing, for drawing afresh at another ratio.
    std::vector<sky::SkyPoint> discs_;
    platform::Surface surface_;
};

}  // namespace tavrino::window
