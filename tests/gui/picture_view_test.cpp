// How a kept image reaches the screen: DrawKeptImage against Qt's own drawImage on the same
// target, pixel for pixel, for the shown display's own colours and for the images and painters
// it leaves to Qt.

#include <gtest/gtest.h>

#include <functional>
#include <random>

#include <QImage>
#include <QPainter>

#include "gui/picture_view.h"

namespace tavrino::gui {
namespace {

// An indexed image of that size and colour table, every pixel an index below `indexes`.
QImage IndexedImage(QSize size, const QList<QRgb>& table, int indexes, unsigned seed) {
    QImage image(size, QImage::Format_Indexed8);
    image.setColorTable(table);
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> index(0, indexes - 1);
    for (int y = 0; y < image.height(); ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < image.width(); ++x) {
            row[x] = static_cast<uchar>(index(random));
        }
    }
    return image;
}

// The shown display's colours: the black sky, white discs, the horizon line and a grey.
const QList<QRgb> kDisplayColors = {qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(0, 128, 0),
                                    qRgb(128, 128, 128)};

QList<QRgb> AllColors(unsigned seed) {
    std::mt19937 random(seed);
    QList<QRgb> table;
    for (int i = 0; i < 256; ++i) {
        table.append(0xff000000u | (random() & 0xffffffu));
    }
    return table;
}

QImage PaddedInBlack(QImage image) {
    QList<QRgb> table = image.colorTable();
    while (table.size() < 256) {
        table.append(qRgb(0, 0, 0));
    }
    image.setColorTable(table);
    return image;
}

// A target that shows what was left unpainted: neither black nor any colour drawn here.
QImage Target(QSize size) {
    QImage target(size, QImage::Format_RGB32);
    target.fill(qRgb(18, 52, 86));
    return target;
}

struct Case {
    const char* name;
    QImage image;
    QRect dirty;  // the painter is clipped to it, as for a widget's paint event
    std::function<void(QPainter&)> setUp;
    // Qt reads past a short colour table, into whatever memory follows it; the band path shows
    // opaque black there, as if the table went on in black to 256 colours.
    bool paddedInBlack = false;
};

TEST(DrawKeptImageTest, PaintsThePixelsQtWould) {
    const auto none = [](QPainter&) {};
    QList<QRgb> translucent = kDisplayColors;
    translucent[2] = qRgba(0, 128, 0, 128);
    const Case cases[] = {
        {"the display, whole",
         IndexedImage({600, 300}, kDisplayColors, 4, 1),
         {0, 0, 600, 300},
         none},
        {"the display, one changed rectangle",
         IndexedImage({600, 300}, kDisplayColors, 4, 2),
         {137, 41, 29, 23},
         none},
        {"rows not a whole number of bands, odd width",
         IndexedImage({37, 35}, kDisplayColors, 4, 3),
         {0, 0, 37, 35},
         none},
        {"a full table", IndexedImage({64, 48}, AllColors(4), 256, 5), {0, 0, 64, 48}, none},
        {"indexes beyond a short table",
         IndexedImage({64, 48}, kDisplayColors, 256, 6),
         {0, 0, 64, 48},
         none,
         true},
        {"a dirty area reaching past the image",
         IndexedImage({64, 48}, kDisplayColors, 4, 7),
         {40, 30, 100, 100},
         none},
        {"moved by the painter",
         IndexedImage({64, 48}, kDisplayColors, 4, 8),
         {0, 0, 80, 70},
         [](QPainter& p) { p.translate(7, 5); }},
        // Left to Qt: each of these would need more than one colour per pixel.
        {"a colour with transparency",
         IndexedImage({64, 48}, translucent, 4, 9),
         {0, 0, 64, 48},
         none},
        {"scaled by the painter",
         IndexedImage({32, 24}, kDisplayColors, 4, 10),
         {0, 0, 80, 70},
         [](QPainter& p) { p.scale(2, 2); }},
        {"half opaque",
         IndexedImage({32, 24}, kDisplayColors, 4, 11),
         {0, 0, 80, 70},
         [](QPainter& p) { p.setOpacity(0.5); }},
        {"not indexed",
         IndexedImage({32, 24}, kDisplayColors, 4, 12).convertToFormat(QImage::Format_RGB32),
         {0, 0, 80, 70},
         none},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QSize size(80, 70);
        QImage qts = Target(c.image.size().expandedTo(size));
        QImage ours = qts;
        {
            QPainter painter(&qts);
            painter.setClipRect(c.dirty);
            c.setUp(painter);
            painter.drawImage(c.image.rect(), c.paddedInBlack ? PaddedInBlack(c.image) : c.image);
        }
        {
            QPainter painter(&ours);
            painter.setClipRect(c.dirty);
            c.setUp(painter);
            DrawKeptImage(painter, c.image, painter.transform().inverted().mapRect(c.dirty));
        }
        EXPECT_EQ(ours, qts);
    }
}

// The display's own case takes the band path: only the rows and columns asked for change, where a
// whole-image draw would cover everything the clip lets through.
TEST(DrawKeptImageTest, PaintsOnlyTheAreaAskedFor) {
    const QImage image = IndexedImage({600, 300}, kDisplayColors, 4, 13);
    const QRect dirty(100, 37, 50, 20);
    QImage qts = Target(image.size());
    QImage ours = qts;
    {
        QPainter painter(&qts);
        painter.drawImage(image.rect(), image);
    }
    {
        QPainter painter(&ours);
        DrawKeptImage(painter, image, dirty);
    }
    const QImage untouched = Target(image.size());
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            const QImage& expected = dirty.contains(x, y) ? qts : untouched;
            ASSERT_EQ(ours.pixel(x, y), expected.pixel(x, y)) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace tavrino::gui
