#include "platform/bmp.h"

#include <string>

#include <gtest/gtest.h>
#include <QBuffer>
#include <QImageReader>

#include "support/bmp_file.h"

namespace tavrino::platform {
namespace {

// An indexed image in which every colour of the table occurs and no two neighbours agree where the
// table allows, so that a swapped half byte, a shifted row or a wrong padding shows.
QImage indexedImage(int width, int height, int colors) {
    QImage image(width, height, QImage::Format_Indexed8);
    QList<QRgb> table;
    for (int i = 0; i < colors; ++i) {
        table.append(qRgb(i * 16, 255 - i * 15, (i * 97) % 256));
    }
    image.setColorTable(table);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            image.setPixel(x, y, static_cast<uint>((x * 5 + y * 3) % colors));
        }
    }
    return image;
}

// Qt's reader, from the bytes alone, with every pixel compared.
::testing::AssertionResult readsBackAs(const QByteArray& bytes, const QImage& image) {
    QBuffer buffer;
    buffer.setData(bytes);
    QImageReader reader(&buffer);
    if (reader.format() != "bmp") {
        return ::testing::AssertionFailure() << "not recognised as BMP";
    }
    const QImage read = reader.read();
    if (read.size() != image.size()) {
        return ::testing::AssertionFailure() << "read " << read.width() << " x " << read.height()
                                             << ": " << reader.errorString().toStdString();
    }
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (read.pixel(x, y) != image.pixel(x, y)) {
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << ") is " << std::hex << read.pixel(x, y);
            }
        }
    }
    return ::testing::AssertionSuccess();
}

struct FourBitCase {
    const char* name;
    int width;
    int height;
    int colors;
};

// Widths around the 8 pixels that fill a padded 4-byte row, and the ends of the colour range.
const FourBitCase kFourBit[] = {
    {"OnePixel", 1, 1, 1},     {"OneColumn", 1, 3, 2},        {"TwoColumns", 2, 3, 3},
    {"ThreeColumns", 3, 2, 3}, {"Seven", 7, 2, 16},           {"Eight", 8, 2, 16},
    {"Nine", 9, 3, 16},        {"SixteenColours", 33, 5, 16}, {"Wide", 601, 4, 3},
};

class FourBitTest : public ::testing::TestWithParam<FourBitCase> {};

TEST_P(FourBitTest, WritesFourBitsPerPixelThatReadBackTheSame) {
    const FourBitCase& c = GetParam();
    const QImage image = indexedImage(c.width, c.height, c.colors);
    const QByteArray bytes = encodeBmp(image);
    EXPECT_TRUE(testing::isFourBitBmp(bytes, c.width, c.height));
    EXPECT_TRUE(readsBackAs(bytes, image));
}

INSTANTIATE_TEST_SUITE_P(Table, FourBitTest, ::testing::ValuesIn(kFourBit),
                         [](const auto& info) { return std::string(info.param.name); });

// Images the program does not make still give a file Qt reads back the same.
TEST(EncodeBmp, OtherImagesAsQtWritesThem) {
    const QImage manyColours = indexedImage(9, 3, 17);
    const QByteArray indexed = encodeBmp(manyColours);
    EXPECT_EQ(testing::fieldAt(indexed, 28, 2), 8u);
    EXPECT_TRUE(readsBackAs(indexed, manyColours));

    QImage rgb(5, 2, QImage::Format_RGB32);
    rgb.fill(qRgb(10, 200, 30));
    rgb.setPixel(4, 1, qRgb(250, 0, 7));
    EXPECT_TRUE(readsBackAs(encodeBmp(rgb), rgb));

    EXPECT_TRUE(encodeBmp(QImage()).isEmpty());
}

}  // namespace
}  // namespace tavrino::platform
