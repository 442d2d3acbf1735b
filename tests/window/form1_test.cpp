#include "window/form1.h"

#include <gtest/gtest.h>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>

#include "fake_view.h"
#include "support/pixels.h"
#include "support/program_folder.h"
#include "window/about.h"
#include "window/startup.h"

namespace tavrino::window {
namespace {

using testing::FakeRuntime;
using testing::FakeView;
using testing::whitePixels;

class Form1Test : public testing::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        runtime.date = QDate(2024, 3, 5);
    }
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    QStringList boxPrompts() const {
        QStringList prompts;
        for (const auto& box : runtime.boxes) {
            prompts << box.prompt;
        }
        return prompts;
    }
    // The colour of a pixel of an image, as red/green/blue.
    static QRgb pixel(const platform::Surface& surface, int x, int y) {
        return surface.image().pixel(x, y) & 0xFFFFFF;
    }

    FakeView view;
    Form1 form{runtime, view};
};

TEST_F(Form1Test, FirstStartCreatesTheSettingsAndFillsEveryField) {
    form.startUp();
    ASSERT_EQ(runtime.boxes.size(), 1u);
    EXPECT_EQ(runtime.boxes[0].prompt, QStringLiteral("INI not found. INI was created!"));
    EXPECT_EQ(QFile(iniPath()).size(), 55);
    EXPECT_EQ(form.ImgWidth(), 1024);
    EXPECT_EQ(form.ProgPath(), QDir::toNativeSeparators(dir.path()) + QDir::separator());

    using F = Field;
    const std::map<F, QString> expected = {
        {F::TextLocationL, "16.33"}, {F::TextLocationB, "48.25"}, {F::TextDate, "20240305"},
        {F::TextTime, "0000"},       {F::TextInterval, "1"},      {F::TextDuration, "24"},
    };
    EXPECT_EQ(view.texts, expected);
    EXPECT_FALSE(view.animated);

    // Both images are cleared: black with the grey horizon, Picture1 at the width read.
    const auto& p = form.panorama();
    EXPECT_EQ(p.Picture1.width(), 1024);
    EXPECT_EQ(p.Picture1.height(), 512);
    EXPECT_EQ(pixel(p.Picture1, 10, 10), 0u);
    EXPECT_EQ(pixel(p.Picture1, 10, 256), qRgb(127, 127, 127) & 0xFFFFFF);
    EXPECT_EQ(pixel(p.Picture2, 599, 150), qRgb(127, 127, 127) & 0xFFFFFF);
}

TEST_F(Form1Test, SecondStartShowsNoMessageAndACommaLocaleShowsCommas) {
    putIni(testing::kDefaultIni);
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    form.startUp();
    EXPECT_TRUE(runtime.boxes.empty());
    EXPECT_EQ(view.text(Field::TextLocationL), QStringLiteral("16,33"));
    EXPECT_EQ(view.text(Field::TextLocationB), QStringLiteral("48,25"));
}

TEST_F(Form1Test, StartUpRunsOnce) {
    form.startUp();
    view.texts.clear();
    form.startUp();
    EXPECT_TRUE(view.texts.empty());
}

TEST_F(Form1Test, MissingLatitudeShowsTheMessageAndZero) {
    putIni("ImgWidth = 1024\r\nLocationL = 16.33\r\n");
    form.startUp();
    ASSERT_EQ(runtime.boxes.size(), 1u);
    EXPECT_EQ(runtime.boxes[0].prompt,
              QStringLiteral("Error in INI:\r\nVariable LocationB not found."));
    EXPECT_EQ(view.text(Field::TextLocationB), QStringLiteral("0"));
}

TEST_F(Form1Test, TodaysDateHasTwoDigitMonthAndDay) {
    const struct {
        QDate date;
        const char* text;
    } cases[] = {{QDate(2024, 12, 31), "20241231"}, {QDate(2025, 1, 1), "20250101"}};
    for (const auto& c : cases) {
        FakeView v;
        FakeRuntime rt;
        rt.folder = dir.path();
        rt.date = c.date;
        Form1 f(rt, v);
        f.startUp();
        EXPECT_EQ(v.text(Field::TextDate), QString::fromLatin1(c.text));
    }
}

struct WidthCase {
    const char* name;
    const char* value;
    int width;       // ImgWidth after start-up
    bool fallsBack;  // the width cannot make an image: a message, then 1024
};

