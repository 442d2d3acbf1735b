/*
 * Checks how the settings file is created, read and rewritten, by comparing parsed values and raw
 * bytes. The fixture supplies the program folder; a test puts bytes there or lets the settings
 * functions write them, then reads the result back. The rules for finding a value in a line are
 * kept in one table, kReads, whose rows run one by one through ReadIni. Some tests also list the
 * folder, which shows stray files that a comparison of the bytes would miss.
 */
#include "settings/ini_file.h"

#include <string>

#include <QStringList>

#include "support/program_folder.h"

namespace tavrino::settings {
namespace {

using SettingsTest = testing::ProgramFolderTest;
using testing::kDefaultIni;

TEST_F(SettingsTest, FirstStartWritesTheDefaultFile) {
    const IniEnsured ensured = EnsureIni(ProgPath);

    EXPECT_TRUE(ensured.created);
    EXPECT_EQ(ensured.error, std::nullopt);
    EXPECT_EQ(iniBytes(), kDefaultIni);
    // 17 + 19 + 19 bytes, line ends included. The number pins the constant itself: the comparison
    // above would still hold if constant and writer changed together.
    EXPECT_EQ(kDefaultIni.size(), 55);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
    const IniReading reading = ReadIniValues(ProgPath);
    EXPECT_EQ(reading.values.ImgWidth, u"1024");
    EXPECT_EQ(reading.values.LocationL, u"16.33");
    EXPECT_EQ(reading.values.LocationB, u"48.25");
    EXPECT_TRUE(reading.missingKeys.isEmpty());
}

TEST_F(SettingsTest, AnExistingFileIsLeftAsItIs) {
    // Two of the three keys are absent, and EnsureIni must not add them: it looks at whether the
    // file is there, not at whether it is complete.
    putIni("ImgWidth = 800\r\n");

    const IniEnsured ensured = EnsureIni(ProgPath);

    EXPECT_FALSE(ensured.created);
    EXPECT_EQ(ensured.error, std::nullopt);
    EXPECT_EQ(iniBytes(), "ImgWidth = 800\r\n");
}

TEST_F(SettingsTest, AnEmptyFileIsKeptAndEachKeyIsMissingInOrder) {
    putIni("");

    const IniReading reading = ReadIniValues(ProgPath);

    EXPECT_EQ(iniBytes(), "");
    // An empty file can be read, so there is no error and no default steps in: the values stay
    // empty and the keys are reported. A file that is not there gives an error and the defaults
    // instead.
    EXPECT_EQ(reading.missingKeys, (QStringList{"ImgWidth", "LocationL", "LocationB"}));
    EXPECT_EQ(reading.error, std::nullopt);
    EXPECT_TRUE(reading.values.ImgWidth.isEmpty());
    EXPECT_TRUE(reading.values.LocationL.isEmpty());
    EXPECT_TRUE(reading.values.LocationB.isEmpty());
}

struct ReadCase {
    const char* name;
    const char* file;
    const char* key;
    const char16_t* value;  // empty: not found
};

class ReadIniTest : public SettingsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadIniTest, FindsTheValue) {
    const ReadCase& c = GetParam();
    // The row is a C string, so a file in the table ends at its first zero byte.
    putIni(QByteArray(c.file));
    const QString expected = QString::fromUtf16(c.value);

    const IniLookup got = ReadIni(ProgPath, QString::fromLatin1(c.key));

