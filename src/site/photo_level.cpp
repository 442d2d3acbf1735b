#include "site/photo_level.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "sky/angles.h"

namespace tavrino::site {
namespace {

// A direction in the level frame: x towards the camera's heading, y a quarter turn to its right
// (east of it), z up. The camera's frame is the same with its own forward, right and up axes.
struct Vec {
    double x = 0;
    double y = 0;
    double z = 0;
};

double Dot(const Vec& a, const Vec& b) {
    return a.x * b.x + a.y * b.y + a.z * b.z;
}

Vec Direction(double azimuthDeg, double altitudeDeg) {
    const double az = azimuthDeg * sky::kRadPerDeg;
    const double alt = altitudeDeg * sky::kRadPerDeg;
    return {std::cos(alt) * std::cos(az), std::cos(alt) * std::sin(az), std::sin(alt)};
}

double AltitudeOf(const Vec& d) {
    return std::asin(std::clamp(d.z, -1.0, 1.0)) * sky::kDegPerRad;
}

// The camera's axes in the level frame: pitched about its right axis, which stays level, then
// rolled about its forward axis. A positive roll leans its up axis to the right, so that the
// level horizon, seen from the camera, climbs to the right: counter-clockwise in the image.
struct Axes {
    Vec forward;
    Vec right;
    Vec up;
};

Axes CameraAxes(const CameraTilt& tilt) {
    const double p = tilt.pitchDeg * sky::kRadPerDeg;
    const double r = tilt.rollDeg * sky::kRadPerDeg;
    const Vec forward{std::cos(p), 0, std::sin(p)};
    const Vec pitchedUp{-std::sin(p), 0, std::cos(p)};
    const Vec right{-std::sin(r) * pitchedUp.x, std::cos(r), -std::sin(r) * pitchedUp.z};
    const Vec up{std::cos(r) * pitchedUp.x, std::sin(r), std::cos(r) * pitchedUp.z};
    return {forward, right, up};
}

// The camera's image in its own frame, and where a direction falls in it: (u, v) in pixels with
// the centre of pixel (0, 0) at (0, 0).
class CameraImage {
public:
    CameraImage(const Surround& s, const CameraTilt& tilt)
        : surround_(s),
          axes_(CameraAxes(tilt)),
          spanDeg_(s.image.width() * s.degreesPerColumn),
          wraps_(spanDeg_ >= 360 - 1e-9) {}

    bool wraps() const { return wraps_; }
    double spanDeg() const { return spanDeg_; }

    void pixelOf(double azimuthDeg, double altitudeDeg, double& u, double& v) const {
        const Vec d = Direction(azimuthDeg, altitudeDeg);
        const double fc = Dot(d, axes_.forward);
        const double rc = Dot(d, axes_.right);
        const double uc = Dot(d, axes_.up);
        const double a = std::atan2(rc, fc) * sky::kDegPerRad;
        const double e = std::asin(std::clamp(uc, -1.0, 1.0)) * sky::kDegPerRad;
        // Counted from the image's middle, so that a strip's two sides lie on either side of it.
        const double fromLeft =
            sky::Wrap180(a - surround_.leftAzimuthDeg - spanDeg_ / 2) + spanDeg_ / 2;
        u = fromLeft / surround_.degreesPerColumn - 0.5;
        v = (surround_.topAltitudeDeg - e) / surround_.degreesPerRow - 0.5;
    }

    // The level altitude of a point on the camera's own circle of altitude e.
    double levelAltitude(double a, double e) const {
        const Vec c = Direction(a, e);
        const Vec level{c.x * axes_.forward.x + c.y * axes_.right.x + c.z * axes_.up.x,
                        c.x * axes_.forward.y + c.y * axes_.right.y + c.z * axes_.up.y,
                        c.x * axes_.forward.z + c.y * axes_.right.z + c.z * axes_.up.z};
        return AltitudeOf(level);
    }

