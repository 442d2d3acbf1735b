/*
 * Runs the form's start-up, New, Draw, About and Exit commands with a fake runtime and a fake view
 * in place of message boxes and widgets. A test puts settings, field texts or typed answers in
 * place, calls a command, then reads the recorded boxes, events, texts and image pixels. Start-up
 * comes before New, Draw and Exit, and it may itself report on the settings file, so tests that
 * check later messages clear the records first. The two width tables run on the same fixture, with
 * a new form for each case.
 */
#include "window/form1.h"

#include <algorithm>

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
using testing::WhitePixels;

class Form1Test : public testing::ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        // Fixes today's date, so that the date field expected after start-up is 20240305 on
        // whatever day the tests run.
        runtime_.date = QDate(2024, 3, 5);
    }
    // The default locale belongs to the whole process: a German one left behind would put commas
    // into the numbers of later tests.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
    QStringList boxPrompts() const {
        QStringList prompts;
        for (const auto& box : runtime_.boxes) {
            prompts << box.prompt;
        }
        return prompts;
    }
    // The colour of a pixel of an image, as red/green/blue.
    static QRgb pixel(const platform::Surface& surface, int x, int y) {
        // Drops the alpha byte: opaque black is 0xFF000000 and becomes 0. Expected colours made
        // with qRgb carry alpha 255 too and need the same mask.
        return surface.image().pixel(x, y) & 0xFFFFFF;
    }

    FakeView view_;
    // Declared after view_, so that the view is built before the form receives it and outlives it.
    Form1 form_{runtime_, view_};
};

// No settings are put in the folder first, so start-up makes the file, says so in one box and
// carries on with the default values.
TEST_F(Form1Test, FirstStartCreatesTheSettingsAndFillsEveryField) {
    form_.startUp();
    ASSERT_EQ(runtime_.boxes.size(), 1u);
    EXPECT_EQ(runtime_.boxes[0].prompt, QStringLiteral("INI not found. INI was created!"));
    // The three settings lines with these values, each ended by CR LF, come to 17 + 19 + 19 = 55
    // bytes.
    EXPECT_EQ(QFile(iniPath()).size(), 55);
    EXPECT_EQ(form_.ImgWidth(), 1024);
    EXPECT_EQ(form_.ProgPath(), QDir::toNativeSeparators(dir_.path()) + QDir::separator());

    using F = Field;
    const std::map<F, QString> expected = {
        {F::TextLocationL, "16.33"}, {F::TextLocationB, "48.25"}, {F::TextDate, "20240305"},
        {F::TextTime, "0000"},       {F::TextInterval, "1"},      {F::TextDuration, "24"},
    };
    // Comparing the whole map also catches a field left unset or one filled that should not be.
    EXPECT_EQ(view_.texts, expected);
    EXPECT_FALSE(view_.animated);

    // Both images are cleared: black with the grey horizon, Picture1 at the width read.
    const auto& p = form_.panorama();
    EXPECT_EQ(p.Picture1.width(), 1024);
    EXPECT_EQ(p.Picture1.height(), 512);
    EXPECT_EQ(pixel(p.Picture1, 10, 10), 0u);
    // The horizon lies at half the height: row 256 of 512 here, row 150 of 300 in Picture2, where
    // column 599 is the last and shows that the line reaches the right edge.
    EXPECT_EQ(pixel(p.Picture1, 10, 256), qRgb(127, 127, 127) & 0xFFFFFF);
    EXPECT_EQ(pixel(p.Picture2, 599, 150), qRgb(127, 127, 127) & 0xFFFFFF);
}

TEST_F(Form1Test, SecondStartShowsNoMessageAndACommaLocaleShowsCommas) {
    putIni(testing::kDefaultIni);
    // Must come before start-up, which turns the numbers into field texts with the default locale
    // in force at that moment.
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    form_.startUp();
    EXPECT_TRUE(runtime_.boxes.empty());
    EXPECT_EQ(view_.text(Field::TextLocationL), QStringLiteral("16,33"));
    EXPECT_EQ(view_.text(Field::TextLocationB), QStringLiteral("48,25"));
}

