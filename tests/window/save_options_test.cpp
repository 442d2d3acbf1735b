/*
 * Runs SaveOptions against a scripted runtime and a fake form, and checks the question it asks,
 * what it writes back to the two location fields and what the ini file then holds. After a Yes the
 * commas in both fields become dots, and the results are range-checked and either saved or refused
 * in a single error box. The fixture puts known contents into the ini file before each test, so a
 * refused or declined save shows as unchanged bytes.
 */
#include "window/save_options.h"

#include <string>

#include <QDir>

#include "support/program_folder.h"

namespace tavrino::window {
namespace {

using namespace Qt::StringLiterals;

const QString kQuestion = QStringLiteral(
    "Are you sure you want to save the option\r\n"
    "parameters (image width and geogr. location)?");

// The two location fields as plain texts; every write is noted in order.
class FakeFields : public FormView {
public:
    QString longitude;
    QString latitude;
    std::vector<QString> writes;  // "L:<text>" or "B:<text>"

    QString text(Field field) const override {
        return field == Field::TextLocationL   ? longitude
               : field == Field::TextLocationB ? latitude
                                               : QString();
    }
    // Any field but TextLocationL lands in latitude and is noted as "B:", so the notes tell just
    // these two fields apart.
    void setText(Field field, const QString& text) override {
        const bool isL = field == Field::TextLocationL;
        (isL ? longitude : latitude) = text;
        writes.push_back((isL ? QStringLiteral("L:") : QStringLiteral("B:")) + text);
    }
    bool isAnimChecked() const override { return false; }
    void picturesChanged() override {}
};

class SaveOptionsTest : public testing::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        putIni(kOld);
    }
    const QByteArray kOld = testing::kDefaultIni;
    FakeFields fields_;
};

// Ok is not a button of a Yes/No box; it shows that saving depends on a Yes, not on the absence of
// a No.
TEST_F(SaveOptionsTest, AnyAnswerButYesChangesNothing) {
    for (platform::Answer answer : {platform::Answer::No, platform::Answer::Ok}) {
        SCOPED_TRACE(static_cast<int>(answer));
        // Both answers run in one fixture: a box left over from the first round would break the
        // check for a single event.
        forgetCalls();
        fields_ = FakeFields();
        fields_.longitude = QStringLiteral("16,5");
        fields_.latitude = QStringLiteral("48,2");
        runtime_.boxAnswers = {answer};

        SaveOptions(runtime_, ProgPath, 2000, fields_);

        ASSERT_EQ(runtime_.events, std::vector<QString>{"box:Save options"});
        EXPECT_EQ(runtime_.boxes[0].prompt, kQuestion);
        EXPECT_EQ(runtime_.boxes[0].icon, platform::Icon::Question);
        EXPECT_EQ(runtime_.boxes[0].buttons, platform::Buttons::YesNo);
        EXPECT_TRUE(fields_.writes.empty());
        // The comma is still there, so cleaning must wait for the Yes.
        EXPECT_EQ(fields_.longitude, u"16,5");
        EXPECT_EQ(iniBytes(), kOld);
    }
}

struct SaveCase {
    const char* name;
    const char16_t* longitude;
    const char16_t* latitude;
    const char16_t* cleanedLongitude;
    const char16_t* cleanedLatitude;
    const char16_t* errors;  // the lines of the error box before "Try again!"; empty: saved
};

class SaveOptionsTableTest : public SaveOptionsTest,
                             public ::testing::WithParamInterface<SaveCase> {};

