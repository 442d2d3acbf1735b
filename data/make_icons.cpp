// Writes the installed icon files from the window's own sun: tavrino.svg and tavrino-<size>.png
// for each size given. Usage: make_icons <folder> <size>...

#include <cstdio>
#include <cstdlib>

#include <QDir>
#include <QImage>
#include <QPainter>
#include <QString>
#include <QSvgGenerator>

#include "gui/sun_icon.h"

namespace {

// The SVG's own size is nominal: a scalable icon is drawn at whatever size it is asked for.
constexpr int kSvgSize = 256;

bool WriteSvg(const QString& path) {
    QSvgGenerator svg;
    svg.setFileName(path);
    svg.setSize(QSize(kSvgSize, kSvgSize));
    svg.setViewBox(QRect(0, 0, kSvgSize, kSvgSize));
    svg.setTitle(QStringLiteral("Tavrino"));
    svg.setDescription(QStringLiteral("The sun over the horizon"));
    QPainter p;
    if (!p.begin(&svg)) {
        return false;
    }
    tavrino::gui::PaintSun(p, kSvgSize);
    return p.end();
}

bool WritePng(const QString& path, int size) {
    QImage image(size, size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    QPainter p(&image);
    tavrino::gui::PaintSun(p, size);
    p.end();
    return image.save(path, "PNG");
}

}  // namespace

int main(int argc, char* argv[]) {
    if (argc < 2) {
        std::fputs("usage: make_icons <folder> <size>...\n", stderr);
        return 2;
    }
    const QDir folder(QString::fromLocal8Bit(argv[1]));
    const QString svg = folder.filePath(QStringLiteral("tavrino.svg"));
    if (!folder.mkpath(QStringLiteral(".")) || !WriteSvg(svg)) {
        std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(svg));
        return 1;
    }
    for (int i = 2; i < argc; ++i) {
        const int size = std::atoi(argv[i]);
        const QString png = folder.filePath(QStringLiteral("tavrino-%1.png").arg(size));
        if (size < 16 || size > 1024 || !WritePng(png, size)) {
            std::fprintf(stderr, "make_icons: cannot write %s\n", qPrintable(png));
            return 1;
        }
    }
    return 0;
}
