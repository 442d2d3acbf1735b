// Which pixels a disc and a line cover.

#include "platform/surface.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "support/pixels.h"

namespace tavrino::platform {
namespace {

using namespace tavrino::testing;

// The covered pixels, straight from their definition.
bool Covered(int i, int j, double cx, double cy, double r) {
    // A negative radius counts as zero, so the reach never falls below half a pixel: r = 3 gives
    // 3.5, r = -5 gives 0.5.
    const double outer = std::max(r, 0.0) + 0.5;
    return (i - cx) * (i - cx) + (j - cy) * (j - cy) <= outer * outer;
}

// Fill and outline are both white, so that the whole disc is compared as one shape. Some centres
// lie outside the 40 x 20 surface, which tests the cut at its edges as well.
TEST(SurfaceCircle, CoversEveryPixelWithinRadiusAndAHalfOfTheCentre) {
    const float centres[][2] = {{20, 10},         {20.5f, 10.5f}, {19.3f, 9.8f},
                                {20.25f, 10.75f}, {0, 0},         {39.9f, 19.6f},
                                {-2.2f, 5},       {41.5f, 12.5f}, {7.71f, -1.6f}};
    // The smallest reach, 0.25 + 0.5, is still more than the 0.707 that a point can be from its
    // nearest pixel. With a smaller one the definition may cover no pixel where Circle still draws
    // one, and the two would disagree.
    const float radii[] = {0.25f, 0.5f, 0.7f, 1, 1.5f, 2, 3, 4.5f, 5};
    for (const auto& centre : centres) {
        for (const float r : radii) {
            Surface s(40, 20, kBlack);
            s.setFillStyle(Fill::Solid);
            s.setFillColor(kWhite);
            s.Circle(centre[0], centre[1], r, kWhite);
            for (int j = 0; j < 20; ++j) {
                for (int i = 0; i < 40; ++i) {
                    ASSERT_EQ(s.pixel(i, j) == kWhite, Covered(i, j, centre[0], centre[1], r))
                        << "pixel (" << i << ", " << j << ") of the disc at (" << centre[0] << ", "
                        << centre[1] << ") r " << r;
                }
            }
        }
    }
}

TEST(SurfaceCircle, LargeDiscsToo) {
    // More rows than one pass takes, inside and across the edges, and one larger than the
    // surface with its centre outside.
    const float discs[][3] = {{40.3f, 39.6f, 30}, {10.5f, 70.25f, 45.5f}, {-30, 20, 100}};
    // The third disc reaches 100.5 from x = -30, so on row 20 it covers columns 0 to 70 and leaves
    // 71 to 79 black.
    for (const auto& d : discs) {
        Surface s(80, 80, kBlack);
        s.setFillStyle(Fill::Solid);
        s.setFillColor(kWhite);
        s.Circle(d[0], d[1], d[2], kWhite);
        for (int j = 0; j < 80; ++j) {
            for (int i = 0; i < 80; ++i) {
                ASSERT_EQ(s.pixel(i, j) == kWhite, Covered(i, j, d[0], d[1], d[2]))
                    << "pixel (" << i << ", " << j << ") of the disc at (" << d[0] << ", " << d[1]
                    << ") r " << d[2];
            }
        }
    }
}

TEST(SurfaceCircle, TheProgramsTwoWorkedDiscs) {
    // Radius 1 at (512, 128): a 3 x 3 block around the centre.
    Surface big(1024, 512, kBlack);
    big.setFillStyle(Fill::Solid);
    big.setFillColor(kWhite);
    big.Circle(512, 128, 1, kWhite);
    std::vector<std::pair<int, int>> block;
    // Rows outside, columns inside: the lists are compared element by element, so the order counts
    // too. The corners belong to the block because 1 + 1 = 2 is within 1.5 * 1.5 = 2.25.
    for (int y = 127; y <= 129; ++y) {
        for (int x = 511; x <= 513; ++x) {
            block.emplace_back(x, y);
        }
    }
    EXPECT_EQ(PixelsOf(big, kWhite), block);

    // Radius 3 at (300, 75): rows of 3, 5, 7, 7, 7, 5 and 3 pixels, 37 in all.
    Surface small(600, 300, kBlack);
    small.setFillStyle(Fill::Solid);
    small.setFillColor(kWhite);
    small.Circle(300, 75, 3, kWhite);
    // The largest whole dx with dx * dx + dy * dy <= 3.5 * 3.5 = 12.25: dy = 3 leaves 3.25, so 1;
    // dy = 2 leaves 8.25, so 2.
    const int halfWidths[] = {1, 2, 3, 3, 3, 2, 1};
    std::vector<std::pair<int, int>> disc;
    for (int row = 0; row < 7; ++row) {
        for (int x = 300 - halfWidths[row]; x <= 300 + halfWidths[row]; ++x) {
            disc.emplace_back(x, 72 + row);
        }
    }
    EXPECT_EQ(PixelsOf(small, kWhite), disc);
}

TEST(SurfaceCircle, ATinyRadiusStillShowsTheNearestPixel) {
    Surface s(6, 6, kBlack);
    // All four neighbours are 0.707 away, beyond the reach of 0.5, yet one pixel must show.
    s.Circle(2.5f, 2.5f, 0, kWhite);  // a tie goes to the lower pixel
    s.Circle(4.4f, 0.6f, 0.1f, kWhite);
    // (4, 1) was drawn second but is listed first, as the list goes row by row.
    EXPECT_EQ(PixelsOf(s, kWhite), (std::vector<std::pair<int, int>>{{4, 1}, {2, 2}}));
}

TEST(SurfaceCircle, IsCutOffAtTheEdgesWithoutWrapping) {
    Surface s(600, 300, kBlack);
    s.setFillStyle(Fill::Solid);
    s.setFillColor(kWhite);
    s.Circle(0, 150, 3, kWhite);
    s.Circle(599.9f, 0, 3, kWhite);
    for (const auto& [x, y] : PixelsOf(s, kWhite)) {
        EXPECT_TRUE(x <= 3 || x >= 596) << x << "," << y;
        // A run that wrapped would turn up at the other edge one row off: with 600 bytes to a row,
        // x = 600 on row 1 is x = 0 on row 2, far from rows 147 to 153.
        EXPECT_TRUE(x <= 3 ? (y >= 147 && y <= 153) : y <= 3) << x << "," << y;
    }
    // Columns 0..3 of the first disc; of the second, the rows 0..3 of its left part.
    EXPECT_EQ(CountOf(s, kWhite), (2u + 3 + 4 + 4 + 4 + 3 + 2) + (3u + 3 + 2 + 1));

    // Far outside, or no number at all: nothing, and no crash.
    const float inf = std::numeric_limits<float>::infinity();
    const float nan = std::numeric_limits<float>::quiet_NaN();
    Surface t(50, 20, kBlack);
    // No int can hold 1e30, and C++ leaves such a conversion undefined, so these calls need a
    // check before any rounding to pixels.
    t.Circle(1e30f, 10, 3, kWhite);
    t.Circle(-1e30f, -1e30f, 1e20f, kWhite);
    t.Circle(nan, 10, 3, kWhite);
    t.Circle(10, inf, 3, kWhite);
    t.Circle(10, 10, nan, kWhite);
    t.Circle(10, 10, -5, kWhite);  // no radius: the centre pixel alone
    EXPECT_EQ(PixelsOf(t, kWhite), (std::vector<std::pair<int, int>>{{10, 10}}));
}

TEST(SurfaceCircle, OutlineAndFillTakeTheirOwnColours) {
    Surface s(20, 20, kBlack);
    s.setFillStyle(Fill::Solid);
    s.setFillColor(kGrey);
    s.Circle(10, 10, 3, kWhite);
    // Fill: within 2.5 of the centre; outline: beyond that, within 3.5.
    std::size_t fill = 0;
    std::size_t ring = 0;
    for (int j = 0; j < 20; ++j) {
        for (int i = 0; i < 20; ++i) {
            const double d2 = (i - 10) * (i - 10) + (j - 10) * (j - 10);
            // The offsets are whole, so d2 is too: 5 is the last value within 6.25 and 8 the first
            // beyond it. That makes 21 grey and 16 white pixels.
            const QRgb expected = d2 <= 2.5 * 2.5 ? kGrey : d2 <= 3.5 * 3.5 ? kWhite : kBlack;
            ASSERT_EQ(s.pixel(i, j), expected) << i << "," << j;
            fill += expected == kGrey;
            ring += expected == kWhite;
        }
    }
    EXPECT_EQ(fill + ring, 37u);

    // A transparent fill leaves the inside as it was.
    Surface t(20, 20, kBlack);
    // No fill style is set here: the test relies on a new surface having a transparent fill.
    t.Circle(10, 10, 3, kWhite);
    EXPECT_EQ(CountOf(t, kWhite), ring);
    EXPECT_EQ(t.pixel(10, 10), kBlack);
}

// The expected pixels stand row by row and left to right, whichever way the line is drawn.
struct LineCase {
    const char* name;
    int width, height;
    float x1, y1, x2, y2;
    std::vector<std::pair<int, int>> pixels;
};

class SurfaceLineTest : public ::testing::TestWithParam<LineCase> {};

TEST_P(SurfaceLineTest, CoversOnePixelPerStepWithoutItsEnd) {
    const LineCase& c = GetParam();
    Surface s(c.width, c.height, kBlack);
    s.Line(c.x1, c.y1, c.x2, c.y2, kGrey);
    EXPECT_EQ(PixelsOf(s, kGrey), c.pixels);
}

std::vector<std::pair<int, int>> Row(int y, int from, int to) {
    std::vector<std::pair<int, int>> out;
    for (int x = from; x <= to; ++x) {
        out.emplace_back(x, y);
    }
    return out;
}

// Steep takes one pixel per row: x is 1, 1.25, 1.5 and 1.75, the tie at 1.5 goes to the lower
// column, and row 4 is the end left out. FarAway would cross row 1 on paper, but ends this distant
// must draw nothing.
const LineCase kLines[] = {
    {"HorizonOfEvenHeight", 600, 300, 0, 150, 600, 150, Row(150, 0, 599)},
    {"HorizonOfOddHeightTakesTheMiddleRow", 8, 5, 0, 2.5f, 8, 2.5f, Row(2, 0, 7)},
    {"Backwards", 8, 4, 6, 1, 2, 1, Row(1, 3, 6)},
    {"BeyondBothEdges", 8, 4, -10, 3, 20, 3, Row(3, 0, 7)},
    {"OutsideTheSurface", 8, 4, 0, 4, 8, 4, {}},
    {"Diagonal", 8, 8, 0, 0, 4, 4, {{0, 0}, {1, 1}, {2, 2}, {3, 3}}},
    {"Steep", 8, 8, 1, 0, 2, 4, {{1, 0}, {1, 1}, {1, 2}, {2, 3}}},
    {"CutOffAtTheTop", 8, 8, 0, -2, 0, 2, {{0, 0}, {0, 1}}},
    {"NoLength", 8, 8, 3, 3, 3, 3, {}},
    {"FarAway", 8, 8, -1e30f, 1, 1e30f, 1, {}},
};
// GoogleTest builds test names from these, so each must be unique and free of spaces and
// punctuation.
INSTANTIATE_TEST_SUITE_P(Table, SurfaceLineTest, ::testing::ValuesIn(kLines),
                         [](const auto& info) { return std::string(info.param.name); });
}  // namespace
}  // namespace tavrino::platform
