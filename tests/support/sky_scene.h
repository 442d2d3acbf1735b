#pragma once

// A 360-degree photo rendered with QPainter, and the ground it shows as a mask: the skyline the
// photo must be traced to, known because the same shapes draw both. The photo adds what is not
// skyline: a sky from blue to white, the sun and its glare, white and grey clouds, a wire and a
// pole, twigs, gaps in the tree crowns, noise. Header-only; uses Qt Gui.

#include <algorithm>
#include <cmath>
#include <random>

#include <QColor>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace tavrino::testing {

// What a scene holds besides its hills and the sky's gradient.
struct SceneParts {
    bool wall = false;    // a house from 100 to 135 degrees, its gable at 26 degrees
    bool trees = false;   // crowns with gaps in them and between them, 200 to 290 degrees
    bool sun = false;     // at azimuth 160, altitude 33, with glare 10 degrees round
    bool clouds = false;  // white ones high, grey ones low over the hills
    bool wire = false;    // a wire from the house to a pole at 175 degrees, 0.12 degree thick
    bool twigs = false;   // 0.1 degree thick, 1.5 long, out of the crowns
    int noise = 0;        // each channel of each pixel off by up to this
};

// The photo (Format_RGB32) and its ground (Format_ARGB32: the ground opaque, the sky clear),
// width x width/2, column x centred on azimuth (x + 0.5) * 360 / width, row y on altitude
// 90 - (y + 0.5) * 180 / (width / 2).
struct Scene {
    QImage photo;
    QImage ground;
};

class SceneCanvas {
public:
    explicit SceneCanvas(int width) : width_(width) {}
    double x(double azimuthDeg) const { return azimuthDeg / 360 * width_; }
    double y(double altitudeDeg) const { return (90 - altitudeDeg) / 360 * width_; }
    double length(double degrees) const { return degrees / 360 * width_; }
    QPointF at(double azimuthDeg, double altitudeDeg) const {
        return {x(azimuthDeg), y(altitudeDeg)};
    }
    QRectF box(double azimuthDeg, double altitudeDeg, double wideDeg, double highDeg) const {
        return {x(azimuthDeg - wideDeg / 2), y(altitudeDeg + highDeg / 2), length(wideDeg),
                length(highDeg)};
    }
    int width() const { return width_; }

private:
    int width_;
};

// Sky colour at an altitude: deep blue at the zenith, nearly white at the horizon.
inline QColor SkyAt(double altitudeDeg) {
    const double t = std::clamp(altitudeDeg / 90, 0.0, 1.0);
    const auto mix = [t](int horizon, int zenith) {
        return static_cast<int>(std::lround(horizon + (zenith - horizon) * std::sqrt(t)));
    };
    return QColor(mix(226, 62), mix(232, 122), mix(240, 212));
}

inline void PaintSky(QPainter& p, const SceneCanvas& c, const SceneParts& parts) {
    QLinearGradient gradient(0, c.y(90), 0, c.y(0));
    for (int alt = 0; alt <= 90; alt += 10) {
        gradient.setColorAt(1 - alt / 90.0, SkyAt(alt));
    }
    p.fillRect(QRectF(0, 0, c.width(), c.y(0)), gradient);
    const auto puff = [&](double az, double alt, double r, QColor colour) {
        QRadialGradient g(c.at(az, alt), c.length(r));
        g.setColorAt(0, colour);
        g.setColorAt(0.6, colour);
        colour.setAlpha(0);
        g.setColorAt(1, colour);
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c.at(az, alt), c.length(r), c.length(r));
    };
    if (parts.sun) {
        puff(160, 33, 10, QColor(255, 253, 240, 210));
        puff(160, 33, 2, QColor(255, 255, 250));
        p.setBrush(Qt::white);
        p.drawEllipse(c.at(160, 33), c.length(0.27), c.length(0.27));
    }
    if (parts.clouds) {
        for (double az = 30; az < 55; az += 3) {  // white, high
            puff(az, 25 + std::sin(az) * 2, 3.5, QColor(250, 250, 252));
        }
        for (double az = 290; az < 320; az += 3) {
            puff(az, 38 + std::cos(az) * 2, 4, QColor(246, 247, 250));
        }
        for (double az = 55; az < 80; az += 2.5) {  // grey, low over the hills
            puff(az, 9.5, 2, QColor(158, 163, 174));
        }
        for (double az = 335; az < 355; az += 2.5) {
            puff(az, 16, 2.5, QColor(128, 132, 142));
        }
    }
}

// The hills all round, 0.5 to 4.5 degrees high, down to the nadir.
inline QPainterPath Hills(const SceneCanvas& c) {
    QPainterPath path(c.at(0, -90));
    for (double az = 0; az <= 360; az += 0.5) {
        const double rad = az * 3.141592653589793 / 180;
        path.lineTo(c.at(az, 2.5 + 1.2 * std::sin(3 * rad) + 0.8 * std::sin(7 * rad + 1)));
    }
    path.lineTo(c.at(360, -90));
    path.closeSubpath();
    return path;
}

inline QPainterPath House(const SceneCanvas& c) {
    QPainterPath path(c.at(100, -1));
    path.lineTo(c.at(100, 18));
    path.lineTo(c.at(117.5, 26));
    path.lineTo(c.at(135, 18));
    path.lineTo(c.at(135, -1));
    path.closeSubpath();
    return path;
}

