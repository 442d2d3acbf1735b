// Our PNG writer: what Qt's reader reads back is the image, pixel for pixel.

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include <utility>
#include <vector>

#include "platform/png.h"

namespace tavrino::platform {
namespace {

TEST(PngTest, ReadsBackPixelForPixel) {
    // Flat areas, a gradient and antialiased lines: rows alike and rows unlike the one above.
    for (const QSize size : {QSize(1, 1), QSize(7, 3), QSize(640, 333)}) {
        QImage image(size, QImage::Format_RGB32);
        image.fill(Qt::white);
        for (int y = 0; y < size.height(); ++y) {
            for (int x = 0; x < size.width() / 2; ++x) {
                image.setPixel(x, y, qRgb(x % 256, y % 256, (x * y) % 256));
            }
        }
        QPainter painter(&image);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(Qt::blue, 2.5));
        painter.drawLine(QPointF(0, 0), QPointF(size.width(), size.height()));
        painter.end();
        image.setDotsPerMeterX(3780);
        image.setDotsPerMeterY(3780);

        // The writer prepares its rows in the image's memory: the caller's copy stays as it was
        // (compared below), and an image moved in gives the same file.
        const QByteArray png = EncodePng(image);
        const QImage back = QImage::fromData(png, "PNG");
        ASSERT_FALSE(back.isNull()) << size.width();
        EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), image) << size.width();
        EXPECT_EQ(back.dotsPerMeterX(), 3780);
        EXPECT_EQ(EncodePng(QImage(image.copy())), png) << size.width();
    }
}

TEST(PngTest, RowsWithPaddingAfterThePixels) {
    // Memory of our own with a longer stride than the pixels need, as the charts' memory may
    // have: the padding is neither read as pixels nor written into the file.
    const int width = 5;
    const int height = 4;
    const qsizetype stride = 64;
    std::vector<uchar> memory(static_cast<std::size_t>(stride * height), 0xab);
    QImage image(memory.data(), width, height, stride, QImage::Format_RGB32);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, qRgb(10 * x, 20 * y, 200));
        }
    }
    const QImage expected = image.copy();
    const QImage back = QImage::fromData(EncodePng(std::move(image)), "PNG");
    ASSERT_FALSE(back.isNull());
    EXPECT_EQ(back.convertToFormat(QImage::Format_RGB32), expected);
}

TEST(PngTest, RefusesWhatItCannotWrite) {
    EXPECT_TRUE(EncodePng(QImage()).isEmpty());
    EXPECT_TRUE(EncodePng(QImage(4, 4, QImage::Format_Indexed8)).isEmpty());
}

}  // namespace
}  // namespace tavrino::platform
