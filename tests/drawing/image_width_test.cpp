/*
 * Checks which texts ImgWidthFromText turns into an image width and which it refuses, using one
 * table of texts and expected results.
 */
#include "drawing/image_width.h"

#include <string>

#include <gtest/gtest.h>

namespace tavrino::drawing {
namespace {

struct WidthCase {
    const char* name;
    const char16_t* text;
    int expected;  // 0: refused
};

class ImgWidthTest : public ::testing::TestWithParam<WidthCase> {};

TEST_P(ImgWidthTest, WholeWidthsFrom600To6000) {
    const WidthCase& c = GetParam();
    const auto width = ImgWidthFromText(QString::fromUtf16(c.text));
    // A refusal comes back as an empty optional. Mapping it to 0 cannot hide an accepted width,
    // since 600 is the lowest.
    EXPECT_EQ(width.value_or(0), c.expected);
}

// The value must be whole, not its spelling: 1.5e3 passes as 1500, while 1024.5 fails.
const WidthCase kWidths[] = {
    {"Lowest", u"600", 600},
    {"Highest", u"6000", 6000},
    {"BelowTheLowest", u"599", 0},
    {"AboveTheHighest", u"6001", 0},
    {"NotWhole", u"1024.5", 0},
    {"Empty", u"", 0},
    {"NoNumber", u"wide", 0},
    {"Exponent", u"1.5e3", 1500},
    {"BlanksAreSkipped", u" 10 24 ", 1024},
    // New does not clean commas: the number ends at the comma.
    {"CommaEndsTheNumber", u"1024,5", 1024},
    {"TooLargeForADouble", u"1e400", 0},
};
INSTANTIATE_TEST_SUITE_P(Table, ImgWidthTest, ::testing::ValuesIn(kWidths),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tavrino::drawing
