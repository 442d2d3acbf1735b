/*
 * Checks how text is turned into numbers, numbers into text, and doubles into 16-bit integers.
 * Tables of named cases drive most of the tests: a fixture takes one row at a time and compares
 * the result with the expected value in that row. A separate round trip feeds what NumberToText
 * writes back through TextToNumber under several locales. Those locale tests change Qt's default
 * locale, which the whole process shares, so they put the C locale back when done.
 */
#include "platform/numbers.h"

#include <cmath>
#include <limits>

#include <gtest/gtest.h>
#include <QLocale>

namespace tavrino::platform {
namespace {

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char* name;
    const char16_t* text;
    double expected;
};

class TextToNumberTest : public ::testing::TestWithParam<ReadCase> {};

TEST_P(TextToNumberTest, ReadsTheLeadingNumber) {
    const ReadCase& c = GetParam();
    const double got = TextToNumber(QString::fromUtf16(c.text));
    // EXPECT_EQ would fail on a NaN as well; asking first makes that failure plain. Even text
    // without a number must give 0, as the "nan" row shows.
    EXPECT_FALSE(std::isnan(got));
    // Exact on purpose: the text "16.33" must give the very double the compiler makes of 16.33,
    // with no tolerance.
    EXPECT_EQ(got, c.expected) << c.name;
}

// Reading skips blanks, even between digits ("1 0 2 4" gives 1024), and stops at the first
// character that cannot continue the number, so "16,33" gives 16. An exponent counts only if
// digits follow it: "7e-x" gives 7. Size is judged on the final value, not on the parts: 1 with 21
// zeros and e-21 is 1, while 1e400 becomes infinity and 1e-400 becomes 0.
const ReadCase kReads[] = {
    {"Whole", u"1024", 1024},
    {"Decimal", u"16.33", 16.33},
    {"CommaStops", u"16,33", 16},
    {"Negative", u"-33.9", -33.9},
    {"PlusSign", u"+5", 5},
    {"LeadingPoint", u".5", 0.5},
    {"TrailingPoint", u"5.", 5},
    {"NegativeLeadingPoint", u"-.25", -0.25},
    {"BlanksAround", u"  48.25  ", 48.25},
    {"BlanksInside", u"1 0 2 4", 1024},
    {"BlankAfterSign", u"- 5", -5},
    {"TabsAndLineEnds", u"\t1\r\n2", 12},
    {"Exponent", u"1.5e3", 1500},
    {"CapitalExponent", u"2E-2", 0.02},
    {"ExponentWithPlus", u"1e+2", 100},
    {"ExponentWithoutDigits", u"7e", 7},
    {"ExponentSignWithoutDigits", u"7e-x", 7},
    {"TrailingLetters", u"800px", 800},
    {"TwoPoints", u"1.2.3", 1.2},
    {"SecondSignStops", u"5-3", 5},
    {"Empty", u"", 0},
    {"OnlyBlanks", u"   ", 0},
    {"Letters", u"abc", 0},
    {"LoneSign", u"-", 0},
    {"LonePoint", u".", 0},
    {"MinusZeroIsZero", u"-0", 0},
    {"ExponentWithoutMantissa", u"e5", 0},
    {"NonAsciiDigitsStop", u"\u0661\u0662", 0},
    {"FullWidthDigitsStop", u"\uFF11", 0},
    {"Overflow", u"1e400", kInf},
    {"NegativeOverflow", u"-1e400", -kInf},
    {"HugeExponent", u"1e99999999999999999999", kInf},
    {"Underflow", u"1e-400", 0},
    {"ManyZerosThenSmallExponent", u"1000000000000000000000e-21", 1},
    {"SmallFractionInRange", u"0.0001e-300", 1e-304},
    {"InfinityWordIsNoNumber", u"inf", 0},
    {"NanWordIsNoNumber", u"nan", 0},
    {"HexIsNoNumber", u"&H10", 0},
};
// The row's name becomes the end of the test's name, so names must be unique within a table and
// hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Table, TextToNumberTest, ::testing::ValuesIn(kReads),
                         [](const auto& info) { return std::string(info.param.name); });

