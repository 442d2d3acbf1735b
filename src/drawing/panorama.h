#pragma once

// The two images a sun path is drawn on, and the two operations that draw on them. Each shows
// the whole sky around the observer: azimuth across the width with north at both edges and south
// in the middle, altitude up and down from a grey horizon line across the middle, +90 degrees on
// the top edge and -90 degrees on the bottom edge.

#include <cstdint>
#include <vector>

#include "platform/surface.h"
#include "sky/sun.h"

namespace tavrino::drawing {

// The three colours of a cleared image, and what the shown image looks like; the views that
// mirror it share them.
inline constexpr QRgb kBackground = qRgb(0, 0, 0);
inline constexpr QRgb kHorizon = qRgb(127, 127, 127);
inline constexpr QRgb kSun = qRgb(255, 255, 255);
inline constexpr QRgb kPicture2Initial = qRgb(224, 224, 224);  // before the first clearing
inline constexpr int kPicture2Width = 600;
inline constexpr int kPicture2Height = 300;
inline constexpr float kPicture2Radius = 3;

// Where a disc's centre lies on a surface of that drawable size, in pixels from the top left
// corner: x = k * Azimuth, y = scaleHeight / 2 - k * Altitude, k = scaleWidth / Pi2 pixels per
// radian, reaching the surface as single-precision values.
struct DiscCentre {
    float x = 0;
    float y = 0;
};
DiscCentre DiscCentreOn(int scaleWidth, int scaleHeight, const sky::SkyPoint& point);

// Told of every clearing and every disc, right after both images have them: what keeps a view
// of the panorama (the window's display at the screen's resolution, the list of drawn paths)
// in step with the images without touching them. A view listens through a PanoramaListening.
class PanoramaListener {
public:
    virtual ~PanoramaListener() = default;
    virtual void imagesCleared() = 0;
    virtual void sunPlotted(const sky::SkyPoint& point) = 0;
};

class Panorama {
public:
    Panorama();

    // Width in pixels of the full-size image, set before each ClearImages (600 to 6000 from the
    // New image command; unchecked from the settings file).
    std::int16_t ImgWidth = 0;

    // The full-size image that is saved: ImgWidth wide and ImgWidth / 2 high, rounded down for an
    // odd width. Empty until the first ClearImages.
    platform::Surface Picture1;
    // The reduced copy shown in the window: always 600 x 300.
    platform::Surface Picture2;

    // Sizes Picture1 to ImgWidth, then clears both images to black with a solid white fill for
    // the discs and draws the grey horizon across each at half its height (row height / 2,
    // rounded down when the height is odd, which is the middle row). Every disc drawn before is
    // gone. False when Picture1 cannot be made at that width (below 2, or too large to hold):
    // Picture1 is then empty and draws nothing, Picture2 is cleared all the same, and the caller
    // tells the user.
    bool ClearImages();

    // Draws one sun position as a white disc on both images: centre x = k * Azimuth and
    // y = height / 2 - k * Altitude with k = width / Pi2 pixels per radian; radius
    // Int(ImgWidth / 360 / 4) + 1 on Picture1, the sun's true size, and 3 on Picture2. Sizes and
    // ImgWidth are read afresh on every call, so a clearing at another width between two calls
    // takes effect at once. A disc at the left or right edge is cut off there, not wrapped.
    void PlotSun(const sky::SkyPoint& point);

    // Draws many positions as PlotSun draws each, the same pixels as one PlotSun per point in
    // order; a long list is drawn with its rows split between two threads (Surface::Circles).
    // Listeners hear each point, in order, once both images have them all.
    void PlotSuns(const std::vector<sky::SkyPoint>& points);

    // Listeners are told in the order they were added; each must be removed before it dies.
    void addListener(PanoramaListener* listener);
    void removeListener(PanoramaListener* listener);

private:
    std::vector<PanoramaListener*> listeners_;
};

// A listener's place on a panorama's list for as long as this lives: held as a member of a view,
// it adds the view when the view is made and removes it when the view goes, so that the panorama
// never tells a view that is gone. The panorama must outlive it.
class PanoramaListening {
public:
    PanoramaListening(Panorama& panorama, PanoramaListener& listener)
        : panorama_(panorama), listener_(listener) {
        panorama_.addListener(&listener_);
    }
    ~PanoramaListening() { panorama_.removeListener(&listener_); }
    PanoramaListening(const PanoramaListening&) = delete;
    PanoramaListening& operator=(const PanoramaListening&) = delete;

    Panorama& panorama() const { return panorama_; }

private:
    Panorama& panorama_;
    PanoramaListener& listener_;
};

}  // namespace tavrino::drawing