    QRgb sample(double u, double v) const {
        const QImage& image = surround_.image;
        const int w = image.width();
        const int h = image.height();
        v = std::clamp(v, 0.0, h - 1.0);
        const int y0 = static_cast<int>(v);
        const int y1 = std::min(y0 + 1, h - 1);
        const double fy = v - y0;
        const double uFloor = std::floor(u);
        const double fx = u - uFloor;
        int x0 = static_cast<int>(uFloor);
        int x1 = x0 + 1;
        if (wraps_) {
            x0 = ((x0 % w) + w) % w;
            x1 = ((x1 % w) + w) % w;
        } else {
            x0 = std::clamp(x0, 0, w - 1);
            x1 = std::clamp(x1, 0, w - 1);
        }
        const auto* top = reinterpret_cast<const QRgb*>(image.constScanLine(y0));
        const auto* bottom = reinterpret_cast<const QRgb*>(image.constScanLine(y1));
        const auto blend = [&](int shift) {
            const auto c = [shift](QRgb p) { return static_cast<double>((p >> shift) & 0xFF); };
            const double upper = c(top[x0]) + (c(top[x1]) - c(top[x0])) * fx;
            const double lower = c(bottom[x0]) + (c(bottom[x1]) - c(bottom[x0])) * fx;
            return static_cast<QRgb>(std::lround(upper + (lower - upper) * fy)) << shift;
        };
        return blend(24) | blend(16) | blend(8) | blend(0);
    }

private:
    const Surround& surround_;
    Axes axes_;
    double spanDeg_;
    bool wraps_;
};

// The band of level altitude that the image covers at every azimuth it shows: below the lowest
// point of its top edge and above the highest point of its bottom edge, each a circle of the
// camera's own altitude, unless it reaches the pole.
void LevelBand(const CameraImage& camera, const Surround& s, double& top, double& bottom) {
    const double cameraBottom = s.topAltitudeDeg - s.image.height() * s.degreesPerRow;
    const int samples = std::max(720, s.image.width());
    top = 90;
    bottom = -90;
    for (int i = 0; i <= samples; ++i) {
        const double a = s.leftAzimuthDeg + camera.spanDeg() * i / samples;
        if (s.topAltitudeDeg < 90 - 1e-9) {
            top = std::min(top, camera.levelAltitude(a, s.topAltitudeDeg));
        }
        if (cameraBottom > -90 + 1e-9) {
            bottom = std::max(bottom, camera.levelAltitude(a, cameraBottom));
        }
    }
}

// Pixels between nodes this far apart take their place in the camera's image by interpolation;
// the mapping bends so little over 8 pixels that the place is off by far less than a pixel.
constexpr int kNodeStep = 8;
// A block whose corners lie further apart than this in the camera's image straddles one of the
// camera's poles, where the azimuth turns fast: its pixels are placed one by one.
constexpr double kMaxCornerSpread = 4.0 * kNodeStep;

struct Node {
    double u = 0;
    double v = 0;
};

}  // namespace

std::optional<Surround> Levelled(const Surround& cameraSurround, const CameraTilt& tilt) {
    const CameraImage camera(cameraSurround, tilt);
    double top = 0;
    double bottom = 0;
    LevelBand(camera, cameraSurround, top, bottom);
    const int width = cameraSurround.image.width();
    const int height =
        static_cast<int>(std::floor((top - bottom) / cameraSurround.degreesPerRow + 1e-9));
    if (height < 1 || width < 1) {
        return std::nullopt;
    }
    Surround level = cameraSurround;
    level.topAltitudeDeg = top;
    level.image = QImage(width, height, cameraSurround.image.format());
    const auto azimuth = [&](int x) { return AzimuthAt(level, x + 0.5); };
    const auto altitude = [&](int y) { return AltitudeAt(level, y + 0.5); };
    const auto nodeAt = [](int k, int size) { return std::min(k * kNodeStep, size - 1); };
    const int columnsOfNodes = (width - 1 + kNodeStep - 1) / kNodeStep + 1;
    const auto nodeRow = [&](int y) {
        std::vector<Node> row(static_cast<std::size_t>(columnsOfNodes));
        for (int k = 0; k < columnsOfNodes; ++k) {
            camera.pixelOf(azimuth(nodeAt(k, width)), altitude(y), row[k].u, row[k].v);
        }
        return row;
    };
    const int rowsOfNodes = (height - 1 + kNodeStep - 1) / kNodeStep + 1;
    // Bands between two rows of nodes, blocks between two columns; the last of each keeps its
    // far edge.
    const int bands = std::max(1, rowsOfNodes - 1);
    const int blocks = std::max(1, columnsOfNodes - 1);
    std::vector<Node> upper = nodeRow(0);
    for (int by = 0; by < bands; ++by) {
        const int y0 = nodeAt(by, height);
        const int y1 = nodeAt(std::min(by + 1, rowsOfNodes - 1), height);
        const int yEnd = by + 1 < bands ? y1 : y1 + 1;
        const std::vector<Node> lower = nodeRow(y1);
        for (int bx = 0; bx < blocks; ++bx) {
            const int next = std::min(bx + 1, columnsOfNodes - 1);
            const int x0 = nodeAt(bx, width);
            const int x1 = nodeAt(next, width);
            const int xEnd = bx + 1 < blocks ? x1 : x1 + 1;
            Node c[4] = {upper[bx], upper[next], lower[bx], lower[next]};
            if (camera.wraps()) {  // every corner on the same side of the image's seam
                for (Node& n : c) {
                    n.u += width * std::round((c[0].u - n.u) / width);
                }
            }
            const auto spread = [&c](double Node::*of) {
                const auto [low, high] = std::minmax({c[0].*of, c[1].*of, c[2].*of, c[3].*of});
                return high - low;
            };
            const bool exact =
                spread(&Node::u) > kMaxCornerSpread || spread(&Node::v) > kMaxCornerSpread;
            for (int y = y0; y < yEnd; ++y) {
                auto* out = reinterpret_cast<QRgb*>(level.image.scanLine(y));
                const double fy = y1 > y0 ? static_cast<double>(y - y0) / (y1 - y0) : 0;
                for (int x = x0; x < xEnd; ++x) {
                    double u = 0;
                    double v = 0;
                    if (exact) {
                        camera.pixelOf(azimuth(x), altitude(y), u, v);
                    } else {
                        const double fx = x1 > x0 ? static_cast<double>(x - x0) / (x1 - x0) : 0;
                        const double uTop = c[0].u + (c[1].u - c[0].u) * fx;
                        const double vTop = c[0].v + (c[1].v - c[0].v) * fx;
                        const double uBottom = c[2].u + (c[3].u - c[2].u) * fx;
                        const double vBottom = c[2].v + (c[3].v - c[2].v) * fx;
                        u = uTop + (uBottom - uTop) * fy;
                        v = vTop + (vBottom - vTop) * fy;
                    }
                    out[x] = camera.sample(u, v);
                }
            }
        }
        upper = lower;
    }
    return level;
}

}  // namespace tavrino::site