// Whether a text is read whole: what TextToNumber reads stays as it is (the table above); this
// tells the texts it reads only in part, or that hold no number at all.
TEST(TextReadsWhole, OnlyTextsThatAreOneNumber) {
    // Only the form matters here, not the range: 1e400 overflows to infinity and yet is read
    // whole.
    for (const char16_t* whole : {u"1024", u"-33.9", u"+5", u".5", u"5.", u"  48.25  ", u"1 0 2 4",
                                  u"1.5e3", u"2E-2", u"1e+2", u"1e400", u"-0"}) {
        EXPECT_TRUE(TextReadsWhole(QString::fromUtf16(whole)))
            << QString::fromUtf16(whole).toStdString();
    }
    // TextToNumber still gets 16 from "16,33" and 7 from "7e", but both leave something unread.
    // The last text ends in a no-break space, which does not count as a skippable blank.
    for (const char16_t* part :
         {u"", u"   ", u"-", u".", u"nan", u"inf", u"-inf", u"0x10", u"&H10", u"16,33", u"7e",
          u"7e-", u"7e-x", u"800px", u"1.2.3", u"5-3", u"e5", u"\u0661", u"1\u00a0"}) {
        EXPECT_FALSE(TextReadsWhole(QString::fromUtf16(part)))
            << QString::fromUtf16(part).toStdString();
    }
}

TEST(TextToNumber, AMegabyteOfDigitsIsAnInfinityNotACrash) {
    EXPECT_EQ(TextToNumber(QString(1 << 20, u'9')), kInf);
    // A one after 1048576 zeros lies far below the smallest double, so the result is 0.
    EXPECT_EQ(TextToNumber(QStringLiteral("0.") + QString(1 << 20, u'0') + QStringLiteral("1")), 0);
}

struct WriteCase {
    const char* name;
    double value;
    const char* pattern;
    const char* dot;    // expected with "." as separator
    const char* comma;  // expected with ","
};

class NumberToTextTest : public ::testing::TestWithParam<WriteCase> {};

TEST_P(NumberToTextTest, WritesFifteenDigitsWithoutTrailingZeros) {
    const WriteCase& c = GetParam();
    const QString pattern = QString::fromLatin1(c.pattern);
    EXPECT_EQ(NumberToText(c.value, pattern, u'.'), QString::fromLatin1(c.dot)) << c.name;
    EXPECT_EQ(NumberToText(c.value, pattern, u','), QString::fromLatin1(c.comma)) << c.name;
}

// Fifteen significant digits are kept, so 2.0 / 3 ends in 7. Infinity is written as 1E+999, a
// number too large for a double, which therefore reads back as infinity. The pattern "00" sets a
// least width: 3 becomes 03, but 2024 is not cut.
const WriteCase kWrites[] = {
    {"Whole", 1024, "", "1024", "1024"},
    {"Decimal", 16.33, "", "16.33", "16,33"},
    {"Negative", -33.9, "", "-33.9", "-33,9"},
    {"Zero", 0, "", "0", "0"},
    {"MinusZero", -0.0, "", "0", "0"},
    {"NoGrouping", 1234567, "", "1234567", "1234567"},
    {"FifteenDigits", 1.0 / 3, "", "0.333333333333333", "0,333333333333333"},
    {"RoundsTheSixteenthDigit", 2.0 / 3, "", "0.666666666666667", "0,666666666666667"},
    {"Large", 1e20, "", "1E+20", "1E+20"},
    {"Small", 1.5e-7, "", "1.5E-07", "1,5E-07"},
    {"Infinity", kInf, "", "1E+999", "1E+999"},
    {"MinusInfinity", -kInf, "", "-1E+999", "-1E+999"},
    {"PadsMonth", 3, "00", "03", "03"},
    {"KeepsTwoDigits", 12, "00", "12", "12"},
    {"LongerThanPattern", 2024, "00", "2024", "2024"},
};
INSTANTIATE_TEST_SUITE_P(Table, NumberToTextTest, ::testing::ValuesIn(kWrites),
                         [](const auto& info) { return std::string(info.param.name); });

// Whatever NumberToText writes in any locale, the program's cleaning ("," -> ".") and
// TextToNumber read it back.
class RoundTripTest : public ::testing::TestWithParam<const char*> {
protected:
    void SetUp() override { QLocale::setDefault(QLocale(QString::fromLatin1(GetParam()))); }
    // Without this, tests that run later in the same process would inherit the last locale.
    void TearDown() override { QLocale::setDefault(QLocale::c()); }
};

