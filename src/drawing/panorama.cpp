#include "drawing/panorama.h"

#include <cmath>

#include "sky/angles.h"

namespace tavrino::drawing {
namespace {

const QRgb kBackground = qRgb(0, 0, 0);
const QRgb kHorizon = qRgb(127, 127, 127);
const QRgb kSun = qRgb(255, 255, 255);

// The colours the images show before the first clearing.
const QRgb kPicture1Initial = qRgb(255, 192, 192);
const QRgb kPicture2Initial = qRgb(224, 224, 224);

constexpr int kPicture2Width = 600;
constexpr int kPicture2Height = 300;
constexpr float kPicture2Radius = 3;

void clear(platform::Surface& surface) {
    surface.setFillStyle(platform::kFillSolid);
    surface.setFillColor(kSun);
    surface.setBackColor(kBackground);
    const float half = static_cast<float>(surface.ScaleHeight()) / 2;
    surface.Line(0, half, static_cast<float>(surface.ScaleWidth()), half, kHorizon);
}

void plot(platform::Surface& surface, const sky::SkyPoint& point, float radius) {
    const double k = surface.ScaleWidth() / sky::Pi2;
    const double x = k * point.Azimuth;
    // Half the height in single precision, as the drawn positions have always had it.
    const float half = static_cast<float>(surface.ScaleHeight()) / 2;
    const double y = half - k * point.Altitude;
    surface.Circle(static_cast<float>(x), static_cast<float>(y), radius, kSun);
}

}  // namespace

Panorama::Panorama()
    : Picture1(0, 0, kPicture1Initial),
      Picture2(kPicture2Width, kPicture2Height, kPicture2Initial) {}

bool Panorama::ClearImages() {
    const int width = ImgWidth;
    const bool made = Picture1.resize(width, width / 2);
    if (made) {
        clear(Picture1);
    }
    clear(Picture2);
    return made;
}

void Panorama::PlotSun(const sky::SkyPoint& point) {
    // A quarter of a degree, the sun's apparent radius, at ImgWidth / 360 pixels per degree.
    const double radius1 = std::floor(ImgWidth / 360.0 / 4.0) + 1;
    plot(Picture1, point, static_cast<float>(radius1));
    plot(Picture2, point, kPicture2Radius);
}

}  // namespace tavrino::drawing
