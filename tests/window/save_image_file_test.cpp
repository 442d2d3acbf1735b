// What the saved file holds, read back by readers that share nothing with our writer: Qt's image
// reader, pixel by pixel, and ImageMagick's identify where it is installed.

#include <optional>
#include <ostream>
#include <thread>
#include <vector>

#include <QProcess>
#include <QStandardPaths>

#include "save_fixture.h"
#include "sky/sun.h"
#include "support/special_nodes.h"
#include "window/new_image.h"

namespace tavrino::window {
namespace {

using namespace testing;

TEST_F(SaveImageTest, BeforeAnyDrawingSavesBlackWithTheGreyHorizon) {
    saveAs(at(QStringLiteral("sky")));

    const QString saved = at(QStringLiteral("sky.BMP"));
    EXPECT_TRUE(IsFourBitBmp(BytesOf(saved), 1024, 512));
    const QImage read(saved);
    ASSERT_EQ(read.size(), QSize(1024, 512));
    for (int y = 0; y < read.height(); ++y) {
        const QRgb expected = y == 256 ? qRgb(127, 127, 127) : qRgb(0, 0, 0);
        for (int x = 0; x < read.width(); ++x) {
            ASSERT_EQ(read.pixel(x, y), expected) << "pixel (" << x << ", " << y << ")";
        }
    }
}

// An odd width also checks the last half byte of each row and the padding after it.
TEST_F(SaveImageTest, AfterNewSavesTheNewWidthAndHalfOfItAsHeight) {
    drawSomething();
    runtime_.inputAnswers.push_back(QStringLiteral("601"));
    NewImage(runtime_, panorama_);
    ASSERT_EQ(panorama_.ImgWidth, 601);
    drawSomething();
    runtime_.events.clear();

    saveAs(at(QStringLiteral("sky")));

    EXPECT_EQ(runtime_.events, std::vector<QString>{"save"});
    const QString saved = at(QStringLiteral("sky.BMP"));
    EXPECT_TRUE(IsFourBitBmp(BytesOf(saved), 601, 300));
    EXPECT_TRUE(HasPixelsOf(saved, panorama_.Picture1));
}

TEST_F(SaveImageTest, SavesTheImageAsItIsNow) {
    drawSomething();
    saveAs(at(QStringLiteral("first")));
    panorama_.PlotSun({sky::Pi, 0});
    saveAs(at(QStringLiteral("second")));

    EXPECT_NE(BytesOf(at(QStringLiteral("first.BMP"))), BytesOf(at(QStringLiteral("second.BMP"))));
    EXPECT_TRUE(HasPixelsOf(at(QStringLiteral("second.BMP")), panorama_.Picture1));
}

class LargestImageTest : public SaveImageTest {
protected:
    // The largest image with a summer day's path on it, saved as sky.BMP.
    void SetUp() override {
        SaveImageTest::SetUp();
        panorama_.ImgWidth = 6000;
        ASSERT_TRUE(panorama_.ClearImages());
        const double start = sky::DayNumber(2024, 6, 21);
        for (double d = start; d <= start + 1; d += 1.0 / 24) {
            panorama_.PlotSun(sky::SunAzAlt(d, 48.25 * sky::Rads, 16.33 * sky::Rads));
        }
        saveAs(at(QStringLiteral("sky")));
        ASSERT_EQ(runtime_.events, std::vector<QString>{"save"});
        saved_ = at(QStringLiteral("sky.BMP"));
    }

    QString saved_;
};

TEST_F(LargestImageTest, IsAFourBitFileWithEveryPixelOfThePicture) {
    const QByteArray bytes = BytesOf(saved_);
    EXPECT_TRUE(IsFourBitBmp(bytes, 6000, 3000));
    // 4 bits a pixel: a sixth of a 24-bit file (54 MB).
    EXPECT_LT(bytes.size(), 9'001'000);
    EXPECT_TRUE(HasPixelsOf(saved_, panorama_.Picture1));
}

struct Probe {
    int x;
    int y;
};

TEST_F(LargestImageTest, ImageMagickReadsTheSamePixels) {
    const QString identify = QStandardPaths::findExecutable(QStringLiteral("identify"));
    if (identify.isEmpty()) {
        GTEST_SKIP() << "ImageMagick's identify is not installed";
    }
    // The corners, the horizon, and the top-most and bottom-most white pixel with a pixel just
    // outside each: rows written in the wrong order or halves of a byte swapped move them.
    const platform::Surface& picture = panorama_.Picture1;
    std::vector<Probe> probes{{0, 0}, {5999, 0}, {0, 2999}, {5999, 2999}, {0, 1500}, {4321, 1500}};
    std::vector<Probe> white;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if (picture.pixel(x, y) == qRgb(255, 255, 255)) {
                white.push_back({x, y});
            }
        }
    }
    ASSERT_FALSE(white.empty());
    for (const Probe& p : {white.front(), white.back()}) {
        probes.insert(probes.end(), {p, {p.x - 1, p.y}, {p.x, p.y - 1}, {p.x + 1, p.y + 1}});
    }
    QString format = QStringLiteral("%m %w %h");
    for (const Probe& p : probes) {
        for (const char channel : {'r', 'g', 'b'}) {
            format += QStringLiteral(" %[fx:int(255*p{%1,%2}.%3+0.5)]")
                          .arg(p.x)
                          .arg(p.y)
                          .arg(QChar::fromLatin1(channel));
        }
    }