class StartUpWidthTest : public Form1Test, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(StartUpWidthTest, TakesTheWidthRoundedHalfToEvenOrFallsBackWithAMessage) {
    const WidthCase& c = GetParam();
    putIni(QByteArray("ImgWidth = ") + c.value + "\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n");
    form.startUp();
    EXPECT_EQ(form.ImgWidth(), c.width);
    EXPECT_EQ(form.panorama().Picture1.width(), c.width);
    if (c.fallsBack) {
        ASSERT_FALSE(runtime.boxes.empty());
        const auto& box = runtime.boxes.back();
        EXPECT_EQ(box.title, QStringLiteral("Error"));
        EXPECT_EQ(box.icon, platform::Icon::Critical);
        EXPECT_EQ(box.buttons, platform::Buttons::Ok);
        EXPECT_TRUE(box.prompt.contains(QString::fromLatin1(c.value))) << box.prompt.toStdString();
        EXPECT_TRUE(box.prompt.contains(QStringLiteral("1024")));
        EXPECT_EQ(runtime.events[runtime.events.size() - 2], QStringLiteral("beep"));
    } else {
        EXPECT_TRUE(runtime.boxes.empty());
    }
}

const WidthCase kWidths[] = {
    {"HalfDown", "1024.5", 1024, false},
    {"HalfUp", "1025.5", 1026, false},
    {"BelowHalf", "1024.49", 1024, false},
    {"SmallestNewWidthAndAHalf", "600.5", 600, false},
    {"Small", "2", 2, false},
    {"Odd", "601", 601, false},
    {"Zero", "0", 1024, true},
    {"One", "1", 1024, true},
    {"Negative", "-5", 1024, true},
    {"Beyond16Bits", "99999", 1024, true},
    {"Infinite", "1e999", 1024, true},
    {"Letters", "wide", 1024, true},
};
INSTANTIATE_TEST_SUITE_P(Table, StartUpWidthTest, ::testing::ValuesIn(kWidths),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(Form1Test, NewImagePromptsWithTheCurrentWidth) {
    form.startUp();
    runtime.inputAnswers = {QStringLiteral("2000")};
    form.newImage();
    ASSERT_EQ(runtime.inputs.size(), 1u);
    EXPECT_EQ(runtime.inputs[0].prompt,
              QStringLiteral("Are you sure you want to delete the current image\r\n"
                             "and to make a new one with the spezified options?\r\n\r\n"
                             "Image width: (600-6000 pixel)"));
    EXPECT_EQ(runtime.inputs[0].title, QStringLiteral("New"));
    EXPECT_EQ(runtime.inputs[0].defaultText, QStringLiteral("1024"));
    EXPECT_EQ(form.ImgWidth(), 2000);
    EXPECT_EQ(form.panorama().Picture1.width(), 2000);
    EXPECT_EQ(form.panorama().Picture1.height(), 1000);
    EXPECT_EQ(form.panorama().Picture2.width(), 600);

    form.newImage();  // cancelled: nothing changes
    EXPECT_EQ(runtime.inputs[1].defaultText, QStringLiteral("2000"));
    EXPECT_EQ(form.ImgWidth(), 2000);
}

struct NewCase {
    const char* name;
    const char16_t* answer;
    int width;  // ImgWidth afterwards, from 1024
    bool refused;
};

class NewImageTest : public Form1Test, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewImageTest, AcceptsWholeWidthsFrom600To6000) {
    const NewCase& c = GetParam();
    form.startUp();
    form.drawGraph();
    const auto& p = form.panorama();
    ASSERT_GT(whitePixels(p.Picture2), 0);
    const int whiteBefore = whitePixels(p.Picture1);
    runtime.boxes.clear();
    runtime.events.clear();

    runtime.inputAnswers = {QString::fromUtf16(c.answer)};
    form.newImage();
    EXPECT_EQ(form.ImgWidth(), c.width);
    const bool cleared = !c.refused && c.answer[0] != 0;
    EXPECT_EQ(whitePixels(p.Picture1), cleared ? 0 : whiteBefore);
    EXPECT_EQ(whitePixels(p.Picture2) == 0, cleared);
    if (c.refused) {
        ASSERT_EQ(runtime.boxes.size(), 1u);
        EXPECT_EQ(runtime.boxes[0].prompt, QStringLiteral("Wrong format or size for image width."));
        EXPECT_EQ(runtime.boxes[0].icon, platform::Icon::Critical);
        EXPECT_EQ(runtime.boxes[0].buttons, platform::Buttons::Ok);
        EXPECT_EQ(runtime.boxes[0].title, QStringLiteral("Error"));
        EXPECT_EQ(runtime.events, (std::vector<QString>{"input:New", "beep", "box:Error"}));
    } else {
        EXPECT_TRUE(runtime.boxes.empty());
    }
}