TEST_P(RoundTripTest, ReadsBackWhatItWrites) {
    const double values[] = {
        16.33, 48.25, -33.9,   0.1,  1024,  -180,       1e-5, 123456789012345.0,
        1e20,  1e300, -1e-300, kInf, -kInf, 9.87654321, 600.5};
    for (double v : values) {
        QString text = NumberToText(v);
        for (QChar c : text) {
            // TextToNumber stops at digits outside ASCII, so a locale's own digits or separator
            // would be lost on the way back.
            ASSERT_TRUE(c.unicode() < 128) << "non-ASCII in " << text.toStdString();
        }
        // A comma would end the reading early: "16,33" would come back as 16.
        text.replace(u',', u'.');
        const double back = TextToNumber(text);
        // Infinity needs its own branch, since infinity minus infinity is NaN and no tolerance
        // would accept it.
        if (std::isinf(v)) {
            EXPECT_EQ(back, v) << text.toStdString();
        } else {
            // Rounding to fifteen digits shifts a value by at most 5e-15 of its size, so the
            // tolerance is relative and leaves a little room.
            EXPECT_NEAR(back, v, std::fabs(v) * 1e-14) << text.toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Locales, RoundTripTest,
                         ::testing::Values("C", "de_DE", "fr_FR", "en_US", "ar_EG", "fa_IR",
                                           "sv_SE", "de_CH"),
                         [](const auto& info) { return std::string(info.param); });

TEST(NumberToText, UsesTheCommaOfACommaLocaleAndTheDotOtherwise) {
    QLocale::setDefault(QLocale(QStringLiteral("de_DE")));
    EXPECT_EQ(NumberToText(16.33), QStringLiteral("16,33"));
    QLocale::setDefault(QLocale(QStringLiteral("ar_EG")));  // separator U+066B
    EXPECT_EQ(NumberToText(16.33), QStringLiteral("16.33"));
    // Also restores the default for later tests; the checks above are EXPECTs, so a failure there
    // still reaches this line.
    QLocale::setDefault(QLocale::c());
    EXPECT_EQ(NumberToText(16.33), QStringLiteral("16.33"));
}

struct IntCase {
    const char* name;
    double value;
    int expected;  // kFails when no 16-bit integer
};
// Lies outside the 16-bit range, so it cannot be mistaken for a real result.
constexpr int kFails = 1 << 20;

class ToInt16Test : public ::testing::TestWithParam<IntCase> {};

TEST_P(ToInt16Test, RoundsHalfToEvenAndRefusesWhatDoesNotFit) {
    const IntCase& c = GetParam();
    const auto got = ToInt16(c.value);
    if (c.expected == kFails) {
        EXPECT_FALSE(got.has_value()) << c.name;
    } else {
        // An ASSERT, because the next line dereferences the optional.
        ASSERT_TRUE(got.has_value()) << c.name;
        EXPECT_EQ(*got, c.expected) << c.name;
    }
}

// Rounding comes before the range check: 32767.5 goes to the even 32768 and is refused, while
// -32768.5 goes to -32768 and fits.
const IntCase kInts[] = {
    {"Whole", 1024, 1024},
    {"HalfDown", 1024.5, 1024},
    {"HalfUp", 1025.5, 1026},
    {"BelowHalf", 1024.49, 1024},
    {"AboveHalf", 1024.51, 1025},
    {"NegativeHalfDown", -2.5, -2},
    {"NegativeHalfUp", -3.5, -4},
    {"HalfToZero", 0.5, 0},
    {"Max", 32767, 32767},
    {"Min", -32768, -32768},
    {"MaxPlusFraction", 32767.4, 32767},
    {"MaxHalfRoundsOut", 32767.5, kFails},
    {"MinHalfRoundsIn", -32768.5, -32768},
    {"TooLarge", 32768, kFails},
    {"TooSmall", -32769, kFails},
    {"Infinity", kInf, kFails},
    {"MinusInfinity", -kInf, kFails},
    {"NaN", std::numeric_limits<double>::quiet_NaN(), kFails},
    {"Huge", 1e300, kFails},
};
INSTANTIATE_TEST_SUITE_P(Table, ToInt16Test, ::testing::ValuesIn(kInts),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::platform
