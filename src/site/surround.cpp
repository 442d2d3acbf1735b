#include "site/surround.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavrino::site {
namespace {

// Points of the traced skyline: one every 0.25 degrees of azimuth, or one a column.
constexpr double kStepDeg = 0.25;

// The row of the highest ground pixel of a column, by alpha; the height when none is.
int HighestGroundRow(const QImage& image, int x) {
    if (!image.hasAlphaChannel()) {
        return 0;  // every pixel opaque: ground all the way up
    }
    for (int y = 0; y < image.height(); ++y) {
        const QRgb pixel = reinterpret_cast<const QRgb*>(image.constScanLine(y))[x];
        if (qAlpha(pixel) >= 128) {
            return y;
        }
    }
    return image.height();
}

}  // namespace

double AzimuthAt(const Surround& s, double x) {
    return s.leftAzimuthDeg + x * s.degreesPerColumn;
}

double AltitudeAt(const Surround& s, double y) {
    return s.topAltitudeDeg - y * s.degreesPerRow;
}

sky::HorizonProfile TraceByAlpha(const Surround& surround) {
    const QImage& image = surround.image;
    const int width = image.width();
    if (width == 0 || image.height() == 0 || !(surround.degreesPerColumn > 0)) {
        return sky::HorizonProfile(0);
    }
    // The columns that fall into each step of azimuth, the highest of them kept.
    const int perStep =
        std::max(1, static_cast<int>(std::floor(kStepDeg / surround.degreesPerColumn)));
    std::vector<sky::HorizonPoint> points;
    points.reserve(static_cast<std::size_t>(width / perStep + 1));
    for (int first = 0; first < width; first += perStep) {
        const int last = std::min(width, first + perStep);
        int highest = image.height();
        for (int x = first; x < last; ++x) {
            highest = std::min(highest, HighestGroundRow(image, x));
        }
        const double azimuth = AzimuthAt(surround, (first + last) / 2.0);
        points.push_back({azimuth, AltitudeAt(surround, highest)});
    }
    return sky::HorizonProfile(std::move(points));
}

}  // namespace tavrino::site