// Tree crowns as clusters of circles on trunks: (azimuth, altitude, radius) of each circle.
inline QPainterPath Trees(const SceneCanvas& c) {
    QPainterPath path;
    path.setFillRule(Qt::WindingFill);
    const double crowns[][3] = {{205, 13, 4.5}, {210, 16, 3.5}, {221, 11, 4},   {224, 15, 3},
                                {238, 17, 6},   {244, 20, 4},   {262, 12, 5.5}, {268, 15, 3.5},
                                {281, 10, 4},   {285, 13, 2.5}};
    for (const auto& crown : crowns) {
        path.addEllipse(c.at(crown[0], crown[1]), c.length(crown[2]), c.length(crown[2]));
    }
    for (const double az : {206.0, 222.0, 240.0, 264.0, 282.0}) {
        path.addRect(c.box(az, 6, 0.9, 16));  // up into the crown
    }
    return path;
}

// The photo's details on the trees: lighter and darker leaves, gaps showing the sky.
inline void PaintLeaves(QPainter& p, const SceneCanvas& c, const QPainterPath& trees) {
    p.save();
    p.setClipPath(trees);
    std::mt19937 random(7);
    std::uniform_real_distribution<double> az(200, 290);
    std::uniform_real_distribution<double> alt(4, 24);
    for (int i = 0; i < 400; ++i) {
        p.setBrush(i % 2 == 0 ? QColor(52, 92, 40) : QColor(24, 52, 26));
        p.drawEllipse(c.at(az(random), alt(random)), c.length(0.6), c.length(0.4));
    }
    p.restore();
    // Gaps well inside the crowns: sky seen through the leaves.
    const double gaps[][2] = {{238, 15}, {236, 13}, {262, 11}, {222, 10}, {207, 12}};
    for (const auto& gap : gaps) {
        p.setBrush(SkyAt(gap[1]));
        p.drawEllipse(c.at(gap[0], gap[1]), c.length(0.5), c.length(0.35));
    }
}

inline void PaintWire(QPainter& p, const SceneCanvas& c) {
    QPainterPath wire(c.at(135, 17.5));
    for (double t = 0.05; t <= 1.0001; t += 0.05) {
        wire.lineTo(c.at(135 + 40 * t, 17.5 - 3 * t - 2.5 * 4 * t * (1 - t)));
    }
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(QColor(45, 45, 48), c.length(0.12)));
    p.drawPath(wire);
    p.setPen(Qt::NoPen);
    p.fillRect(c.box(175, 7, 0.2, 15), QColor(78, 64, 52));  // the pole, up to 14.5 degrees
}

inline void PaintTwigs(QPainter& p, const SceneCanvas& c) {
    p.setPen(QPen(QColor(40, 34, 28), c.length(0.1), Qt::SolidLine, Qt::RoundCap));
    const double twigs[][4] = {
        {238, 22.5, 237, 24}, {244, 23.5, 245.2, 25}, {262, 17, 262.5, 18.4}};
    for (const auto& twig : twigs) {
        p.drawLine(c.at(twig[0], twig[1]), c.at(twig[2], twig[3]));
    }
    p.setPen(Qt::NoPen);
}

inline void AddNoise(QImage& image, int noise) {
    std::mt19937 random(11);
    std::uniform_int_distribution<int> off(-noise, noise);
    for (int y = 0; y < image.height(); ++y) {
        auto* line = reinterpret_cast<QRgb*>(image.scanLine(y));
        for (int x = 0; x < image.width(); ++x) {
            const auto c = [&](int v) { return std::clamp(v + off(random), 0, 255); };
            line[x] = qRgb(c(qRed(line[x])), c(qGreen(line[x])), c(qBlue(line[x])));
        }
    }
}

inline Scene RenderScene(int width, const SceneParts& parts) {
    const SceneCanvas c(width);
    Scene scene{QImage(width, width / 2, QImage::Format_RGB32),
                QImage(width, width / 2, QImage::Format_ARGB32)};
    scene.ground.fill(Qt::transparent);
    QPainter photo(&scene.photo);
    QPainter ground(&scene.ground);
    photo.setRenderHint(QPainter::Antialiasing);
    ground.setRenderHint(QPainter::Antialiasing);
    PaintSky(photo, c, parts);
    const auto both = [&](const QPainterPath& path, QColor colour) {
        photo.fillPath(path, colour);
        ground.fillPath(path, Qt::black);
    };
    both(Hills(c), QColor(84, 112, 70));
    if (parts.wall) {
        both(House(c), QColor(198, 184, 160));
        QPainterPath roof;
        roof.addRect(QRectF(c.at(99, 27), c.at(136, 17.5)));
        photo.fillPath(House(c).intersected(roof), QColor(150, 72, 56));
        photo.fillRect(c.box(110, 10, 3, 4), QColor(60, 70, 80));  // windows
        photo.fillRect(c.box(125, 10, 3, 4), QColor(60, 70, 80));
    }
    if (parts.trees) {
        const QPainterPath trees = Trees(c);
        both(trees, QColor(36, 72, 34));
        photo.setPen(Qt::NoPen);
        PaintLeaves(photo, c, trees);
    }
    if (parts.wire) {
        PaintWire(photo, c);
    }
    if (parts.twigs) {
        PaintTwigs(photo, c);
    }
    photo.end();
    ground.end();
    if (parts.noise > 0) {
        AddNoise(scene.photo, parts.noise);
    }
    return scene;
}

}  // namespace tavrino::testing
