#include "platform/bmp.h"

#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QTemporaryDir>

#include "support/bmp_file.h"
#include "support/file_size_limit.h"
#include "support/files.h"
#include "support/special_nodes.h"
#include "support/write_faults.h"

namespace tavrino::platform {
namespace {

// An indexed image in which every colour of the table occurs and no two neighbours agree where the
// table allows, so that a swapped half byte, a shifted row or a wrong padding shows.
QImage IndexedImage(int width, int height, int colors) {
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
::testing::AssertionResult ReadsBackAs(const QByteArray& bytes, const QImage& image) {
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
    const QImage image = IndexedImage(c.width, c.height, c.colors);
    const QByteArray bytes = EncodeBmp(image);
    EXPECT_TRUE(testing::IsFourBitBmp(bytes, c.width, c.height));
    EXPECT_TRUE(ReadsBackAs(bytes, image));
}

INSTANTIATE_TEST_SUITE_P(Table, FourBitTest, ::testing::ValuesIn(kFourBit),
                         [](const auto& info) { return std::string(info.param.name); });

// Images the program does not make still give a file Qt reads back the same.
TEST(EncodeBmp, OtherImagesAsQtWritesThem) {
    const QImage manyColours = IndexedImage(9, 3, 17);
    const QByteArray indexed = EncodeBmp(manyColours);
    EXPECT_EQ(testing::FieldAt(indexed, 28, 2), 8u);
    EXPECT_TRUE(ReadsBackAs(indexed, manyColours));

    QImage rgb(5, 2, QImage::Format_RGB32);
    rgb.fill(qRgb(10, 200, 30));
    rgb.setPixel(4, 1, qRgb(250, 0, 7));
    EXPECT_TRUE(ReadsBackAs(EncodeBmp(rgb), rgb));

    EXPECT_TRUE(EncodeBmp(QImage()).isEmpty());
}

// The kept images' kind at any size, filled row by row (setPixel would take seconds at 6000 x
// 3000): four colours in a pattern that differs from row to row, so that rows out of order show.
QImage KeptImage(int width, int height) {
    QImage image(width, height, QImage::Format_Indexed8);
    image.setColorTable({qRgb(0, 0, 0), qRgb(255, 255, 255), qRgb(255, 0, 0), qRgb(0, 0, 255)});
    for (int y = 0; y < height; ++y) {
        uchar* row = image.scanLine(y);
        for (int x = 0; x < width; ++x) {
            row[x] = static_cast<uchar>((x / 3 + y * 7 + (x * y) % 5) % 4);
        }
    }
    return image;
}

class SaveBmpTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dir_.isValid()); }
    QString at(const char* name) const { return dir_.filePath(QString::fromLatin1(name)); }

    QTemporaryDir dir_;
};

// saveBmp packs and writes a piece at a time; the file holds the bytes of the whole-file encoder,
// whether the image takes a part of one piece or several (6000 x 3000 is 9 MB), at widths with
// and without padding, into a regular file and into a pipe.
TEST_F(SaveBmpTest, StreamedFileHoldsTheEncodedBytes) {
    const struct {
        int width;
        int height;
    } sizes[] = {{1, 1}, {7, 3}, {601, 40}, {600, 1800}, {6000, 3000}};
    for (const auto& size : sizes) {
        SCOPED_TRACE(::testing::Message() << size.width << " x " << size.height);
        const QImage image = KeptImage(size.width, size.height);
        const QByteArray expected = EncodeBmp(image);
        ASSERT_TRUE(testing::IsFourBitBmp(expected, size.width, size.height));

        ASSERT_EQ(SaveBmp(at("sky.bmp"), image), std::nullopt);
        EXPECT_TRUE(testing::BytesOf(at("sky.bmp")) == expected);

        ASSERT_EQ(testing::MakeNode(testing::Node::Fifo, at("pipe.bmp")), std::nullopt);
        QByteArray piped;
        {
            testing::FifoReader reader(at("pipe.bmp"));
            ASSERT_TRUE(reader.ok());
            std::thread reading([&] { piped = reader.readUntilTheWriterCloses(30); });
            EXPECT_EQ(SaveBmp(at("pipe.bmp"), image), std::nullopt);
            reading.join();
        }
        EXPECT_TRUE(piped == expected) << piped.size() << " bytes came through the pipe";
        ASSERT_TRUE(QFile::remove(at("pipe.bmp")));
    }
    EXPECT_EQ(testing::EntriesOf(dir_.path()), QStringList{"sky.bmp"});
}

// A disk that fills up after the first pieces have gone: the old file stays whole and the
// temporary file goes.
TEST_F(SaveBmpTest, AFailureAfterSomePiecesKeepsTheOldFile) {
    const QByteArray old = "an older image";
    testing::Put(at("sky.bmp"), old);
    std::optional<QString> error;
    {
        testing::FileSizeLimit limit(3 << 20);
        ASSERT_TRUE(limit.ok());
        error = SaveBmp(at("sky.bmp"), KeptImage(6000, 3000));
    }
    testing::ExpectCannot(error, "Cannot write ", at("sky.bmp"), "File too large");
    EXPECT_EQ(testing::BytesOf(at("sky.bmp")), old);
    EXPECT_EQ(testing::EntriesOf(dir_.path()), QStringList{"sky.bmp"});
}

}  // namespace
}  // namespace tavrino::platform