TEST_P(SaveOptionsTableTest, CleansChecksAndSaves) {
    const SaveCase& c = GetParam();
    fields_.longitude = QString::fromUtf16(c.longitude);
    fields_.latitude = QString::fromUtf16(c.latitude);
    runtime_.boxAnswers = {platform::Answer::Yes};

    SaveOptions(runtime_, ProgPath, 2000, fields_);

    const QString lon = QString::fromUtf16(c.cleanedLongitude);
    const QString lat = QString::fromUtf16(c.cleanedLatitude);
    // Both fields are written back once, longitude first, even when there was no comma to clean or
    // the range check then fails.
    EXPECT_EQ(fields_.writes, (std::vector<QString>{u"L:"_s + lon, u"B:"_s + lat}));
    const QString errors = QString::fromUtf16(c.errors);
    if (errors.isEmpty()) {
        EXPECT_EQ(runtime_.events, std::vector<QString>{"box:Save options"});
        // The file takes the cleaned text, not a number made from it: " 16.33 east" is saved with
        // its leading space and its last word.
        EXPECT_EQ(iniBytes(), (u"ImgWidth = 2000\r\nLocationL = "_s + lon + u"\r\nLocationB = "_s +
                               lat + u"\r\n"_s)
                                  .toUtf8());
    } else {
        // Stops here if the second box is missing, since boxes[1] is read next.
        ASSERT_EQ(runtime_.events, (std::vector<QString>{"box:Save options", "beep", "box:Error"}));
        // Each error line brings its own line break, so an empty line separates the errors from
        // "Try again!".
        EXPECT_EQ(runtime_.boxes[1].prompt, errors + u"\r\nTry again!"_s);
        EXPECT_EQ(runtime_.boxes[1].icon, platform::Icon::Critical);
        EXPECT_EQ(runtime_.boxes[1].buttons, platform::Buttons::Ok);
        EXPECT_EQ(iniBytes(), kOld);
    }
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

// The bounds themselves pass: 180 is saved, 180.0001 is not. "-180,5" must be refused as -180.5; a
// check that read only up to the comma would see -180 and let it through. 1e400 is beyond a
// double's range and must still count as too large, not as zero, which would pass.
const SaveCase kSaves[] = {
    {"Plain", u"9.5", u"-33.9", u"9.5", u"-33.9", u""},
    {"CommasCleaned", u"16,5", u"48,25", u"16.5", u"48.25", u""},
    {"EveryCommaCleaned", u"1,2,3", u",5,", u"1.2.3", u".5.", u""},
    {"TextKeptAsTyped", u" 16.33 east", u"48.25N", u" 16.33 east", u"48.25N", u""},
    {"UpperBoundsPass", u"180", u"90", u"180", u"90", u""},
    {"LowerBoundsPass", u"-180", u"-90", u"-180", u"-90", u""},
    {"NoNumberReadsZeroAndPasses", u"abc", u"", u"abc", u"", u""},
    {"LongitudeJustOver", u"180.0001", u"0", u"180.0001", u"0", u"Error in Loc. Long.\r\n"},
    {"LongitudeUnderAfterCleaning", u"-180,5", u"0", u"-180.5", u"0", u"Error in Loc. Long.\r\n"},
    {"LatitudeJustUnder", u"0", u"-90.5", u"0", u"-90.5", u"Error in Loc. Lat.\r\n"},
    {"LatitudeOverWithComma", u"0", u"90,01", u"0", u"90.01", u"Error in Loc. Lat.\r\n"},
    {"BothInOrder", u"200", u"-91", u"200", u"-91",
     u"Error in Loc. Long.\r\nError in Loc. Lat.\r\n"},
    {"HugeNumber", u"1e400", u"0", u"1e400", u"0", u"Error in Loc. Long.\r\n"},
};
INSTANTIATE_TEST_SUITE_P(Table, SaveOptionsTableTest, ::testing::ValuesIn(kSaves),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveOptionsTest, AFileThatCannotBeWrittenIsToldOnce) {
    QFile::remove(iniPath());
    // A folder under the file's name makes the write fail whatever the user's permissions are.
    ASSERT_TRUE(QDir(dir_.path()).mkdir(QStringLiteral("Tavrino.INI")));
    fields_.longitude = QStringLiteral("16,5");
    fields_.latitude = QStringLiteral("48.25");
    runtime_.boxAnswers = {platform::Answer::Yes};

    SaveOptions(runtime_, ProgPath, 1024, fields_);

    ASSERT_EQ(runtime_.events, (std::vector<QString>{"box:Save options", "beep", "box:Error"}));
    EXPECT_TRUE(runtime_.boxes[1].prompt.startsWith(QStringLiteral("Cannot write ") +
                                                    QDir::toNativeSeparators(iniPath())));
    // The cleaned text stays in the field although the save failed.
    EXPECT_EQ(fields_.longitude, u"16.5");
}

}  // namespace
}  // namespace tavrino::window