const NewCase kNewAnswers[] = {
    {"Lowest", u"600", 600, false},      {"Highest", u"6000", 6000, false},
    {"Unchanged", u"1024", 1024, false}, {"TrailingLetters", u"800px", 800, false},
    {"Empty", u"", 1024, false},         {"TooSmall", u"599", 1024, true},
    {"TooLarge", u"6001", 1024, true},   {"NotWhole", u"600.5", 1024, true},
    {"Letters", u"abc", 1024, true},     {"Blank", u" ", 1024, true},
    {"Huge", u"1e400", 1024, true},
};
INSTANTIATE_TEST_SUITE_P(Table, NewImageTest, ::testing::ValuesIn(kNewAnswers),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(About, HasFourteenLinesWithTheEmptyLinesWhereTheyBelong) {
    const QStringList lines = AboutText().split(QStringLiteral("\r\n"));
    // 14 lines, 2 empty lines, and the text ends with a line break (one more empty piece).
    ASSERT_EQ(lines.size(), 17);
    EXPECT_EQ(lines[0], QStringLiteral("Tavrino  v1.0"));
    EXPECT_TRUE(lines[4].isEmpty());
    EXPECT_EQ(lines[5], QStringLiteral("This program calculates the path of the sun for a given"));
    EXPECT_EQ(lines[9],
              QString::fromUtf8("at left and right (360\u00B0 view), max. hight is 90\u00B0. The"));
    EXPECT_EQ(lines[13], QStringLiteral("size spezified in the options."));
    EXPECT_TRUE(lines[14].isEmpty());
    EXPECT_FALSE(lines[15].isEmpty());
    EXPECT_TRUE(lines[16].isEmpty());
    for (int i : {1, 2, 3, 15}) {
        EXPECT_FALSE(lines[i].isEmpty()) << i;
    }
}

TEST_F(Form1Test, DrawWithFailedChecksBeepsThenListsEveryLineAndTryAgain) {
    form.startUp();
    runtime.events.clear();
    runtime.boxes.clear();
    view.texts[Field::TextLocationL] = QStringLiteral("200");
    view.texts[Field::TextLocationB] = QStringLiteral("-100,5");
    view.texts[Field::TextDate] = QStringLiteral("00001315");
    view.texts[Field::TextInterval] = QStringLiteral("0");
    view.texts[Field::TextDuration] = QStringLiteral("0");
    const int repaintsBefore = view.repaints;

    form.drawGraph();

    EXPECT_EQ(runtime.events, (std::vector<QString>{"beep", "box:Error"}));
    ASSERT_EQ(runtime.boxes.size(), 1u);
    EXPECT_EQ(runtime.boxes[0].prompt,
              QStringLiteral("Error in Loc. Long.\r\nError in Loc. Lat.\r\nError in date (year)\r\n"
                             "Error in date (month)\r\nError in interval\r\nError in duration\r\n"
                             "\r\nTry again!"));
    EXPECT_EQ(runtime.boxes[0].icon, platform::Icon::Critical);
    EXPECT_EQ(runtime.boxes[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(runtime.boxes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(view.texts[Field::TextLocationB], QStringLiteral("-100.5"));  // written back
    EXPECT_EQ(whitePixels(form.panorama().Picture1), 0);
    EXPECT_EQ(view.repaints, repaintsBefore + 1);
}

TEST_F(Form1Test, AboutShowsAnInformationBoxWithoutSound) {
    form.about();
    ASSERT_EQ(runtime.boxes.size(), 1u);
    EXPECT_EQ(runtime.boxes[0].prompt, AboutText());
    EXPECT_EQ(runtime.boxes[0].icon, platform::Icon::Information);
    EXPECT_EQ(runtime.boxes[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(runtime.boxes[0].title, QStringLiteral("About"));
    EXPECT_EQ(runtime.beeps, 0);
}

TEST_F(Form1Test, ExitEndsTheProgramAndWritesNothing) {
    form.startUp();
    const QByteArray before = iniBytes();
    form.drawGraph();
    form.exitProgram();
    EXPECT_TRUE(runtime.isEnding());
    EXPECT_EQ(iniBytes(), before);
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

TEST(ProgPath, EndsInASingleSeparator) {
    const QString sep = QDir::separator();
    EXPECT_EQ(ProgPathFrom(QStringLiteral("/opt/tavrino")),
              QDir::toNativeSeparators(QStringLiteral("/opt/tavrino")) + sep);
    EXPECT_EQ(ProgPathFrom(QStringLiteral("/")), QDir::toNativeSeparators(QStringLiteral("/")));
}

}  // namespace
}  // namespace tavrino::window