TEST_F(Form1Test, StartUpRunsOnce) {
    form_.startUp();
    // With the map emptied, a second filling would show as new entries.
    view_.texts.clear();
    form_.startUp();
    EXPECT_TRUE(view_.texts.empty());
}

// A missing key does not stop start-up: it is reported and its value becomes zero. The other two
// keys are given, so the one box can only be about the latitude.
TEST_F(Form1Test, MissingLatitudeShowsTheMessageAndZero) {
    putIni("ImgWidth = 1024\r\nLocationL = 16.33\r\n");
    form_.startUp();
    ASSERT_EQ(runtime_.boxes.size(), 1u);
    EXPECT_EQ(runtime_.boxes[0].prompt,
              QStringLiteral("Error in INI:\r\nVariable LocationB not found."));
    EXPECT_EQ(view_.text(Field::TextLocationB), QStringLiteral("0"));
}

TEST_F(Form1Test, TodaysDateHasTwoDigitMonthAndDay) {
    const struct {
        QDate date;
        const char* text;
    } cases[] = {{QDate(2024, 12, 31), "20241231"}, {QDate(2025, 1, 1), "20250101"}};
    for (const auto& c : cases) {
        // Start-up works once per form, so each date needs a new form with its own fakes. They
        // share the test's folder, so the second form finds the settings file the first one made.
        FakeView v;
        FakeRuntime rt;
        rt.folder = dir_.path();
        rt.date = c.date;
        Form1 f(rt, v);
        f.startUp();
        EXPECT_EQ(v.text(Field::TextDate), QString::fromLatin1(c.text));
    }
}

// One ImgWidth setting: value is the text put in the file, and it is also the text the message
// must quote.
struct WidthCase {
    const char* name;
    const char* value;
    int width;       // ImgWidth after start-up
    bool fallsBack;  // New would refuse the width: a message, then 1024
};

// Form1Test is already a gtest fixture, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class StartUpWidthTest : public Form1Test, public ::testing::WithParamInterface<WidthCase> {};

TEST_P(StartUpWidthTest, TakesTheWidthRoundedHalfToEvenOrFallsBackWithAMessage) {
    const WidthCase& c = GetParam();
    // The location keys are valid, so a box that appears can only come from the width.
    putIni(QByteArray("ImgWidth = ") + c.value + "\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n");
    form_.startUp();
    EXPECT_EQ(form_.ImgWidth(), c.width);
    EXPECT_EQ(form_.panorama().Picture1.width(), c.width);
    if (c.fallsBack) {
        EXPECT_EQ(runtime_.events, (std::vector<QString>{"beep", "box:Error"}));
        ASSERT_EQ(runtime_.boxes.size(), 1u);
        EXPECT_EQ(runtime_.boxes[0].icon, platform::Icon::Critical);
        EXPECT_EQ(runtime_.boxes[0].buttons, platform::Buttons::Ok);
        EXPECT_EQ(runtime_.boxes[0].title, QStringLiteral("Error"));
        // The message quotes the width as it stands in the file, not as a parsed number, so
        // "1e999" and "wide" must come back unchanged.
        EXPECT_EQ(runtime_.boxes[0].prompt,
                  QStringLiteral("The image width \"%1\" in %2 is not from 600 to 6000 pixels.\r\n"
                                 "The width 1024 is used instead.")
                      .arg(QString::fromLatin1(c.value), QDir::toNativeSeparators(iniPath())));
    } else {
        EXPECT_TRUE(runtime_.boxes.empty());
    }
}

