// A landscape's zip as published: a folder inside it read like the folder on disk, the landscape
// found at any depth, and the zips that are refused: an entry that would unpack outside its
// folder, more than 1 GiB unpacked, two landscapes, none, a file that only begins like a zip.

#include "site/landscape_zip.h"

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <QDir>
#include <QImage>
#include <QPainter>

#include "landscape_fixture.h"
#include "site/landscape.h"

namespace tavrino::site {
namespace {

using testing::LandscapeFolder;
using testing::PngOf;
using testing::Zip;

using Entries = std::vector<std::pair<std::string, QByteArray>>;

// A spherical texture, 0.5 degrees a pixel: ground up to 0, and up to 30 over its first 10
// degrees (azimuth 90 to 100).
QImage Texture() {
    QImage texture(720, 360, QImage::Format_ARGB32);
    texture.fill(Qt::transparent);
    QPainter painter(&texture);
    painter.fillRect(0, 180, 720, 180, Qt::darkGreen);
    painter.fillRect(0, 120, 20, 240, Qt::gray);
    return texture;
}

const QByteArray kIni =
    "[landscape]\nname = Zipped\ntype = spherical\nmaptex = textures/pano.png\n";

Landscape ReadZip(const QByteArray& zip, const QString& name = QStringLiteral("garden.zip")) {
    const ZipFiles files = ZipFiles::FromBytes(zip, name);
    if (!files.error().isEmpty()) {
        Landscape refused;
        refused.error = files.error();
        return refused;
    }
    return ReadLandscapeFiles(files);
}

// The folder inside the zip reads as the folder on disk does; a zip on disk as one in memory.
TEST(LandscapeZip, AFolderInsideTheZipReadsAsOnDisk) {
    const QByteArray png = PngOf(Texture());
    const QByteArray zip = Zip({{"garden/", {}},
                                {"garden/landscape.ini", kIni},
                                {"garden/textures/pano.png", png},
                                {"readme.txt", "made by a test"}});
    LandscapeFolder folder;
    folder.put(QStringLiteral("garden.zip"), zip);
    folder.put(QStringLiteral("landscape.ini"), kIni);
    QDir(folder.path()).mkdir(QStringLiteral("textures"));
    folder.put(QStringLiteral("textures/pano.png"), png);

    const Landscape fromDisk = ReadLandscape(folder.path(QStringLiteral("landscape.ini")));
    const Landscape fromZip = ReadLandscape(folder.path(QStringLiteral("garden.zip")));
    ASSERT_TRUE(fromDisk.ok()) << fromDisk.error.toStdString();
    ASSERT_TRUE(fromZip.ok()) << fromZip.error.toStdString();
    for (const double azimuth : {95.0, 100.25, 200.0, 359.0}) {
        EXPECT_EQ(fromZip.profile->elevationAt(azimuth), fromDisk.profile->elevationAt(azimuth));
    }
    EXPECT_DOUBLE_EQ(fromZip.profile->elevationAt(95), 30);
    EXPECT_EQ(fromZip.surround->image, fromDisk.surround->image);
    EXPECT_EQ(fromZip.origin.description.toStdString(),
              "landscape Zipped (spherical) in " +
                  folder.path(QStringLiteral("garden.zip")).toStdString());
}

// The landscape nearest the top is read, its files named relative to its folder; a name in the
// ini with "./" or a ".." that stays inside the zip finds its file too.
TEST(LandscapeZip, TheLandscapeNearestTheTopAndItsRelativeNames) {
    const QByteArray ini =
        "[landscape]\ntype = polygonal\npolygonal_horizon_list = ./lists/../h.txt\n";
    const Landscape atTop = ReadZip(Zip({{"landscape.ini", ini}, {"h.txt", "0 7\n"}}));
    ASSERT_TRUE(atTop.ok()) << atTop.error.toStdString();
    EXPECT_DOUBLE_EQ(atTop.profile->elevationAt(10), 7);

    const Landscape nested = ReadZip(Zip({{"a/b/landscape.ini", "[landscape]\ntype = cubic\n"},
                                          {"a/landscape.ini", ini},
                                          {"a/h.txt", "0 8\n"}}));
    ASSERT_TRUE(nested.ok()) << nested.error.toStdString();
    EXPECT_DOUBLE_EQ(nested.profile->elevationAt(10), 8);
}

// Messages name the zip, then the file inside it.
TEST(LandscapeZip, MessagesNameTheFileInsideTheZip) {
    const Landscape missing = ReadZip(Zip({{"garden/landscape.ini", kIni}}));
    EXPECT_EQ(missing.error.toStdString(),
              "garden.zip/garden/landscape.ini:4: maptex: cannot read "
              "'garden.zip/garden/textures/pano.png': the zip holds no such file");
    const Landscape outside =
        ReadZip(Zip({{"garden/landscape.ini",
                      "[landscape]\ntype = polygonal\npolygonal_horizon_list = ../../h.txt\n"},
                     {"h.txt", "0 1\n"}}));
    EXPECT_EQ(outside.error.toStdString(),
              "garden.zip/garden/landscape.ini:3: polygonal_horizon_list: cannot read "
              "'garden.zip/garden/../../h.txt': the zip holds no such file");
    const Landscape broken = ReadZip(Zip({{"g/landscape.ini",
                                           "[landscape]\ntype = polygonal\n"
                                           "polygonal_horizon_list = h.txt\n"},
                                          {"g/h.txt", "0 1\n10\n"}}));
    EXPECT_EQ(broken.error.toStdString(),
              "garden.zip/g/h.txt:2: expected an azimuth and an elevation in degrees, not '10'");
}

// An entry that would unpack outside its folder refuses the whole zip, whether or not the
// landscape needs it.
TEST(LandscapeZip, AnEntryThatWouldLeaveItsFolderRefusesTheZip) {
    // Each name as written, and as the message shows it: libarchive reads a Windows
    // separator as '/'.
    const std::pair<const char*, const char*> names[] = {
        {"../evil.txt", "../evil.txt"},
        {"/etc/evil", "/etc/evil"},
        {"garden/../../evil", "garden/../../evil"},
        {"C:/evil", "C:/evil"},
        {"garden\\..\\..\\evil", "garden/../../evil"},
        {"..", ".."},
    };
    for (const auto& [name, shown] : names) {
        const QByteArray zip =
            Zip({{"garden/landscape.ini", kIni}, {name, "x"}, {"garden/textures/pano.png", {}}});
        const Landscape landscape = ReadZip(zip);
        EXPECT_FALSE(landscape.ok()) << name;
        EXPECT_EQ(landscape.error.toStdString(), std::string("garden.zip: refused: the entry '") +
                                                     shown + "' would unpack outside its folder")
            << name;
    }
}

// The little-endian 32-bit field at offset within the record that begins with signature, in
// every such record.
void PatchEvery(QByteArray& zip, const char* signature, int offset, quint32 value) {
    for (qsizetype at = zip.indexOf(signature); at >= 0; at = zip.indexOf(signature, at + 4)) {
        for (int k = 0; k < 4; ++k) {
            zip[at + offset + k] = static_cast<char>((value >> (8 * k)) & 0xff);
        }
    }
}

// More than 1 GiB unpacked, as the entries declare it, is refused before anything is unpacked: a
// zip a few hundred bytes long whose headers say 2 GiB.
TEST(LandscapeZip, MoreThanAGibibyteUnpackedIsRefused) {
    QByteArray zip = Zip({{"garden/landscape.ini", kIni}, {"garden/video.mp4", "tiny"}});
    // The uncompressed size: offset 22 of a local header, 24 of a central directory's record.
    const quint32 twoGiB = 0x80000000u;
    PatchEvery(zip, "PK\x03\x04", 22, twoGiB);
    PatchEvery(zip, "PK\x01\x02", 24, twoGiB);
    const Landscape landscape = ReadZip(zip);
    EXPECT_EQ(landscape.error.toStdString(), "garden.zip: refused: it unpacks to more than 1 GiB");
}

// A file the landscape reads is held to its bound inside a zip too.
TEST(LandscapeZip, AFileInsideIsHeldToItsBound) {
    const Landscape landscape = ReadZip(
        Zip({{"landscape.ini", "[landscape]\n" + QByteArray(2 * 1024 * 1024, ';') + "\n"}}));
    EXPECT_EQ(landscape.error.toStdString(),
              "garden.zip/landscape.ini: runs on past 1024 KiB, far beyond a landscape's ini");
}

TEST(LandscapeZip, ZipsWithoutOneLandscapeAreRefused) {
    const struct {
        QByteArray zip;
        const char* message;
    } rows[] = {
        {Zip({{"garden/pano.png", "x"}, {"garden/landscape.ini/", {}}}),
         "garden.zip: holds no landscape.ini"},
        {Zip({{"a/landscape.ini", kIni}, {"b/landscape.ini", kIni}}),
         "garden.zip: holds more than one landscape: 'a/landscape.ini' and 'b/landscape.ini'"},
        {QByteArray("PK\x03\x04", 4) + QByteArray(200, 'x'),
         "garden.zip: cannot be read as a zip: *"},
    };
    for (const auto& row : rows) {
        const std::string error = ReadZip(row.zip).error.toStdString();
        const std::string expected = row.message;
        if (expected.back() == '*') {
            EXPECT_EQ(error.substr(0, expected.size() - 1),
                      expected.substr(0, expected.size() - 1));
        } else {
            EXPECT_EQ(error, expected);
        }
    }
}

}  // namespace
}  // namespace tavrino::site
