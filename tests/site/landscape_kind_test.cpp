// Telling a landscape by its content, with Qt Core alone (this test links no Qt Gui): its folder,
// its ini under any name, its zip; a skyline file, a photo, a pipe and a missing path are not
// landscapes, and the pipe is left unread.

#include "site/landscape_kind.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include "support/files.h"
#include "support/special_nodes.h"

namespace tavrino::site {
namespace {

TEST(RecogniseLandscape, ByContentNotByName) {
    QTemporaryDir dir;
    const QString d = dir.path();
    QDir(d).mkdir(QStringLiteral("garden"));
    QDir(d).mkdir(QStringLiteral("empty"));
    testing::Put(d + QStringLiteral("/garden/landscape.ini"), "[landscape]\ntype = polygonal\n");
    testing::Put(d + QStringLiteral("/garden.txt"),
                 "; made by hand\n\n[location]\nlatitude = 48\n[Landscape]\ntype = fisheye\n");
    testing::Put(d + QStringLiteral("/noLandscape.ini"), "[location]\nlatitude = 48\n");
    testing::Put(d + QStringLiteral("/skyline.txt"), "# az el\n0 5\n90 10\n");
    testing::Put(d + QStringLiteral("/garden.dat"), QByteArray("PK\x03\x04\x14\0\0\0", 8));
    testing::Put(d + QStringLiteral("/empty.zip"),
                 QByteArray("PK\x05\x06", 4) + QByteArray(18, '\0'));
    const char jpeg[] = "\xFF\xD8\xFF\xE0\0\x10JFIF\n[landscape]\n";
    testing::Put(d + QStringLiteral("/photo.jpg"), QByteArray(jpeg, sizeof jpeg - 1));
    const struct {
        const char* name;
        LandscapeKind kind;
    } rows[] = {
        {"garden", LandscapeKind::Folder},    {"empty", LandscapeKind::None},
        {"garden.txt", LandscapeKind::Ini},   {"noLandscape.ini", LandscapeKind::None},
        {"skyline.txt", LandscapeKind::None}, {"garden.dat", LandscapeKind::Zip},
        {"empty.zip", LandscapeKind::Zip},    {"photo.jpg", LandscapeKind::None},
        {"missing", LandscapeKind::None},
    };
    for (const auto& row : rows) {
        EXPECT_EQ(RecogniseLandscape(d + u'/' + QString::fromUtf8(row.name)), row.kind) << row.name;
    }
}

// A pipe without a writer would hold a reader up; it is told apart without being opened.
TEST(RecogniseLandscape, APipeIsLeftUnread) {
    QTemporaryDir dir;
    const QString fifo = dir.path() + QStringLiteral("/fifo");
    if (const auto why = testing::MakeNode(testing::Node::Fifo, fifo)) {
        GTEST_SKIP() << why->toStdString();
    }
    EXPECT_EQ(RecogniseLandscape(fifo), LandscapeKind::None);
}

}  // namespace
}  // namespace tavrino::site
