#include "drawing/panorama.h"

#include <algorithm>
#include <cmath>

#include "sky/angles.h"

namespace tavrino::drawing {
namespace {

// The colour the full-size image shows before the first clearing.
const QRgb kPicture1Initial = qRgb(255, 192, 192);

void Clear(platform::Surface& surface) {
    surface.setFillStyle(platform::Fill::Solid);
    surface.setFillColor(kSun);
    surface.setBackColor(kBackground);
    const float half = static_cast<float>(surface.height()) / 2;
    surface.Line(0, half, static_cast<float>(surface.width()), half, kHorizon);
}

void Plot(platform::Surface& surface, const sky::SkyPoint& point, float radius) {
    const DiscCentre c = DiscCentreOn(surface.width(), surface.height(), point);
    surface.Circle(c.x, c.y, radius, kSun);
}

void PlotAll(platform::Surface& surface, const std::vector<sky::SkyPoint>& points, float radius) {
    std::vector<platform::DiscAt> centres;
    centres.reserve(points.size());
    for (const sky::SkyPoint& point : points) {
        const DiscCentre c = DiscCentreOn(surface.width(), surface.height(), point);
        centres.push_back({c.x, c.y});
    }
    surface.Circles(centres, radius, kSun);
}

// A quarter of a degree, the sun's apparent radius, at ImgWidth / 360 pixels per degree.
float Picture1Radius(int imgWidth) {
    return static_cast<float>(std::floor(imgWidth / 360.0 / 4.0) + 1);
}

}  // namespace

DiscCentre DiscCentreOn(int scaleWidth, int scaleHeight, const sky::SkyPoint& point) {
    // The panorama's projection as the kept images have always had it, in radians and single
    // precision. It must not change by a bit, so it does not go through sky/projection.h (the
    // charts' and the readout's projection, the same map in degrees and doubles).
    const double k = scaleWidth / sky::Pi2;
    const double x = k * point.Azimuth;
    // Half the height in single precision, as the drawn positions have always had it.
    const float half = static_cast<float>(scaleHeight) / 2;
    const double y = half - k * point.Altitude;
    return {static_cast<float>(x), static_cast<float>(y)};
}

Panorama::Panorama()
    : Picture1(0, 0, kPicture1Initial),
      Picture2(kPicture2Width, kPicture2Height, kPicture2Initial) {}

bool Panorama::ClearImages() {
    const int width = ImgWidth;
    const bool made = Picture1.resize(width, width / 2);
    if (made) {
        Clear(Picture1);
    }
    Clear(Picture2);
    for (PanoramaListener* listener : listeners_) {
        listener->imagesCleared();
    }
    return made;
}

void Panorama::PlotSun(const sky::SkyPoint& point) {
    Plot(Picture1, point, Picture1Radius(ImgWidth));
    Plot(Picture2, point, kPicture2Radius);
    for (PanoramaListener* listener : listeners_) {
        listener->sunPlotted(point);
    }
}

void Panorama::PlotSuns(const std::vector<sky::SkyPoint>& points) {
    PlotAll(Picture1, points, Picture1Radius(ImgWidth));
    PlotAll(Picture2, points, kPicture2Radius);
    for (const sky::SkyPoint& point : points) {
        for (PanoramaListener* listener : listeners_) {
            listener->sunPlotted(point);
        }
    }
}

void Panorama::addListener(PanoramaListener* listener) {
    listeners_.push_back(listener);
}

void Panorama::removeListener(PanoramaListener* listener) {
    listeners_.erase(std::remove(listeners_.begin(), listeners_.end(), listener), listeners_.end());
}

}  // namespace tavrino::drawing
