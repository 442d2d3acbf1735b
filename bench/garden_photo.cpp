// The garden of README's worked example as a 360-degree photo would show it, rendered here so that
// the example needs no photo from anyone: an equirectangular picture, north at both edges and
// south in the middle (heading 180), of a blue sky fading to white at the horizon with clouds and
// the sun's glare, hills all round, the neighbours' house to the south-east, a row of trees with
// gaps to the west and a telephone wire to the east. Not a benchmark: it writes the JPEG.
// Usage: garden_photo FILE.jpg [WIDTH]

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

struct Scene {
    int width;
    int height;
    // The picture's point for a direction: azimuth 0 at the left edge, altitude 90 at the top.
    QPointF at(double azimuthDeg, double altitudeDeg) const {
        return {azimuthDeg / 360 * width, (90 - altitudeDeg) / 180 * height};
    }
    double perDegree() const { return width / 360.0; }
};

// A fixed sequence, so that every run draws the same picture.
double Noise(unsigned& state) {
    state = state * 1664525u + 1013904223u;
    return state / 4294967296.0;
}

double HillDeg(double azimuth) {
    const double a = azimuth * M_PI / 180;
    return 3.2 + 1.8 * std::sin(2 * a + 0.7) + 1.1 * std::sin(5 * a + 2.1) + 0.5 * std::sin(11 * a);
}

void PaintSky(QPainter& p, const Scene& s) {
    QLinearGradient sky(s.at(0, 90), s.at(0, 0));
    sky.setColorAt(0, QColor(38, 92, 170));
    sky.setColorAt(0.55, QColor(110, 160, 215));
    sky.setColorAt(1, QColor(228, 236, 242));
    p.fillRect(QRectF(0, 0, s.width, s.height / 2.0), sky);
    // The sun at azimuth 118, 31 degrees up, and its glare.
    const QPointF sun = s.at(118, 31);
    QRadialGradient glare(sun, 9 * s.perDegree());
    glare.setColorAt(0, QColor(255, 255, 250, 255));
    glare.setColorAt(0.08, QColor(255, 255, 245, 255));
    glare.setColorAt(0.35, QColor(255, 250, 230, 120));
    glare.setColorAt(1, QColor(255, 250, 230, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(glare);
    p.drawEllipse(sun, 9 * s.perDegree(), 9 * s.perDegree());
    // Clouds, white and grey, some low over the hills.
    unsigned state = 7;
    for (int c = 0; c < 14; ++c) {
        const double az = Noise(state) * 360;
        const double alt = 8 + Noise(state) * 40;
        const int grey = 200 + static_cast<int>(Noise(state) * 55);
        for (int puff = 0; puff < 7; ++puff) {
            const QPointF centre =
                s.at(az + (Noise(state) - 0.5) * 14, alt + (Noise(state) - 0.5) * 4);
            const double r = (2 + Noise(state) * 3) * s.perDegree();
            QRadialGradient cloud(centre, r);
            cloud.setColorAt(0, QColor(grey, grey, grey + (255 - grey) / 2, 230));
            cloud.setColorAt(1, QColor(grey, grey, grey, 0));
            p.setBrush(cloud);
            p.drawEllipse(centre, r, r * 0.6);
        }
    }
}

void PaintHills(QPainter& p, const Scene& s) {
    QPainterPath hills;
    hills.moveTo(s.at(0, -90));
    for (double az = 0; az <= 360; az += 0.25) {
        hills.lineTo(s.at(az, HillDeg(az)));
    }
    hills.lineTo(s.at(360, -90));
    hills.closeSubpath();
    QLinearGradient ground(s.at(0, 8), s.at(0, -90));
    ground.setColorAt(0, QColor(86, 110, 84));
    ground.setColorAt(0.06, QColor(70, 112, 52));
    ground.setColorAt(1, QColor(38, 70, 30));
    p.setPen(Qt::NoPen);
    p.setBrush(ground);
    p.drawPath(hills);
}

// The neighbours' house: sand-coloured walls from azimuth 125 to 160 up to 17 degrees, a red roof
// up to 24.
void PaintHouse(QPainter& p, const Scene& s) {
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(214, 194, 156));
    p.drawPolygon(QPolygonF{s.at(125, -10), s.at(125, 17), s.at(160, 17), s.at(160, -10)});
    p.setBrush(QColor(168, 62, 44));
    p.drawPolygon(QPolygonF{s.at(123, 17), s.at(142.5, 24), s.at(162, 17)});
    p.setBrush(QColor(70, 90, 120));
    for (const double az : {131.0, 147.0}) {
        p.drawRect(QRectF(s.at(az, 12), s.at(az + 6, 6)));
    }
}

// Poplars to the west, crowns with sky between them; tree crowns are ground.
void PaintTrees(QPainter& p, const Scene& s) {
    unsigned state = 11;
    for (double az = 236; az < 300; az += 7 + Noise(state) * 3) {
        const double top = 16 + Noise(state) * 8;
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(72, 52, 36));
        p.drawRect(QRectF(s.at(az - 0.4, 6), s.at(az + 0.4, -5)));
        for (int leaf = 0; leaf < 70; ++leaf) {
            const double alt = 5 + Noise(state) * (top - 7);
            const double spread = 3.2 * (1 - (alt - 5) / (top - 4));
            const QPointF centre = s.at(az + (Noise(state) - 0.5) * 2 * spread, alt);
            const double r = (0.6 + Noise(state) * 0.9) * s.perDegree();
            const int g = 70 + static_cast<int>(Noise(state) * 50);
            p.setBrush(QColor(30, g, 28));
            p.drawEllipse(centre, r, r * 1.3);
        }
    }
}

// A telephone wire to the east, a pixel thin: no part of the skyline.
void PaintWire(QPainter& p, const Scene& s) {
    p.setPen(QPen(QColor(40, 40, 40), 1));
    p.setBrush(Qt::NoBrush);
    QPainterPath wire;
    wire.moveTo(s.at(55, 16));
    wire.quadTo(s.at(77, 11), s.at(100, 15));
    p.drawPath(wire);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::fprintf(stderr, "usage: garden_photo FILE.jpg [WIDTH]\n");
        return 2;
    }
    const int width = argc > 2 ? std::max(360, std::atoi(argv[2])) : 4096;
    const Scene scene{width, width / 2};
    QImage image(scene.width, scene.height, QImage::Format_RGB32);
    {
        QPainter p(&image);
        p.setRenderHint(QPainter::Antialiasing);
        PaintSky(p, scene);
        PaintHills(p, scene);
        PaintHouse(p, scene);
        PaintTrees(p, scene);
        PaintWire(p, scene);
    }
    if (!image.save(QString::fromLocal8Bit(argv[1]), "JPEG", 90)) {
        std::fprintf(stderr, "garden_photo: cannot write %s\n", argv[1]);
        return 1;
    }
    return 0;
}