// Rounding comes before the range check: 599.5 becomes 600 and is taken, 6000.5 becomes 6000 and
// is taken, but 599 and 6001 fall back. A half goes to the even neighbour, so 1024.5 gives 1024
// while 1025.5 gives 1026.
const WidthCase kWidths[] = {
    {"HalfDown", "1024.5", 1024, false},
    {"HalfUp", "1025.5", 1026, false},
    {"BelowHalf", "1024.49", 1024, false},
    {"SmallestNewWidthAndAHalf", "600.5", 600, false},
    {"RoundsUpToTheSmallest", "599.5", 600, false},
    {"Smallest", "600", 600, false},
    {"Largest", "6000", 6000, false},
    {"RoundsDownToTheLargest", "6000.5", 6000, false},
    {"Odd", "601", 601, false},
    // New's rule: widths an image could be made of, but New refuses.
    {"JustBelow", "599", 1024, true},
    {"JustAbove", "6001", 1024, true},
    {"Small", "2", 1024, true},
    {"Largest16Bits", "32767", 1024, true},
    {"Zero", "0", 1024, true},
    {"One", "1", 1024, true},
    {"Negative", "-5", 1024, true},
    {"Beyond16Bits", "99999", 1024, true},
    {"Infinite", "1e999", 1024, true},
    {"Letters", "wide", 1024, true},
};
INSTANTIATE_TEST_SUITE_P(Table, StartUpWidthTest, ::testing::ValuesIn(kWidths),
                         [](const auto& info) { return std::string(info.param.name); });

// The not-found box has told the user already; the width of 1024 needs no second one.
TEST_F(Form1Test, StartUpWithoutTheWidthKeyShowsOneBox) {
    // The key can be absent altogether or stand there with no value; both count as not found.
    for (const QByteArray& line : {QByteArray(), QByteArray("ImgWidth = \r\n")}) {
        SCOPED_TRACE(line.toStdString());
        FakeRuntime rt;
        rt.folder = dir_.path();
        FakeView v;
        Form1 f(rt, v);
        putIni(line + "LocationL = 16.33\r\nLocationB = 48.25\r\n");
        f.startUp();
        EXPECT_EQ(f.ImgWidth(), 1024);
        EXPECT_EQ(f.panorama().Picture1.width(), 1024);
        ASSERT_EQ(rt.boxes.size(), 1u);
        EXPECT_EQ(rt.boxes[0].prompt,
                  QStringLiteral("Error in INI:\r\nVariable ImgWidth not found."));
    }
}

TEST_F(Form1Test, NewImagePromptsWithTheCurrentWidth) {
    form_.startUp();
    // One answer serves two calls of newImage: the second finds none left and counts as cancelled.
    runtime_.inputAnswers = {QStringLiteral("2000")};
    form_.newImage();
    ASSERT_EQ(runtime_.inputs.size(), 1u);
    // The text is compared exactly, spelling included, so a change of wording in the program must
    // be made here as well.
    EXPECT_EQ(runtime_.inputs[0].prompt,
              QStringLiteral("Are you sure you want to delete the current image\r\n"
                             "and to make a new one with the spezified options?\r\n\r\n"
                             "Image width: (600-6000 pixel)"));
    EXPECT_EQ(runtime_.inputs[0].title, QStringLiteral("New"));
    EXPECT_EQ(runtime_.inputs[0].defaultText, QStringLiteral("1024"));
    EXPECT_EQ(form_.ImgWidth(), 2000);
    EXPECT_EQ(form_.panorama().Picture1.width(), 2000);
    EXPECT_EQ(form_.panorama().Picture1.height(), 1000);
    // Picture2 keeps its width of 600 whatever width is asked for; only Picture1 follows the
    // answer.
    EXPECT_EQ(form_.panorama().Picture2.width(), 600);

    form_.newImage();  // cancelled: nothing changes
    // The suggested width is the one now in use, not the 1024 in the settings file.
    EXPECT_EQ(runtime_.inputs[1].defaultText, QStringLiteral("2000"));
    EXPECT_EQ(form_.ImgWidth(), 2000);
}

struct NewCase {
    const char* name;
    const char16_t* answer;
    int width;  // ImgWidth afterwards, from 1024
    // Empty text is not a refusal: it acts like a cancelled prompt, with no message and no change.
    bool refused;
};

