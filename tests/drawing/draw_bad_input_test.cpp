// Whatever a field holds, the Draw command answers with one message or a drawing: each odd text
// in each of the six fields, the other five holding a good path.

#include <cmath>
#include <ostream>
#include <string>
#include <tuple>

#include <gtest/gtest.h>

#include "drawing/draw_checks.h"
#include "sky/angles.h"
#include "support/draw_fixture.h"

namespace tavrino::drawing {
namespace {

using namespace testing;

// The lines of the message, in their order.
enum Lines : int {
    // One bit for each line, so that a table row can join several with |. The bit's position is
    // the index of its text in LinesOf: kDay is 1 << 4, the fifth text.
    kDrawn = 0,
    kLong = 1,
    kLat = 2,
    kYear = 4,
    kMonth = 8,
    kDay = 16,
    kInterval = 32,
    kDuration = 64,
};

// Goes through the bits from the lowest, which gives the lines in the order the checks report
// them: kYear | kDay is 20, bits 2 and 4, the year's line before the day's.
QStringList LinesOf(int lines) {
    static const char* const kText[] = {"Error in Loc. Long.",  "Error in Loc. Lat.",
                                        "Error in date (year)", "Error in date (month)",
                                        "Error in date (day)",  "Error in interval",
                                        "Error in duration"};
    QStringList message;
    for (int i = 0; i < 7; ++i) {
        if (lines & (1 << i)) {
            message.append(QString::fromLatin1(kText[i]));
        }
    }
    return message;
}

// The answers for a text without a number, by field. It counts as 0: good for longitude, latitude
// and the start time, but a date of zeros fails in all three parts, and 0 is below the least
// interval and duration.
constexpr int kNothingReadable[] = {kDrawn, kDrawn,    kYear | kMonth | kDay,
                                    kDrawn, kInterval, kDuration};

struct BadText {
    const char* name;
    // A function, not a string, so that the texts of a megabyte are built only in the test that
    // uses them and copying a row stays cheap.
    QString (*text)();
    // What each field makes of it, in the order TextLocationL, TextLocationB, TextDate,
    // TextTime, TextInterval, TextDuration.
    int lines[6];
};

// A date is cut by position before its parts are read. In the tab row the year is the first four
// characters, which read as 1, the month is the next two, which read as 6, and nothing is left for
// the day: kYear | kDay. The same text as a longitude is simply in range.
const BadText kTexts[] = {
    {"Empty", [] { return QString(); }, {}},
    {"Letters", [] { return QStringLiteral("abc"); }, {}},
    {"Blanks", [] { return QStringLiteral("        "); }, {}},
    {"Nan", [] { return QStringLiteral("nan"); }, {}},
    {"Inf", [] { return QStringLiteral("inf"); }, {}},
    {"TooLarge",
     [] { return QStringLiteral("1e400"); },
     {kLong, kLat, kYear | kMonth | kDay, kDrawn, kInterval, kDuration}},
    {"TooLargeNegative",
     [] { return QStringLiteral("-1e400"); },
     {kLong, kLat, kYear | kMonth | kDay, kDrawn, kInterval, kDuration}},
    // How the program writes an infinity.
    {"WrittenInfinity",
     [] { return QStringLiteral("1E+999"); },
     {kLong, kLat, kYear | kMonth | kDay, kDrawn, kInterval, kDuration}},
    {"MegabyteOfNines",
     [] { return QString(1 << 20, u'9'); },
     {kLong, kLat, kYear | kMonth | kDay, kDrawn, kInterval, kDuration}},
    {"MegabyteOfBlanksThenFive",
     [] { return QString(1 << 20, u' ') + u'5'; },
     {kDrawn, kDrawn, kYear | kMonth | kDay, kDrawn, kDrawn, kDrawn}},
    {"FullwidthDigits", [] { return QString::fromUtf8("\uFF14\uFF18.\uFF12\uFF15"); }, {}},
    {"Sun", [] { return QString::fromUtf8("\U0001F31E48"); }, {}},
    {"DegreeSigns",
     [] { return QString::fromUtf8("48\u00B015\u2032"); },
     {kDrawn, kDrawn, kYear | kDay, kDrawn, kDrawn, kDrawn}},
    {"ControlCharacters", [] { return QStringLiteral("\u0007\u001B[2J"); }, {}},
    {"TabAndLineEndsAreBlanks",
     [] { return QStringLiteral("\t1\r\n6\t"); },
     {kDrawn, kDrawn, kYear | kDay, kDrawn, kDrawn, kDrawn}},
    {"NulInside",
     [] { return QString::fromUtf16(u"1\u00006", 3); },
     {kDrawn, kDrawn, kYear | kMonth | kDay, kDrawn, kDrawn, kDrawn}},
    {"SevenCharacterDate",
     [] { return QStringLiteral("2024023"); },
     {kLong, kLat, kDrawn, kDrawn, kInterval, kDuration}},
};

// Row names in failure reports, instead of the row's bytes.
void PrintTo(const BadText& bad, std::ostream* out) {
    *out << bad.name;
}

const char* const kFieldNames[] = {"TextLocationL", "TextLocationB", "TextDate",
                                   "TextTime",      "TextInterval",  "TextDuration"};
// In the same order as kFieldNames and BadText::lines, since one index, the test's second
// parameter, is used for all three.
QString DrawInputs::*const kFields[] = {&DrawInputs::TextLocationL, &DrawInputs::TextLocationB,
                                        &DrawInputs::TextDate,      &DrawInputs::TextTime,
                                        &DrawInputs::TextInterval,  &DrawInputs::TextDuration};

// DrawTest supplies the panorama and the scripted runtime but no parameter, so the parameter comes
// in through the separate interface.
class BadInputTest : public DrawTest,
                     public ::testing::WithParamInterface<std::tuple<BadText, int>> {};

TEST_P(BadInputTest, GivesOneMessageOrADrawing) {
    const auto& [bad, field] = GetParam();
    // Rows that read as no number at all share one set of answers.
    int lines = bad.lines[field];
    // A row of six zeros stands for "no number here" and takes its answers from kNothingReadable.
    // A text that is drawn in all six fields can therefore not be written as such a row: its zeros
    // would be replaced.
    bool nothingReadable = true;
    for (int l : bad.lines) {
        nothingReadable = nothingReadable && l == 0;
    }
    if (nothingReadable) {
        lines = kNothingReadable[field];
    }
    DrawInputs in = inputs();
    in.*kFields[field] = bad.text();

    const DrawResult result = DrawGraph(in, panorama_, runtime_);

    // A rejected path must report exactly these lines, none more, and leave Picture2 without a
    // disc.
    if (lines != kDrawn) {
        EXPECT_EQ(result.outcome, DrawOutcome::Rejected);
        EXPECT_EQ(result.errors.join(u'|').toStdString(), LinesOf(lines).join(u'|').toStdString());
        EXPECT_TRUE(IsCleared(panorama_.Picture2, 150));
        return;
    }
    EXPECT_EQ(result.outcome, DrawOutcome::Drawn);
    EXPECT_TRUE(runtime_.boxes.empty());
    EXPECT_GE(result.points, 1);
    // Every position is a real one: each lands on the images as a disc.
    EXPECT_GT(CountOf(panorama_.Picture1, kWhite), 0u);
    EXPECT_GT(CountOf(panorama_.Picture2, kWhite), 0u);
    // Reads the fields a second time, apart from the drawing, to see the numbers it worked with.
    const DrawValues v = ReadDrawInputs(in);
    for (double value : {v.longitude, v.latitude, v.year, v.month, v.day, v.interval, v.duration}) {
        EXPECT_TRUE(std::isfinite(value));
    }
    // The day already includes the start time. Latitude and longitude are degrees in the fields
    // and radians here.
    const sky::SkyPoint first = sky::SunAzAlt(sky::DayNumber(v.year, v.month, v.day),
                                              v.latitude * sky::Rads, v.longitude * sky::Rads);
    // Written as conditions that must hold, because a comparison with NaN is false: a NaN position
    // fails here too.
    EXPECT_TRUE(first.Azimuth >= 0 && first.Azimuth <= sky::Pi2);
    EXPECT_TRUE(std::fabs(first.Altitude) <= sky::Pi / 2);
}

INSTANTIATE_TEST_SUITE_P(EachTextInEachField, BadInputTest,
                         ::testing::Combine(::testing::ValuesIn(kTexts), ::testing::Range(0, 6)),
                         [](const auto& info) {
                             // Gives names such as NanInTextDate. They must be unique and hold
                             // only letters, digits and underscores.
                             return std::string(std::get<0>(info.param).name) + "In" +
                                    kFieldNames[std::get<1>(info.param)];
                         });

}  // namespace
}  // namespace tavrino::drawing
