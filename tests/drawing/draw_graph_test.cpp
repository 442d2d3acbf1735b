/*
 * Runs DrawGraph on a set of field texts and checks what it leaves behind: the returned outcome,
 * points and error lines, the events logged by runtime_, and the pixels of both panorama images.
 * Each test starts from inputs() and changes just the texts it is about. Where the right picture
 * is awkward to state in numbers, the test draws an equivalent set of inputs with drawnAlone and
 * compares the images pixel by pixel. Within one test, repeated DrawGraph calls share panorama_
 * and runtime_, so marks and log entries from an earlier call are still there for the next.
 */
#include "drawing/draw_graph.h"

#include <string>

#include <gtest/gtest.h>

#include "support/draw_fixture.h"

namespace tavrino::drawing {
namespace {

using namespace testing;

TEST_F(DrawTest, RejectedInputsGiveEveryFailedLineAndDrawNothing) {
    DrawInputs in = inputs();
    in.TextLocationL = QStringLiteral("200");
    in.TextLocationB = QStringLiteral("-100");
    // Year 0000 and month 13 both fail while day 15 gives no line, so this one text yields two of
    // the six errors.
    in.TextDate = QStringLiteral("00001315");
    in.TextInterval = QStringLiteral("0");
    in.TextDuration = QStringLiteral("0");

    const DrawResult result = DrawGraph(in, panorama_, runtime_);

    EXPECT_EQ(result.outcome, DrawOutcome::Rejected);
    EXPECT_EQ(result.points, 0);
    EXPECT_EQ(result.errors,
              (QStringList{"Error in Loc. Long.", "Error in Loc. Lat.", "Error in date (year)",
                           "Error in date (month)", "Error in interval", "Error in duration"}));
    // Only written back: no sound, no box (the window tells the user), the pointer never touched.
    const std::vector<QString> expected = {"writeback", "writeback", "writeback", "writeback"};
    // One event for each of the four cleaned fields: latitude, longitude, interval and duration.
    // The date and time are not written back.
    EXPECT_EQ(runtime_.events, expected);
    EXPECT_EQ(runtime_.pointer, kStartPointer);
    EXPECT_TRUE(IsCleared(panorama_.Picture1, 256));
    EXPECT_TRUE(IsCleared(panorama_.Picture2, 150));
}

TEST_F(DrawTest, CleanedTextsAreWrittenBackEvenWhenACheckFails) {
    DrawInputs in = inputs();
    in.TextLocationB = QStringLiteral("48,25");
    in.TextLocationL = QStringLiteral("16,33");
    in.TextInterval = QStringLiteral("0,5");
    // 24.5 is refused as a duration although 0.5 passes as an interval, so this text supplies the
    // failed check.
    in.TextDuration = QStringLiteral("24,5");
    DrawGraph(in, panorama_, runtime_);
    // The order counts: latitude is written back before longitude, whereas the error lines name
    // longitude first.
    const std::vector<std::pair<Field, QString>> expected = {
        {Field::TextLocationB, QStringLiteral("48.25")},
        {Field::TextLocationL, QStringLiteral("16.33")},
        {Field::TextInterval, QStringLiteral("0.5")},
        {Field::TextDuration, QStringLiteral("24.5")},
    };
    EXPECT_EQ(writtenBack_, expected);
    // This second run must follow the writtenBack_ comparison, which expects the entries of a
    // single run. Duration being the lone error shows that the commas in the other three texts
    // were accepted.
    const DrawResult result = DrawGraph(in, panorama_, runtime_);
    EXPECT_EQ(result.errors, QStringList{"Error in duration"});
}

TEST_F(DrawTest, CommasInTheLocationReadAsDecimalPoints) {
    DrawInputs in = inputs();
    in.TextLocationB = QStringLiteral("48,25");
    in.TextLocationL = QStringLiteral("16,33");
    EXPECT_EQ(DrawGraph(in, panorama_, runtime_).outcome, DrawOutcome::Drawn);
    // This works only while inputs() describes the same place with points, latitude 48.25 and
    // longitude 16.33.
    const auto withPoints = drawnAlone(inputs());
    EXPECT_TRUE(SamePixels(panorama_.Picture1, withPoints->Picture1));
    EXPECT_TRUE(SamePixels(panorama_.Picture2, withPoints->Picture2));
}

TEST_F(DrawTest, AnEmptyLocationIsZeroDegrees) {
    DrawInputs in = inputs();
    in.TextLocationB.clear();
    in.TextLocationL.clear();
    EXPECT_EQ(DrawGraph(in, panorama_, runtime_).outcome, DrawOutcome::Drawn);
    DrawInputs zero = inputs();
    zero.TextLocationB = QStringLiteral("0");
    zero.TextLocationL = QStringLiteral("0");
    EXPECT_TRUE(SamePixels(panorama_.Picture1, drawnAlone(zero)->Picture1));
}

// Vienna, 2005-07-20 10:00 UT: the sun at azimuth 150.711462 and altitude 59.748454 degrees,
// which is (428.69, 86.05) at ImgWidth 1024 and (251.19, 50.42) on the shown image.
TEST_F(DrawTest, AnIntervalLongerThanTheDurationDrawsOneDiscAtTheStart) {
    DrawInputs in = inputs();
    // 48 hours outruns the duration, so the first step already passes the end and just the start
    // is left.
    in.TextInterval = QStringLiteral("48");
    const DrawResult result = DrawGraph(in, panorama_, runtime_);
    EXPECT_EQ(result.outcome, DrawOutcome::Drawn);
    EXPECT_EQ(result.points, 1);
    // QRect takes both corners as inclusive. The centre rounds to (429, 86), and radius 1 gives
    // columns 428 to 430 and rows 85 to 87.
    EXPECT_EQ(BoxOf(panorama_.Picture1, kWhite), QRect(QPoint(428, 85), QPoint(430, 87)));
    // Here the centre rounds to (251, 50) and the radius is 3, hence 248 to 254 and 47 to 53.
    EXPECT_EQ(BoxOf(panorama_.Picture2, kWhite), QRect(QPoint(248, 47), QPoint(254, 53)));
    EXPECT_EQ(runtime_.pointer, kStartPointer);
}

struct SpanCase {
    const char* name;
    const char16_t* date;
    const char16_t* time;
    // 25 counts the start plus 24 steps; 24 means rounding pushed the last step past the end.
    int points;
};

// DrawTest already brings the ::testing::Test base, so only the parameter interface is added;
// TestWithParam would bring in a second one.
class RunningSumTest : public DrawTest, public ::testing::WithParamInterface<SpanCase> {};

// 24 hours at 1 hour: the sum of 24 steps lands a hair above or below the end, depending on
// the start, and decides whether the 25th disc is drawn.
TEST_P(RunningSumTest, DecidesWhetherTheLastStepIsDrawn) {
    const SpanCase& c = GetParam();
    DrawInputs in = inputs();
    in.TextDate = QString::fromUtf16(c.date);
    in.TextTime = QString::fromUtf16(c.time);
    EXPECT_EQ(DrawGraph(in, panorama_, runtime_).points, c.points);
}

// These counts depend on the exact order of the floating-point additions. Computing each time as
// start plus n steps, instead of summing, can change them.
const SpanCase kSpans[] = {
    {"Epoch0000", u"20000101", u"0000", 24},  {"Epoch0101", u"20000101", u"0101", 25},
    {"Vienna1000", u"20050720", u"1000", 24}, {"Solstice0000", u"20240621", u"0000", 25},
    {"March0000", u"20240305", u"0000", 25},
};
INSTANTIATE_TEST_SUITE_P(Table, RunningSumTest, ::testing::ValuesIn(kSpans),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DrawTest, StartTime2400IsTheNextDaysMidnight) {
    DrawInputs in = inputs();
    // The last day of July makes the rollover cross a month end as well as midnight.
    in.TextDate = QStringLiteral("20050731");
    in.TextTime = QStringLiteral("2400");
    EXPECT_EQ(DrawGraph(in, panorama_, runtime_).outcome, DrawOutcome::Drawn);
    DrawInputs next = inputs();
    next.TextDate = QStringLiteral("20050801");
    next.TextTime = QStringLiteral("0000");
    EXPECT_TRUE(SamePixels(panorama_.Picture1, drawnAlone(next)->Picture1));
}

TEST_F(DrawTest, PathsAccumulateUntilTheImagesAreCleared) {
    DrawInputs summer = inputs();
    DrawInputs winter = inputs();
    winter.TextDate = QStringLiteral("20051221");
    ASSERT_EQ(DrawGraph(summer, panorama_, runtime_).outcome, DrawOutcome::Drawn);
    ASSERT_EQ(DrawGraph(winter, panorama_, runtime_).outcome, DrawOutcome::Drawn);

    // Every white pixel of either path alone is white in the shared image, and nothing else.
    const auto summerAlone = drawnAlone(summer);
    const auto winterAlone = drawnAlone(winter);
    for (auto picture : {&Panorama::Picture1, &Panorama::Picture2}) {
        const platform::Surface& both = panorama_.*picture;
        std::size_t checked = 0;
        for (int y = 0; y < both.height(); ++y) {
            for (int x = 0; x < both.width(); ++x) {
                // Unary * binds tighter than .*, so the pointer is dereferenced first and the
                // picture is then picked from that panorama.
                const bool inEither = (*summerAlone.*picture).pixel(x, y) == kWhite ||
                                      (*winterAlone.*picture).pixel(x, y) == kWhite;
                ASSERT_EQ(both.pixel(x, y) == kWhite, inEither) << x << "," << y;
                checked += inEither;
            }
        }
        // The winter path must add pixels of its own; otherwise the comparison above would also
        // pass if both paths coincided.
        EXPECT_GT(checked, CountOf(*summerAlone.*picture, kWhite));
    }

    ASSERT_TRUE(panorama_.ClearImages());
    EXPECT_TRUE(IsCleared(panorama_.Picture1, 256));
    EXPECT_TRUE(IsCleared(panorama_.Picture2, 150));
}

TEST_F(DrawTest, TheBusyPointerShowsOnlyWhileDrawing) {
    DrawGraph(inputs(), panorama_, runtime_);
    // The second event puts back the pointer found at the start, not a fixed default.
    const std::vector<QString> expected = {"pointer:busy", "pointer:99"};
    EXPECT_EQ(eventsStartingWith(QStringLiteral("pointer:")), expected);
    EXPECT_EQ(runtime_.pointer, kStartPointer);
    EXPECT_TRUE(runtime_.boxes.empty());
    EXPECT_EQ(runtime_.beeps, 0);
}

}  // namespace
}  // namespace tavrino::drawing