    EXPECT_EQ(got.value, expected);
    // A key that is not found is no error. An absent key and a key with an empty value look the
    // same to the caller: empty text, no error.
    EXPECT_EQ(got.error, std::nullopt);
}

constexpr const char* kTidy = "ImgWidth = 1024\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n";

// The rows fix one strict rule: the key starts the line, in capitals or small letters, then come
// exactly one blank and the equals sign. The one character after the sign is dropped whatever it
// is, so "=1024" gives "024" and "=  1024" gives " 1024". Of several lines with the key the last
// counts, even when its value is empty.
const ReadCase kReads[] = {
    {"TidyImgWidth", kTidy, "ImgWidth", u"1024"},
    {"TidyLocationL", kTidy, "LocationL", u"16.33"},
    {"TidyLocationB", kTidy, "LocationB", u"48.25"},
    {"OtherOrder", "LocationB = 1\r\nLocationL = 2\r\nImgWidth = 3\r\n", "LocationL", u"2"},
    {"ExtraLines", "[Tavrino]\r\n; width\r\nFoo = 1\r\n\r\nImgWidth = 800\r\nBar = 2\r\n",
     "ImgWidth", u"800"},
    {"KeyInCapitals", "IMGWIDTH = 800\r\n", "ImgWidth", u"800"},
    {"KeyInSmallLetters", "locationb = -33.9\r\n", "LocationB", u"-33.9"},
    {"NoBlankAfterEquals", "ImgWidth =1024\r\n", "ImgWidth", u"024"},
    {"TabAfterEqualsSkipped", "ImgWidth =\t1024\r\n", "ImgWidth", u"1024"},
    {"SecondBlankAfterEqualsKept", "ImgWidth =  1024\r\n", "ImgWidth", u" 1024"},
    {"NoBlankBeforeEquals", "ImgWidth= 1024\r\n", "ImgWidth", u""},
    {"BlankBeforeKey", " ImgWidth = 1024\r\n", "ImgWidth", u""},
    {"TwoBlanksBeforeEquals", "ImgWidth  = 1024\r\n", "ImgWidth", u""},
    {"LongerKey", "LocationLX = 5\r\n", "LocationL", u""},
    {"ShorterKey", "Location = 5\r\n", "LocationL", u""},
    {"TrailingBlanksKept", "LocationL = 16.33  \r\n", "LocationL", u"16.33  "},
    {"LaterLineWins", "ImgWidth = 800\r\nLocationL = 1\r\nImgWidth = 900\r\n", "ImgWidth", u"900"},
    {"LaterEmptyLineWins", "ImgWidth = 800\r\nImgWidth = \r\n", "ImgWidth", u""},
    {"LaterLineWithoutValueWins", "ImgWidth = 800\r\nImgWidth =\r\n", "ImgWidth", u""},
    {"KeyMissing", "ImgWidth = 1024\r\nLocationL = 16.33\r\n", "LocationB", u""},
    {"EmptyFile", "", "ImgWidth", u""},
    {"LinuxLineEnds", "ImgWidth = 800\nLocationL = 9.5\n", "LocationL", u"9.5"},
    {"LoneCrLineEnds", "ImgWidth = 800\rLocationL = 9.5\r", "LocationL", u"9.5"},
    {"NoLastLineEnd", "ImgWidth = 800\r\nLocationB = 7", "LocationB", u"7"},
    {"ByteOrderMark", "\xEF\xBB\xBFImgWidth = 800\r\n", "ImgWidth", u"800"},
    {"TextValue", "LocationL = east\r\n", "LocationL", u"east"},
    {"Utf8Value", "LocationL = 16.33 Wien \xC3\xBC\r\n", "LocationL", u"16.33 Wien \u00FC"},
    {"InvalidByteInValue", "LocationL = 16\xFF\r\n", "LocationL", u"16\uFFFD"},
};
// GoogleTest builds the test names from the name column, so each must be unique and hold letters,
// digits or underscores.
INSTANTIATE_TEST_SUITE_P(Table, ReadIniTest, ::testing::ValuesIn(kReads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, WriteIniReplacesTheFileByExactlyThreeLines) {
    // The extra line must be gone afterwards: WriteIni writes the file anew and does not merge
    // with what was there.
    putIni(kDefaultIni + "Extra = 1\r\n");

    EXPECT_EQ(WriteIni(ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("-33.9")),
              std::nullopt);

    const QByteArray expected = "ImgWidth = 800\r\nLocationL = 9.5\r\nLocationB = -33.9\r\n";
    EXPECT_EQ(iniBytes(), expected);
    EXPECT_EQ(expected.size(), 52);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(SettingsTest, WriteIniWritesTextsUnchangedInUtf8) {
    // No file exists yet, so WriteIni has to create it. The negative width goes through as well:
    // the writer sets no lower limit of zero.
    EXPECT_EQ(WriteIni(ProgPath, -32768, QStringLiteral(" 16.33 Wien \u00FC "), QString()),
              std::nullopt);

    EXPECT_EQ(iniBytes(),
              "ImgWidth = -32768\r\nLocationL =  16.33 Wien \xC3\xBC \r\nLocationB = \r\n");
    // The value's own leading blank stands after the separating one. Reading drops just one of the
    // two, so the text comes back whole.
    EXPECT_EQ(ReadIni(ProgPath, QStringLiteral("LocationL")).value,
              QStringLiteral(" 16.33 Wien \u00FC "));
}

}  // namespace
}  // namespace tavrino::settings
