#include "window/display_panorama.h"

#include <algorithm>
#include <cmath>

namespace tavrino::window {

using namespace drawing;

DisplayPanorama::DisplayPanorama(Panorama& panorama)
    : listening_(panorama, *this), surface_(0, 0, kPicture2Initial) {}

void DisplayPanorama::setRatio(double ratio) {
    // NaN and anything at or below 1 show Picture2 itself.
    ratio = ratio > 1 ? std::min(ratio, kMaxRatio) : 1.0;
    if (ratio == ratio_) {
        return;
    }
    ratio_ = ratio;
    rebuild();
}

const platform::Surface& DisplayPanorama::surface() const {
    return ratio_ == 1 ? listening_.panorama().Picture2 : surface_;
}

void DisplayPanorama::imagesCleared() {
    cleared_ = true;
    discs_.clear();
    rebuild();
}

void DisplayPanorama::sunPlotted(const sky::SkyPoint& point) {
    discs_.push_back(point);
    if (ratio_ != 1) {
        plot(point);
    }
}

void DisplayPanorama::rebuild() {
    if (ratio_ == 1) {
        surface_.resize(0, 0);  // Picture2 is shown: hold no memory
        return;
    }
    const int width = static_cast<int>(std::lround(kPicture2Width * ratio_));
    const int height = static_cast<int>(std::lround(kPicture2Height * ratio_));
    // A fresh surface is in the colour Picture2 has before its first clearing.
    surface_.resize(0, 0);
    surface_.setBackColor(kPicture2Initial);
    if (!surface_.resize(width, height)) {
        ratio_ = 1;  // no memory for it: show Picture2 as it is
        return;
    }
    if (!cleared_) {
        return;
    }
    // The clearing of Picture2, scaled: black, a solid white fill, the horizon at the scaled
    // height of Picture2's own.
    surface_.setFillStyle(platform::Fill::Solid);
    surface_.setFillColor(kSun);
    surface_.setBackColor(kBackground);
    const float half = static_cast<float>(static_cast<float>(kPicture2Height) / 2 * ratio_);
    surface_.Line(0, half, static_cast<float>(width), half, kHorizon);
    for (const sky::SkyPoint& point : discs_) {
        plot(point);
    }
}

void DisplayPanorama::plot(const sky::SkyPoint& point) {
    // The centre Picture2 gets, scaled: the two agree to a fraction of a device pixel.
    const DiscCentre c = DiscCentreOn(kPicture2Width, kPicture2Height, point);
    const auto scaled = [this](float v) { return static_cast<float>(v * ratio_); };
    surface_.Circle(scaled(c.x), scaled(c.y), scaled(kPicture2Radius), kSun);
}

}  // namespace tavrino::window
