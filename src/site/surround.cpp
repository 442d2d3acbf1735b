#include "site/surround.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace tavrino::site {
namespace {

// Points of the traced skyline: one every 0.25 degrees of azimuth, or one a column.
constexpr double kStepDeg = 0.25;

// The row of the highest ground pixel of each column, by alpha; the height where a column holds
// none. Read row by row, as the image lies in memory, until every column has found its ground.
std::vector<int> HighestGroundRows(const QImage& image) {
    const int width = image.width();
    std::vector<int> rows(static_cast<std::size_t>(width), image.height());
    if (!image.hasAlphaChannel()) {
        std::fill(rows.begin(), rows.end(), 0);  // every pixel opaque: ground all the way up
        return rows;
    }
    int open = width;
    for (int y = 0; y < image.height() && open > 0; ++y) {
        const auto* line = reinterpret_cast<const QRgb*>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (rows[x] == image.height() && qAlpha(line[x]) >= 128) {
                rows[x] = y;
                --open;
            }
        }
    }
    return rows;
}

}  // namespace

double AzimuthAt(const Surround& s, double x) {
    return s.leftAzimuthDeg + x * s.degreesPerColumn;
}

double AltitudeAt(const Surround& s, double y) {
    return s.topAltitudeDeg - y * s.degreesPerRow;
}

sky::HorizonProfile TraceByAlpha(const Surround& surround) {
    return SkylineFromColumns(surround, HighestGroundRows(surround.image));
}

sky::HorizonProfile SkylineFromColumns(const Surround& surround, std::span<const int> groundTop) {
    const QImage& image = surround.image;
    const int width = image.width();
    if (width == 0 || image.height() == 0 || !(surround.degreesPerColumn > 0) ||
        groundTop.size() != static_cast<std::size_t>(width)) {
        return sky::HorizonProfile(0);
    }
    // The columns that fall into each step of azimuth, the highest of them kept.
    const int perStep =
        std::max(1, static_cast<int>(std::floor(kStepDeg / surround.degreesPerColumn)));
    std::vector<sky::HorizonPoint> points;
    points.reserve(static_cast<std::size_t>(width / perStep + 1));
    for (int first = 0; first < width; first += perStep) {
        const int last = std::min(width, first + perStep);
        const int highest = *std::min_element(groundTop.begin() + first, groundTop.begin() + last);
        const double azimuth = AzimuthAt(surround, (first + last) / 2.0);
        points.push_back({azimuth, AltitudeAt(surround, std::clamp(highest, 0, image.height()))});
    }
    return sky::HorizonProfile(std::move(points));
}

}  // namespace tavrino::site
