// The ini a landscape is described by, read as the planetarium writes it (Windows line ends, a
// byte order mark, quotes, comments, any case, a key given twice), and its typed values: the
// latitudes and longitudes in every form landscapes give them, and the messages of those that
// cannot be read.

#include "site/landscape_ini.h"

#include <optional>

#include <gtest/gtest.h>

namespace tavrino::site {
namespace {

// The text's lines count from 1, with comments and blank lines included, and the line numbers
// expected below depend on that. Adding or removing a line here shifts them.
TEST(LandscapeIni, ReadsAsThePlanetariumWritesIt) {
    const IniText ini = ParseIni(
        "\xEF\xBB\xBF; written on Windows\r\n"
        "version = 2\r\n"
        "[Landscape]\r\n"
        "Name = \"Garden; west side\"\r\n"
        "# the type follows\r\n"
        "  type=spherical  \r\n"
        "maptex = old.png\r\n"
        "\r\n"
        "[location]\r\n"
        "latitude = 48.2\r\n"
        "[landscape]\r\n"
        "maptex = new.png\r\n",
        QStringLiteral("landscape.ini"));
    ASSERT_TRUE(ini.ok()) << ini.error.toStdString();
    const IniSection* landscape = ini.section(QStringLiteral("landscape"));
    // Stops the test here, because the checks below dereference the pointer.
    ASSERT_TRUE(landscape);
    EXPECT_EQ(landscape->line, 3);
    ASSERT_TRUE(landscape->find(QStringLiteral("name")));
    // The quotes are dropped, and the semicolon between them does not start a comment.
    EXPECT_EQ(landscape->find(QStringLiteral("name"))->text, QStringLiteral("Garden; west side"));
    EXPECT_EQ(landscape->find(QStringLiteral("TYPE"))->text, QStringLiteral("spherical"));
    EXPECT_EQ(landscape->find(QStringLiteral("maptex"))->text, QStringLiteral("new.png"));
    EXPECT_EQ(landscape->find(QStringLiteral("maptex"))->line, 12);
    // The version key stands before any section header, so it must not end up in the section that
    // follows.
    EXPECT_FALSE(landscape->find(QStringLiteral("version")));
    EXPECT_EQ(ini.section(QStringLiteral("Location"))->find(QStringLiteral("latitude"))->text,
              QStringLiteral("48.2"));
}

TEST(LandscapeIni, TextThatIsNoIniIsRefusedAtItsLine) {
    EXPECT_EQ(
        ParseIni("[landscape]\ntype = x\n= value\n", QStringLiteral("l.ini")).error,
        QStringLiteral("l.ini:3: expected a [section] or a 'key = value' line, not '= value'"));
    // The length is given because the bytes hold NULs: taken as a C string, the text would end
    // after the bracket.
    EXPECT_EQ(ParseIni(QByteArray("\xFF\xFE[\0l\0", 6), QStringLiteral("l.ini")).error,
              QStringLiteral("l.ini: the file is UTF-16 text; save it as UTF-8 and read it again"));
}

// The latitude flag picks both the reader called and the bound named in the message, 90 or 180
// degrees.
struct CoordinateRow {
    const char* text;
    bool latitude;
    std::optional<double> degrees;  // none: refused
};

class Coordinates : public ::testing::TestWithParam<CoordinateRow> {};

TEST_P(Coordinates, EveryFormLandscapesUse) {
    const CoordinateRow row = GetParam();
    // The key sits on the second line, hence the "l.ini:2" in the expected message.
    const IniText ini =
        ParseIni(QByteArray("[location]\nat = ") + row.text + '\n', QStringLiteral("l.ini"));
    ASSERT_TRUE(ini.ok());
    IniKeys keys(*ini.section(QStringLiteral("location")), QStringLiteral("location"),
                 QStringLiteral("l.ini"));
    const std::optional<double> value =
        row.latitude ? keys.latitude(QStringLiteral("at")) : keys.longitude(QStringLiteral("at"));
    if (row.degrees) {
        ASSERT_TRUE(value) << keys.error().toStdString();
        EXPECT_NEAR(*value, *row.degrees, 1e-9);
    } else {
        EXPECT_FALSE(value);
        EXPECT_EQ(keys.error().toStdString(), std::string("l.ini:2: at: '") + row.text +
                                                  "' is not an angle within " +
                                                  (row.latitude ? "90" : "180") + " degrees");
    }
}

// A sign or a letter covers the whole angle, even when its degrees are zero: -0d30' is -0.5. The
// degree sign's literal is split because the digits of 22 would otherwise be read as part of the
// hex escape. The bound itself is allowed (180), while 91 as a latitude, an E on a latitude, two
// letters and 75 minutes are refused.
INSTANTIATE_TEST_SUITE_P(
    Rows, Coordinates,
    ::testing::Values(
        CoordinateRow{"48.2085", true, 48.2085}, CoordinateRow{"-16.37", false, -16.37},
        CoordinateRow{"+48d12'30.6\"", true, 48 + 12 / 60.0 + 30.6 / 3600},
        CoordinateRow{"N48d12'30\"", true, 48 + 12.5 / 60},
        CoordinateRow{"S33d52'", true, -(33 + 52 / 60.0)},
        CoordinateRow{"16\xC2\xB0"
                      "22'23\"E",
                      false, 16 + 22 / 60.0 + 23 / 3600.0},
        CoordinateRow{"w 0d30m", false, -0.5}, CoordinateRow{"-0d30'", false, -0.5},
        CoordinateRow{"180", false, 180}, CoordinateRow{"91", true, std::nullopt},
        CoordinateRow{"E16d22'", true, std::nullopt}, CoordinateRow{"N10S", true, std::nullopt},
        CoordinateRow{"10d75'", true, std::nullopt}, CoordinateRow{"north", true, std::nullopt},
        CoordinateRow{"", false, std::nullopt}));

}  // namespace
}  // namespace tavrino::site
