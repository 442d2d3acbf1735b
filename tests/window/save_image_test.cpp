// File > Save Image As ...: the name rule, the dialog's set-up and the overwrite question.

#include <string>
#include <vector>

#include "platform/bmp.h"
#include "save_fixture.h"

namespace tavrino::window {
namespace {

using namespace testing;

struct NameCase {
    const char* name;
    const char16_t* chosen;
    const char16_t* saved;
};

// Full paths as the dialog gives them on the system the program was made for; the rule looks at
// the last four characters only.
const NameCase kNames[] = {
    {"NoEndingGetsIt", u"sky", u"sky.BMP"},
    {"LowerCaseEndingStays", u"sky.bmp", u"sky.bmp"},
    {"MixedCaseEndingStays", u"sky.Bmp", u"sky.Bmp"},
    {"CapitalEndingStays", u"sky.BMP", u"sky.BMP"},
    {"OtherEndingIsKept", u"sky.png", u"sky.png.BMP"},
    {"AlmostTheEnding", u"sky.bm", u"sky.bm.BMP"},
    {"EndingWithoutDot", u"skybmp", u"skybmp.BMP"},
    {"OneCharacter", u"a", u"a.BMP"},
    {"ThreeCharacters", u"bmp", u"bmp.BMP"},
    {"OnlyTheEnding", u".bmp", u".bmp"},
    {"FullPath", u"C:\\out\\sky", u"C:\\out\\sky.BMP"},
    {"FullPathWithEnding", u"C:\\out\\sky.bMP", u"C:\\out\\sky.bMP"},
    {"FolderEndingDoesNotCount", u"C:\\out.bmp\\sky", u"C:\\out.bmp\\sky.BMP"},
};

class BmpNameTest : public SaveImageTest, public ::testing::WithParamInterface<NameCase> {};

TEST_P(BmpNameTest, WithBmpExtension) {
    EXPECT_EQ(WithBmpExtension(QString::fromUtf16(GetParam().chosen)),
              QString::fromUtf16(GetParam().saved));
}

// The same names chosen in a folder: the file gets exactly the final name, and nothing else is
// written there.
TEST_P(BmpNameTest, SavesUnderThatName) {
    saveAs(at(QString::fromUtf16(GetParam().chosen)));
    EXPECT_EQ(runtime_.events, std::vector<QString>{"save"});
    EXPECT_EQ(EntriesOf(dir_.path()), QStringList{QString::fromUtf16(GetParam().saved)});
}

INSTANTIATE_TEST_SUITE_P(Table, BmpNameTest, ::testing::ValuesIn(kNames),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(SaveImageTest, SetsUpTheDialogAndDoesNothingWhenItIsCancelled) {
    SaveImage(runtime_, panorama_.Picture1);  // no answer queued: the dialog is cancelled

    ASSERT_EQ(runtime_.saves.size(), 1u);
    EXPECT_TRUE(runtime_.saves[0].InitDir.isEmpty());
    EXPECT_EQ(runtime_.saves[0].Filter, u"Alle Dateien (*.*)|*.*|Bilder (*.bmp)|*.bmp|");
    EXPECT_EQ(runtime_.saves[0].FilterIndex, 2);
    EXPECT_EQ(runtime_.events, std::vector<QString>{"save"});
    EXPECT_TRUE(EntriesOf(dir_.path()).isEmpty());
}

// The overwrite question, for the name after ".BMP" has been added.
struct QuestionCase {
    const char* name;
    const char* existing;  // the one file in the folder before
    platform::Answer answer;
    bool asked;
    bool replaced;
};

const QuestionCase kQuestions[] = {
    {"YesReplaces", "sky.BMP", platform::Answer::Yes, true, true},
    {"NoKeeps", "sky.BMP", platform::Answer::No, true, false},
    {"AnythingButYesKeeps", "sky.BMP", platform::Answer::Ok, true, false},
    // The name as chosen exists, the name saved under does not: nothing to ask.
    {"ChosenNameIsNotTheSavedName", "sky", platform::Answer::No, false, true},
};

class QuestionTest : public SaveImageTest, public ::testing::WithParamInterface<QuestionCase> {};

TEST_P(QuestionTest, AsksBeforeReplacing) {
    const QuestionCase& c = GetParam();
    // Larger than the new file, so that a replacement that only wrote over the old bytes would
    // leave the old file's tail behind.
    const QByteArray old(600'000, 'o');
    const QString existing = at(QString::fromLatin1(c.existing));
    Put(existing, old);
    drawSomething();

    saveAs(at(QStringLiteral("sky")), {c.answer});

    const QString saved = at(QStringLiteral("sky.BMP"));
    if (c.asked) {
        ASSERT_EQ(runtime_.events, (std::vector<QString>{"save", "beep", "box:Error"}));
        EXPECT_EQ(runtime_.boxes[0].prompt, u"File exists! Should I Overwrite it?");
        EXPECT_EQ(runtime_.boxes[0].icon, platform::Icon::Critical);
        EXPECT_EQ(runtime_.boxes[0].buttons, platform::Buttons::YesNo);
        EXPECT_EQ(runtime_.boxes[0].title, u"Error");
    } else {
        EXPECT_EQ(runtime_.events, std::vector<QString>{"save"});
    }
    if (c.replaced) {
        EXPECT_EQ(BytesOf(saved), platform::EncodeBmp(panorama_.Picture1.image()));
        EXPECT_TRUE(HasPixelsOf(saved, panorama_.Picture1));
    }
    if (existing != saved || !c.replaced) {
        EXPECT_EQ(BytesOf(existing), old);
    }
    QStringList expected{QString::fromLatin1(c.existing)};
    if (existing != saved) {
        expected.append(QStringLiteral("sky.BMP"));
    }
    EXPECT_EQ(EntriesOf(dir_.path()), expected);
}

INSTANTIATE_TEST_SUITE_P(Table, QuestionTest, ::testing::ValuesIn(kQuestions),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::window