class NewImageTest : public Form1Test, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewImageTest, AcceptsWholeWidthsFrom600To6000) {
    const NewCase& c = GetParam();
    form_.startUp();
    // Puts discs in the images first; without them a clearing could not be told from no change.
    form_.drawGraph();
    const auto& p = form_.panorama();
    ASSERT_GT(WhitePixels(p.Picture2), 0);
    const int whiteBefore = WhitePixels(p.Picture1);
    // Start-up had to create the settings file and reported it, so its box and events must go
    // before the checks below.
    runtime_.boxes.clear();
    runtime_.events.clear();

    runtime_.inputAnswers = {QString::fromUtf16(c.answer)};
    form_.newImage();
    EXPECT_EQ(form_.ImgWidth(), c.width);
    // An accepted width clears the images even when it equals the old one: the answer 1024 leaves
    // ImgWidth as it was but still removes the discs.
    const bool cleared = !c.refused && c.answer[0] != 0;
    EXPECT_EQ(WhitePixels(p.Picture1), cleared ? 0 : whiteBefore);
    EXPECT_EQ(WhitePixels(p.Picture2) == 0, cleared);
    if (c.refused) {
        ASSERT_EQ(runtime_.boxes.size(), 1u);
        EXPECT_EQ(runtime_.boxes[0].prompt,
                  QStringLiteral("Wrong format or size for image width."));
        EXPECT_EQ(runtime_.boxes[0].icon, platform::Icon::Critical);
        EXPECT_EQ(runtime_.boxes[0].buttons, platform::Buttons::Ok);
        EXPECT_EQ(runtime_.boxes[0].title, QStringLiteral("Error"));
        // The prompt comes first, then the beep, and the error box last.
        EXPECT_EQ(runtime_.events, (std::vector<QString>{"input:New", "beep", "box:Error"}));
    } else {
        EXPECT_TRUE(runtime_.boxes.empty());
    }
}