    QProcess process;
    process.start(identify, {QStringLiteral("-format"), format, saved_});
    ASSERT_TRUE(process.waitForFinished(120'000)) << process.errorString().toStdString();
    ASSERT_EQ(process.exitCode(), 0) << process.readAllStandardError().toStdString();

    QString expected = QStringLiteral("BMP3 6000 3000");
    for (const Probe& p : probes) {
        const QRgb color = picture.pixel(p.x, p.y);
        for (const int value : {qRed(color), qGreen(color), qBlue(color)}) {
            expected += u' ' + QString::number(value);
        }
    }
    EXPECT_EQ(process.readAllStandardOutput().toStdString(), expected.toStdString());
}

// A device, a pipe or a socket already at the name: it exists, so the user is asked first; after
// a Yes the image goes into it, and the node itself stays what it was.
struct NodeCase {
    testing::Node node;
    const char* error;  // the box after a Yes; empty when the image goes in
};

void PrintTo(const NodeCase& c, std::ostream* out) {
    *out << testing::NodeName(c.node);
}

class SaveIntoNodeTest : public SaveImageTest, public ::testing::WithParamInterface<NodeCase> {
protected:
    void SetUp() override {
        SaveImageTest::SetUp();
        node_ = at(QStringLiteral("sky.bmp"));
        if (const auto why = testing::MakeNode(GetParam().node, node_)) {
            GTEST_SKIP() << why->toStdString();
        }
        before_ = testing::IdentityOf(node_);
        drawSomething();
    }

    QString node_;
    testing::NodeIdentity before_;
};

TEST_P(SaveIntoNodeTest, AsksFirstAndNoLeavesItAlone) {
    saveAs(node_, {platform::Answer::No});
    EXPECT_EQ(runtime_.events, (std::vector<QString>{"save", "beep", "box:Error"}));
    EXPECT_EQ(runtime_.boxes[0].prompt, u"File exists! Should I Overwrite it?");
    EXPECT_EQ(testing::IdentityOf(node_), before_);
}

TEST_P(SaveIntoNodeTest, YesWritesIntoIt) {
    const bool pipe = GetParam().node == testing::Node::Fifo;
    std::optional<testing::FifoReader> reader;
    QByteArray read;
    std::thread reading;
    if (pipe) {
        reader.emplace(node_);
        ASSERT_TRUE(reader->ok());
        reading = std::thread([&] { read = reader->readUntilTheWriterCloses(30); });
    }
    saveAs(node_, {platform::Answer::Yes});
    if (reading.joinable()) {
        reading.join();
    }

    EXPECT_EQ(testing::IdentityOf(node_), before_);
    if (*GetParam().error == '\0') {
        EXPECT_EQ(runtime_.events, (std::vector<QString>{"save", "beep", "box:Error"}));
    } else {
        ASSERT_EQ(runtime_.boxes.size(), 2u);
        EXPECT_EQ(runtime_.boxes[1].prompt,
                  QStringLiteral("Cannot write ") + QDir::toNativeSeparators(node_) +
                      QStringLiteral(": ") + QString::fromLatin1(GetParam().error));
    }
    if (pipe) {
        const QString copy = at(QStringLiteral("read.bmp"));
        Put(copy, read);
        EXPECT_TRUE(HasPixelsOf(copy, panorama_.Picture1));
    }
}

// A pipe that nobody reads: waiting for a reader would freeze the window, so after the Yes the
// save fails at once with a box saying why, and the image stays for another try.
TEST_F(SaveImageTest, APipeNobodyReadsIsRefusedAtOnce) {
    const QString node = at(QStringLiteral("sky.bmp"));
    if (const auto why = testing::MakeNode(testing::Node::Fifo, node)) {
        GTEST_SKIP() << why->toStdString();
    }
    const testing::NodeIdentity before = testing::IdentityOf(node);
    drawSomething();
    saveAs(node, {platform::Answer::Yes});
    EXPECT_EQ(runtime_.events,
              (std::vector<QString>{"save", "beep", "box:Error", "beep", "box:Error"}));
    ASSERT_EQ(runtime_.boxes.size(), 2u);
    EXPECT_EQ(runtime_.boxes[1].prompt, QStringLiteral("Cannot write ") +
                                            QDir::toNativeSeparators(node) +
                                            QStringLiteral(": no program is reading the pipe"));
    EXPECT_EQ(testing::IdentityOf(node), before);
}

INSTANTIATE_TEST_SUITE_P(
    Table, SaveIntoNodeTest,
    ::testing::Values(NodeCase{testing::Node::Fifo, ""}, NodeCase{testing::Node::NullDevice, ""},
                      NodeCase{testing::Node::LinkToNullDevice, ""},
                      NodeCase{testing::Node::FullDevice, "No space left on device"},
                      NodeCase{testing::Node::Socket, "No such device or address"}),
    [](const auto& info) { return testing::NodeName(info.param.node); });

}  // namespace
}  // namespace tavrino::window
