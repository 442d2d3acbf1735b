/*
 * Follows the text of the fields to the lines of the error message. ReadDrawInputs cleans the
 * commas, hands the cleaned texts back and turns all fields into numbers; CheckDrawValues then
 * judges those numbers and returns one line for each failed check. The table tests change one
 * field of a valid set and compare the whole list, so a row also shows that no other check
 * objects. The later tests look at the order of the lines, the cutting of date and time, and the
 * order of writing back. FieldReadsWhole is tested apart, as it judges a text and not its value.
 */
#include "drawing/draw_checks.h"

#include <string>

#include <gtest/gtest.h>

#include "sky/sun.h"
#include "support/drawing_inputs.h"

namespace tavrino::drawing {
namespace {

// The expected lines, declared in the order in which the checks add them. They are compared
// character for character.
const QString kLong = QStringLiteral("Error in Loc. Long.");
const QString kLat = QStringLiteral("Error in Loc. Lat.");
const QString kYear = QStringLiteral("Error in date (year)");
const QString kMonth = QStringLiteral("Error in date (month)");
const QString kDay = QStringLiteral("Error in date (day)");
const QString kInterval = QStringLiteral("Error in interval");
const QString kDuration = QStringLiteral("Error in duration");

// Must pass every check: the rows that expect an empty list rely on the fields they leave alone.
DrawInputs Valid() {
    return testing::ViennaInputs();
}

// Runs both steps, so a row tests the reading of its text as well as the bound. An empty list
// means accepted.
QStringList ErrorsOf(const DrawInputs& in) {
    return CheckDrawValues(ReadDrawInputs(in));
}

struct BoundCase {
    const char* name;
    // A pointer to member lets one test body set whichever field the row names.
    QString DrawInputs::*field;
    const char16_t* text;
    QStringList expected;  // the lines of the failed checks; empty when accepted
};

class DrawChecksTest : public ::testing::TestWithParam<BoundCase> {};

TEST_P(DrawChecksTest, AcceptsEachBoundAndRejectsBeyondIt) {
    const BoundCase& c = GetParam();
    DrawInputs in = Valid();
    in.*c.field = QString::fromUtf16(c.text);
    EXPECT_EQ(ErrorsOf(in), c.expected);
}

// Bounds are inclusive. An empty number reads as 0, which longitude and latitude accept but
// interval and duration, with least values of 0.1 and 1, do not. Commas become points before the
// check: "0,5" passes as an interval of 0.5, while "24,5" fails as a duration because 24.5 is not
// whole.
const BoundCase kBounds[] = {
    {"Longitude180", &DrawInputs::TextLocationL, u"180", {}},
    {"LongitudeMinus180", &DrawInputs::TextLocationL, u"-180", {}},
    {"Longitude180_5", &DrawInputs::TextLocationL, u"180.5", {kLong}},
    {"LongitudeMinus180_5", &DrawInputs::TextLocationL, u"-180.5", {kLong}},
    {"LongitudeEmptyIsZero", &DrawInputs::TextLocationL, u"", {}},
    {"LongitudeTooLargeForADouble", &DrawInputs::TextLocationL, u"1e400", {kLong}},
    {"LongitudeCommaIsCleanedFirst", &DrawInputs::TextLocationL, u"-180,5", {kLong}},
    {"Latitude90", &DrawInputs::TextLocationB, u"90", {}},
    {"LatitudeMinus90", &DrawInputs::TextLocationB, u"-90", {}},
    {"Latitude90_5", &DrawInputs::TextLocationB, u"90.5", {kLat}},
    {"LatitudeCommaIsCleanedFirst", &DrawInputs::TextLocationB, u"90,5", {kLat}},
    {"LatitudeEmptyIsZero", &DrawInputs::TextLocationB, u"", {}},
    {"Year1800", &DrawInputs::TextDate, u"18000720", {}},
    {"Year2100", &DrawInputs::TextDate, u"21000720", {}},
    {"Year1799", &DrawInputs::TextDate, u"17990720", {kYear}},
    {"Year2101", &DrawInputs::TextDate, u"21010720", {kYear}},
    {"Month1", &DrawInputs::TextDate, u"20050120", {}},
    {"Month12", &DrawInputs::TextDate, u"20051220", {}},
    {"Month0", &DrawInputs::TextDate, u"20050020", {kMonth}},
    {"Month13", &DrawInputs::TextDate, u"20051320", {kMonth}},
    {"DateEmpty", &DrawInputs::TextDate, u"", {kYear, kMonth, kDay}},
    {"Interval0_1", &DrawInputs::TextInterval, u"0.1", {}},
    {"Interval0_5", &DrawInputs::TextInterval, u"0,5", {}},
    {"Interval9999", &DrawInputs::TextInterval, u"9999", {}},
    {"Interval0_09", &DrawInputs::TextInterval, u"0.09", {kInterval}},
    {"Interval10000", &DrawInputs::TextInterval, u"10000", {kInterval}},
    {"IntervalEmpty", &DrawInputs::TextInterval, u"", {kInterval}},
    {"Duration1", &DrawInputs::TextDuration, u"1", {}},
    {"Duration9999", &DrawInputs::TextDuration, u"9999", {}},
    {"Duration0", &DrawInputs::TextDuration, u"0", {kDuration}},
    {"Duration10000", &DrawInputs::TextDuration, u"10000", {kDuration}},
    {"Duration24_5", &DrawInputs::TextDuration, u"24.5", {kDuration}},
    {"Duration24Comma5", &DrawInputs::TextDuration, u"24,5", {kDuration}},
    {"DurationEmpty", &DrawInputs::TextDuration, u"", {kDuration}},
    // The start time has no check of its own.
    {"Time2400", &DrawInputs::TextTime, u"2400", {}},
    {"Time0090", &DrawInputs::TextTime, u"0090", {}},
    {"TimeLetters", &DrawInputs::TextTime, u"ab", {}},
};
// DrawChecksTest is instantiated twice, so the prefixes Bounds and Days must differ.
INSTANTIATE_TEST_SUITE_P(Bounds, DrawChecksTest, ::testing::ValuesIn(kBounds),
                         [](const auto& info) { return std::string(info.param.name); });

// The day of the month: whole, from 1 to the Gregorian length of its month.
const BoundCase kDays[] = {
    {"Day1", &DrawInputs::TextDate, u"20050701", {}},
    {"Day31OfJuly", &DrawInputs::TextDate, u"20050731", {}},
    {"Day0", &DrawInputs::TextDate, u"20050700", {kDay}},
    {"Day32", &DrawInputs::TextDate, u"20050732", {kDay}},
    {"Day31OfApril", &DrawInputs::TextDate, u"20050431", {kDay}},
    {"Day30OfApril", &DrawInputs::TextDate, u"20050430", {}},
    {"February29OfALeapYear", &DrawInputs::TextDate, u"20040229", {}},
    {"February29Of2005", &DrawInputs::TextDate, u"20050229", {kDay}},
    {"February29Of2000", &DrawInputs::TextDate, u"20000229", {}},
    {"February29Of1900", &DrawInputs::TextDate, u"19000229", {kDay}},
    {"February29Of2100", &DrawInputs::TextDate, u"21000229", {kDay}},
    {"February31", &DrawInputs::TextDate, u"20050231", {kDay}},
    {"DayMissing", &DrawInputs::TextDate, u"200507", {kDay}},
    {"DayOfOneCharacter", &DrawInputs::TextDate, u"2005071", {}},
    {"DayNegative", &DrawInputs::TextDate, u"200507-1", {kDay}},
    // One mistake, one line: a failed month allows 31 days, a failed year February 29.
    {"Day31OfAFailedMonth", &DrawInputs::TextDate, u"20051331", {kMonth}},
    {"Day32OfAFailedMonth", &DrawInputs::TextDate, u"20051332", {kMonth, kDay}},
    {"February29OfAFailedYear", &DrawInputs::TextDate, u"17990229", {kYear}},
    {"February30OfAFailedYear", &DrawInputs::TextDate, u"17990230", {kYear, kDay}},
};
// In "2005071" the day is what follows the sixth character, "1", and is accepted. In "20051331"
// month 13 has failed, so the day is held against 31 and adds no second line; 32 would.
INSTANTIATE_TEST_SUITE_P(Days, DrawChecksTest, ::testing::ValuesIn(kDays),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DrawChecks, EveryFailedCheckAddsItsLineInOrder) {
    DrawInputs in;
    in.TextLocationL = QStringLiteral("200");
    in.TextLocationB = QStringLiteral("-100");
    // Year 0 and month 13 fail, but day 15 is within the 31 days a failed month allows, so the
    // day's line is absent from the list. The start time stays empty, which no check minds.
    in.TextDate = QStringLiteral("00001315");
    in.TextInterval = QStringLiteral("0");
    in.TextDuration = QStringLiteral("0");
    EXPECT_EQ(ErrorsOf(in), (QStringList{kLong, kLat, kYear, kMonth, kInterval, kDuration}));

    // Day 45 is beyond even those 31 days, so its line joins, between the month's and the
    // interval's.
    in.TextDate = QStringLiteral("00001345");
    EXPECT_EQ(ErrorsOf(in), (QStringList{kLong, kLat, kYear, kMonth, kDay, kInterval, kDuration}));
}

// Characters 1 to 4 are the year, 5 and 6 the month, 7 and 8 the day; of the time, the first two
// are hours and the next two minutes.
TEST(DrawChecks, ReadsDateAndTimeByCharacterPositions) {
    DrawInputs in = Valid();
    in.TextDate = QStringLiteral("2005072");  // a short text gives what it has
    in.TextTime = QStringLiteral("0090");     // 90 minutes: 01:30
    DrawValues v = ReadDrawInputs(in);
    EXPECT_EQ(v.year, 2005);
    EXPECT_EQ(v.month, 7);
    EXPECT_EQ(v.dayOfMonth, 2);
    // The start time is added to the day as a fraction, 2 + 0.0625 here, while dayOfMonth keeps
    // the whole number from the text.
    EXPECT_EQ(v.day, 2 + 1.5 / 24);

    in.TextDate = QStringLiteral("20050731xyz");  // characters beyond 8 are never read
    // A single character fills only the hours: 7 is 07:00, not seven minutes.
    in.TextTime = QStringLiteral("7");
    v = ReadDrawInputs(in);
    EXPECT_EQ(v.dayOfMonth, 31);
    EXPECT_EQ(v.day, 31 + 7.0 / 24);

    // The last day of a month at 2400 passes the day check and runs on into the next month.
    in.TextTime = QStringLiteral("2400");
    v = ReadDrawInputs(in);
    // 31 + 24 / 24. The check still accepts it because it looks at dayOfMonth, which is 31.
    EXPECT_EQ(v.day, 32);
    EXPECT_EQ(CheckDrawValues(v), QStringList());
    // The 32nd of July has the same day number as the 1st of August, so the path needs no carrying
    // into the next month.
    EXPECT_EQ(sky::DayNumber(v.year, v.month, v.day), sky::DayNumber(2005, 8, 1));
}

TEST(DrawChecks, CleansEveryCommaAndWritesBackInItsOrderBeforeReading) {
    DrawInputs in = Valid();
    in.TextLocationL = QStringLiteral("16,33");
    in.TextLocationB = QStringLiteral("48,25");
    in.TextInterval = QStringLiteral("1,2,3");
    in.TextDuration = QStringLiteral("24");
    in.TextDate = QStringLiteral("2005,720");  // never cleaned: its month reads 0
    std::vector<std::pair<Field, QString>> written;
    // Records each call in turn, so that the comparison below covers the order as well as the
    // texts.
    in.WriteBack = [&](Field f, const QString& t) { written.emplace_back(f, t); };

    const DrawValues v = ReadDrawInputs(in);
    // Latitude comes before longitude here, though the error lines name longitude first. The
    // duration is written back even though it held no comma; date and time are not written at all.
    const std::vector<std::pair<Field, QString>> expected = {
        {Field::TextLocationB, QStringLiteral("48.25")},
        {Field::TextLocationL, QStringLiteral("16.33")},
        {Field::TextInterval, QStringLiteral("1.2.3")},
        {Field::TextDuration, QStringLiteral("24")},
    };
    EXPECT_EQ(written, expected);
    EXPECT_EQ(v.latitude, 48.25);
    EXPECT_EQ(v.longitude, 16.33);
    // Both commas became points, and reading stops at the second: "1.2.3" gives 1.2.
    EXPECT_EQ(v.interval, 1.2);
    // The month is cut from the fifth and sixth characters, ",7", which is no number and so counts
    // as 0.
    EXPECT_EQ(v.month, 0);
}

// What the command line asks before the fields are read: is every character of the text read?
struct WholeCase {
    const char* name;
    Field field;
    const char16_t* text;
    bool whole;
};

// Separate from DrawChecksTest because these rows expect a yes or no, not a list of lines.
class FieldReadsWholeTest : public ::testing::TestWithParam<WholeCase> {};

TEST_P(FieldReadsWholeTest, TellsTextsReadOnlyInPart) {
    const WholeCase& c = GetParam();
    EXPECT_EQ(FieldReadsWhole(c.field, QString::fromUtf16(c.text)), c.whole);
}

// A false here does not mean that the checks would reject the text. An empty latitude is read as 0
// and accepted, yet it is not read whole, and "20050731xyz" is a good date whose last three
// characters are ignored. "1,2,3" fails because only its 1.2 is used, and "12:30" because a time
// is four digits without a colon.
const WholeCase kWhole[] = {
    {"CommaIsTheDecimalPoint", Field::TextLocationB, u"48,25", true},
    {"NegativeWithExponent", Field::TextLocationL, u"-1.6e1", true},
    {"TwoCommasAreTwoPoints", Field::TextInterval, u"1,2,3", false},
    {"NotANumber", Field::TextLocationB, u"nan", false},
    {"Infinity", Field::TextLocationL, u"inf", false},
    {"Hexadecimal", Field::TextLocationB, u"0x10", false},
    {"Empty", Field::TextDuration, u"", false},
    {"TrailingUnit", Field::TextDuration, u"24h", false},
    {"FullTime", Field::TextTime, u"1230", true},
    {"ShortTimeIsHours", Field::TextTime, u"7", true},
    {"NinetyMinutes", Field::TextTime, u"0090", true},
    {"TimeWithColon", Field::TextTime, u"12:30", false},
    {"TimeTooLong", Field::TextTime, u"12300", false},
    {"TimeWithoutDigits", Field::TextTime, u"ab", false},
    {"FullDate", Field::TextDate, u"20240621", true},
    {"ShortDate", Field::TextDate, u"2005072", true},
    {"DateWithDashes", Field::TextDate, u"2024-06-21", false},
    {"DateWithLetter", Field::TextDate, u"2024062x", false},
    {"DateTooLong", Field::TextDate, u"20050731xyz", false},
};
INSTANTIATE_TEST_SUITE_P(Table, FieldReadsWholeTest, ::testing::ValuesIn(kWhole),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::drawing