// Unlike start-up, New does not round: 600.5 is refused. Letters after a whole number are ignored,
// so 800px gives 800, while a lone space is refused though empty text is not. 1e400 is beyond the
// range of a double.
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
    // The degree sign takes two bytes in UTF-8, so the text is read with fromUtf8; fromLatin1
    // would make two characters of it.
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
    form_.startUp();
    runtime_.events.clear();
    runtime_.boxes.clear();
    view_.texts[Field::TextLocationL] = QStringLiteral("200");
    // Tests two things at once: the comma is understood as a decimal point, and the value -100.5
    // is then outside the latitude range.
    view_.texts[Field::TextLocationB] = QStringLiteral("-100,5");
    // Year 0000 and month 13 each give a line of their own, while day 15 gives none. The time
    // keeps its valid start-up text, so it adds no line either.
    view_.texts[Field::TextDate] = QStringLiteral("00001315");
    view_.texts[Field::TextInterval] = QStringLiteral("0");
    view_.texts[Field::TextDuration] = QStringLiteral("0");
    const int repaintsBefore = view_.repaints;

    form_.drawGraph();

    // Six failed checks still make one beep and one box.
    EXPECT_EQ(runtime_.events, (std::vector<QString>{"beep", "box:Error"}));
    ASSERT_EQ(runtime_.boxes.size(), 1u);
    EXPECT_EQ(runtime_.boxes[0].prompt,
              QStringLiteral("Error in Loc. Long.\r\nError in Loc. Lat.\r\nError in date (year)\r\n"
                             "Error in date (month)\r\nError in interval\r\nError in duration\r\n"
                             "\r\nTry again!"));
    EXPECT_EQ(runtime_.boxes[0].icon, platform::Icon::Critical);
    EXPECT_EQ(runtime_.boxes[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(runtime_.boxes[0].title, QStringLiteral("Error"));
    EXPECT_EQ(view_.texts[Field::TextLocationB], QStringLiteral("-100.5"));  // written back
    EXPECT_EQ(WhitePixels(form_.panorama().Picture1), 0);
    // A refused drawing asks for exactly one repaint. The count is taken as a difference because
    // start-up may have asked for some already.
    EXPECT_EQ(view_.repaints, repaintsBefore + 1);
}

// Every wait of an animated drawing starts another drawing, as a held-down Ctrl+D does: the
// nesting stops at the bound with a beep, and every drawing under way still ends.
TEST_F(Form1Test, DrawingsNestUpToTheBoundThenDrawOnlyBeeps) {
    form_.startUp();
    view_.texts[Field::TextInterval] = QStringLiteral("2");  // one disc, one wait per drawing
    view_.texts[Field::TextDuration] = QStringLiteral("1");
    view_.animated = true;
    runtime_.events.clear();
    runtime_.boxes.clear();
    runtime_.beeps = 0;
    int deepest = 0;
    // More presses than the bound can use. Each wait runs one press, which starts the next drawing
    // inside it, so with a bound of N the Nth press is the one refused and 2N stay queued. These
    // are removed before the last Draw, which would otherwise nest again and beep.
    const int presses = 3 * Form1::kMaxDrawingsUnderWay;
    for (int i = 0; i < presses; ++i) {
        runtime_.duringWaits.push_back([&] {
            // Read before the nested call, so it counts the drawings now waiting, including the
            // one whose wait runs this press.
            deepest = std::max(deepest, form_.drawingsUnderWay());
            form_.drawGraph();
        });
    }

    form_.drawGraph();

    EXPECT_EQ(deepest, Form1::kMaxDrawingsUnderWay);
    // Each drawing must take itself off the count when it ends; one left over would lower the
    // bound for later drawings.
    EXPECT_EQ(form_.drawingsUnderWay(), 0);
    // The innermost drawing's wait ran the one Draw too many; the others had ended their waits.
    EXPECT_EQ(runtime_.beeps, 1);
    EXPECT_TRUE(runtime_.boxes.empty());
    EXPECT_EQ(runtime_.pointer, platform::Pointer::Default);
    EXPECT_GT(WhitePixels(form_.panorama().Picture2), 0);

    // Once they have ended, Draw draws again.
    runtime_.duringWaits.clear();
    runtime_.beeps = 0;
    form_.drawGraph();
    EXPECT_EQ(runtime_.beeps, 0);
}

// About needs no start-up: it works without settings or cleared images.
TEST_F(Form1Test, AboutShowsAnInformationBoxWithoutSound) {
    form_.about();
    ASSERT_EQ(runtime_.boxes.size(), 1u);
    EXPECT_EQ(runtime_.boxes[0].prompt, AboutText());
    EXPECT_EQ(runtime_.boxes[0].icon, platform::Icon::Information);
    EXPECT_EQ(runtime_.boxes[0].buttons, platform::Buttons::Ok);
    EXPECT_EQ(runtime_.boxes[0].title, QStringLiteral("About"));
    EXPECT_EQ(runtime_.beeps, 0);
}

TEST_F(Form1Test, ExitEndsTheProgramAndWritesNothing) {
    form_.startUp();
    // Taken after start-up, which creates the file, so the comparison covers only drawing and
    // exit.
    const QByteArray before = iniBytes();
    form_.drawGraph();
    form_.exitProgram();
    EXPECT_TRUE(runtime_.isEnding());
    EXPECT_EQ(iniBytes(), before);
    // Drawing and leaving must add no other file to the program's folder.
    EXPECT_EQ(folderEntries(), QStringList{"Tavrino.INI"});
}

// An ordinary folder gains a separator, but the root already ends in one and must not get a
// second. File names can then be appended directly.
TEST(ProgPath, EndsInASingleSeparator) {
    const QString sep = QDir::separator();
    EXPECT_EQ(ProgPathFrom(QStringLiteral("/opt/tavrino")),
              QDir::toNativeSeparators(QStringLiteral("/opt/tavrino")) + sep);
    EXPECT_EQ(ProgPathFrom(QStringLiteral("/")), QDir::toNativeSeparators(QStringLiteral("/")));
}

}  // namespace
}  // namespace tavrino::window
