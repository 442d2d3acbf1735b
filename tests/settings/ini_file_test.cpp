#include "settings/ini_file.h"

#include <string>

#include <QStringList>

#include "settings_fixture.h"

namespace tavrino::settings {
namespace {

const QString kCreated = QStringLiteral("INI not found. INI was created!");

// Notes what the settings file holds at the moment of each beep, so that a test sees whether
// the file was complete before the user was told about it.
class WatchingRuntime : public testing::FakeRuntime {
public:
    QString watched;
    std::vector<QByteArray> fileAtBeeps;
    void beep() override {
        fileAtBeeps.push_back(bytesOf(watched));
        FakeRuntime::beep();
    }
};

TEST_F(SettingsTest, FirstStartWritesTheDefaultFileBeforeTellingTheUser) {
    WatchingRuntime watching;
    watching.watched = iniPath();

    const IniValues values = ReadIniAtStartup(watching, ProgPath);

    EXPECT_EQ(iniBytes(), kDefaultIni);
    EXPECT_EQ(kDefaultIni.size(), 55);
    ASSERT_EQ(watching.fileAtBeeps.size(), 1u);
    EXPECT_EQ(watching.fileAtBeeps[0], kDefaultIni);
    EXPECT_EQ(watching.events, (std::vector<QString>{"beep", "box:Error"}));
    ASSERT_EQ(watching.boxes.size(), 1u);
    EXPECT_EQ(watching.boxes[0].prompt, kCreated);
    EXPECT_EQ(watching.boxes[0].icon, platform::Icon::Critical);
    EXPECT_EQ(watching.boxes[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(values.ImgWidth, u"1024");
    EXPECT_EQ(values.LocationL, u"16.33");
    EXPECT_EQ(values.LocationB, u"48.25");
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(SettingsTest, SecondStartShowsNothing) {
    ReadIniAtStartup(runtime, ProgPath);
    forgetCalls();

    const IniValues values = ReadIniAtStartup(runtime, ProgPath);

    EXPECT_TRUE(runtime.events.empty());
    EXPECT_EQ(iniBytes(), kDefaultIni);
    EXPECT_EQ(values.ImgWidth, u"1024");
    EXPECT_EQ(values.LocationL, u"16.33");
    EXPECT_EQ(values.LocationB, u"48.25");
}

TEST_F(SettingsTest, AnEmptyFileIsKeptAndEachKeyIsReportedInOrder) {
    putIni("");

    const IniValues values = ReadIniAtStartup(runtime, ProgPath);

    EXPECT_EQ(iniBytes(), "");
    ASSERT_EQ(runtime.boxes.size(), 3u);
    EXPECT_TRUE(runtime.boxes[0].prompt.contains(u"Variable ImgWidth not found."));
    EXPECT_TRUE(runtime.boxes[1].prompt.contains(u"Variable LocationL not found."));
    EXPECT_TRUE(runtime.boxes[2].prompt.contains(u"Variable LocationB not found."));
    EXPECT_EQ(runtime.beeps, 3);
    EXPECT_TRUE(values.ImgWidth.isEmpty());
    EXPECT_TRUE(values.LocationL.isEmpty());
    EXPECT_TRUE(values.LocationB.isEmpty());
}

TEST_F(SettingsTest, NotFoundMessageNamesTheKeyAsPassed) {
    putIni("ImgWidth = 1024\r\nLocationL = 16.33\r\n");

    EXPECT_EQ(ReadIni(runtime, ProgPath, QStringLiteral("LocationB")), QString());
    EXPECT_EQ(ReadIni(runtime, ProgPath, QStringLiteral("locationB")), QString());

    EXPECT_EQ(runtime.events, (std::vector<QString>{"beep", "box:Error", "beep", "box:Error"}));
    ASSERT_EQ(runtime.boxes.size(), 2u);
    EXPECT_EQ(runtime.boxes[0].prompt, u"Error in INI:\r\nVariable LocationB not found.");
    EXPECT_EQ(runtime.boxes[0].icon, platform::Icon::Critical);
    EXPECT_EQ(runtime.boxes[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(runtime.boxes[0].title, u"Error");
    EXPECT_EQ(runtime.boxes[1].prompt, u"Error in INI:\r\nVariable locationB not found.");
}

struct ReadCase {
    const char* name;
    const char* file;
    const char* key;
    const char16_t* value;  // empty: the not-found message is expected
};

class ReadIniTest : public SettingsTest, public ::testing::WithParamInterface<ReadCase> {};

TEST_P(ReadIniTest, FindsTheValue) {
    const ReadCase& c = GetParam();
    putIni(QByteArray(c.file));
    const QString expected = QString::fromUtf16(c.value);

    EXPECT_EQ(ReadIni(runtime, ProgPath, QString::fromLatin1(c.key)), expected);

    EXPECT_EQ(runtime.boxes.size(), expected.isEmpty() ? 1u : 0u);
    EXPECT_EQ(runtime.beeps, expected.isEmpty() ? 1 : 0);
}

constexpr const char* kTidy = "ImgWidth = 1024\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n";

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
INSTANTIATE_TEST_SUITE_P(Table, ReadIniTest, ::testing::ValuesIn(kReads),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SettingsTest, WriteIniReplacesTheFileByExactlyThreeLines) {
    putIni(kDefaultIni + "Extra = 1\r\n");

    EXPECT_TRUE(WriteIni(runtime, ProgPath, 800, QStringLiteral("9.5"), QStringLiteral("-33.9")));

    const QByteArray expected = "ImgWidth = 800\r\nLocationL = 9.5\r\nLocationB = -33.9\r\n";
    EXPECT_EQ(iniBytes(), expected);
    EXPECT_EQ(expected.size(), 52);
    EXPECT_TRUE(runtime.events.empty());
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST_F(SettingsTest, WriteIniWritesTextsUnchangedInUtf8) {
    EXPECT_TRUE(
        WriteIni(runtime, ProgPath, -32768, QStringLiteral(" 16.33 Wien \u00FC "), QString()));

    EXPECT_EQ(iniBytes(),
              "ImgWidth = -32768\r\nLocationL =  16.33 Wien \xC3\xBC \r\nLocationB = \r\n");
    EXPECT_EQ(ReadIni(runtime, ProgPath, QStringLiteral("LocationL")),
              QStringLiteral(" 16.33 Wien \u00FC "));
}

}  // namespace
}  // namespace tavrino::settings
