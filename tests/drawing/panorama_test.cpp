/*
 * Checks how Panorama sizes and clears its two images and where PlotSun puts the sun's disc on
 * them. The tests set ImgWidth, call ClearImages to make that width take effect on Picture1, and
 * then plot. Picture2 stays 600 by 300 throughout, so each direction is checked at two scales.
 * Expected results are given as cleared images, bounding boxes of the white pixels, or a second
 * panorama drawn with Circle.
 */
#include "drawing/panorama.h"

#include <string>

#include <gtest/gtest.h>

#include "sky/angles.h"
#include "support/picture_checks.h"

namespace tavrino::drawing {
namespace {

using namespace testing;
using sky::Pi;

TEST(Panorama, BeforeTheFirstClearing) {
    Panorama p;
    EXPECT_TRUE(p.Picture1.isEmpty());
    EXPECT_EQ(p.Picture1.BackColor(), qRgb(255, 192, 192));
    EXPECT_EQ(p.Picture2.width(), 600);
    EXPECT_EQ(p.Picture2.height(), 300);
    // Picture2 exists at full size before any clearing but is plain light grey, not yet black with
    // a horizon.
    EXPECT_EQ(CountOf(p.Picture2, qRgb(224, 224, 224)), 600u * 300u);
}

struct SizeCase {
    const char* name;
    int ImgWidth;
    int height;
    int horizonRow;
};

class ClearImagesTest : public ::testing::TestWithParam<SizeCase> {};

TEST_P(ClearImagesTest, LeavesBlackImagesWithTheGreyHorizonAndNothingElse) {
    const SizeCase& c = GetParam();
    Panorama p;
    p.ImgWidth = 1024;
    ASSERT_TRUE(p.ClearImages());
    // One disc above the horizon and one below, so that white left over in either half fails the
    // check after the second clearing.
    p.PlotSun({Pi, 0.2});
    p.PlotSun({0.1, -0.7});

    // ImgWidth is a 16-bit integer; the largest case, 6000, fits well within its limit of 32767.
    p.ImgWidth = static_cast<std::int16_t>(c.ImgWidth);
    ASSERT_TRUE(p.ClearImages());
    EXPECT_EQ(p.Picture1.width(), c.ImgWidth);
    EXPECT_EQ(p.Picture1.height(), c.height);
    EXPECT_TRUE(IsCleared(p.Picture1, c.horizonRow));
    EXPECT_EQ(p.Picture2.width(), 600);
    EXPECT_EQ(p.Picture2.height(), 300);
    EXPECT_TRUE(IsCleared(p.Picture2, 150));
    EXPECT_EQ(p.Picture1.FillStyle(), platform::Fill::Solid);
    EXPECT_EQ(p.Picture1.FillColor(), kWhite);
}

// Height is half the width in whole pixels, and the horizon row is half the height, rounded down
// again: 1002 gives 501 and then 250.
const SizeCase kSizes[] = {
    {"Smallest", 600, 300, 150},
    {"SameAsBefore", 1024, 512, 256},
    {"Wider", 2000, 1000, 500},
    // The height of an odd width is rounded down.
    {"OddWidth", 1001, 500, 250},
    // An odd height puts the horizon at 250.5: its middle row, 250.
    {"OddHeight", 1002, 501, 250},
    {"Largest", 6000, 3000, 1500},
};
INSTANTIATE_TEST_SUITE_P(Table, ClearImagesTest, ::testing::ValuesIn(kSizes),
                         [](const auto& info) { return std::string(info.param.name); });

class ClearImagesRefusedTest : public ::testing::TestWithParam<int> {};

TEST_P(ClearImagesRefusedTest, ReportsFailureAndStillClearsTheShownImage) {
    Panorama p;
    // A successful clearing comes first, so the refused one has a real Picture1 to discard and a
    // disc on Picture2 to wipe.
    p.ImgWidth = 800;
    ASSERT_TRUE(p.ClearImages());
    p.PlotSun({Pi, 0.2});

    p.ImgWidth = static_cast<std::int16_t>(GetParam());
    EXPECT_FALSE(p.ClearImages());
    EXPECT_TRUE(p.Picture1.isEmpty());
    EXPECT_TRUE(IsCleared(p.Picture2, 150));
    p.PlotSun({Pi, 0.2});  // lands on Picture2 only
    // The disc centre is near (300, 131), clear of every edge, so 37 is the pixel count of one
    // whole disc of radius 3.
    EXPECT_EQ(CountOf(p.Picture2, kWhite), 37u);

    // A refusal is not final: the next valid width brings Picture1 back.
    p.ImgWidth = 600;
    EXPECT_TRUE(p.ClearImages());
    EXPECT_TRUE(IsCleared(p.Picture1, 150));
}

// Width 1 is positive but halves to a height of 0, so it is refused along with zero and negative
// widths.
INSTANTIATE_TEST_SUITE_P(Widths, ClearImagesRefusedTest, ::testing::Values(1, 0, -600));

struct PlotCase {
    const char* name;
    sky::SkyPoint point;
    float x1, y1;  // centre on Picture1 at ImgWidth 1024
    float x2, y2;  // centre on Picture2
};

class PlotSunTest : public ::testing::TestWithParam<PlotCase> {};

// Each image must hold exactly the disc that Circle draws at the expected centre.
TEST_P(PlotSunTest, PutsTheDiscWhereThePanoramaHasThatDirection) {
    const PlotCase& c = GetParam();
    Panorama p;
    p.ImgWidth = 1024;
    ASSERT_TRUE(p.ClearImages());
    p.PlotSun(c.point);

    Panorama expected;
    expected.ImgWidth = 1024;
    ASSERT_TRUE(expected.ClearImages());
    expected.Picture1.Circle(c.x1, c.y1, 1, kWhite);
    expected.Picture2.Circle(c.x2, c.y2, 3, kWhite);
    EXPECT_TRUE(SamePixels(p.Picture1, expected.Picture1));
    EXPECT_TRUE(SamePixels(p.Picture2, expected.Picture2));
}

// Azimuth runs from 0 at the left edge to a full turn at the right, and altitude from a quarter
// turn at the top to minus that at the bottom. For {Pi, Pi / 4} on Picture1, x is 1024 / 2 = 512
// and y is 256 - 512 / 4 = 128.
const PlotCase kPlots[] = {
    {"SouthAt45Degrees", {Pi, Pi / 4}, 512, 128, 300, 75},
    {"NorthOnTheLeftEdge", {0, 0.5}, 0, 256 - 81.48733086f, 0, 150 - 47.74648293f},
    {"EastAtAQuarter", {Pi / 2, 0}, 256, 256, 150, 150},
    {"WestAtThreeQuarters", {3 * Pi / 2, -Pi / 4}, 768, 384, 450, 225},
    {"ZenithOnTheTopEdge", {Pi, Pi / 2}, 512, 0, 300, 0},
    {"NadirOnTheBottomEdge", {Pi, -Pi / 2}, 512, 512, 300, 300},
};
INSTANTIATE_TEST_SUITE_P(Table, PlotSunTest, ::testing::ValuesIn(kPlots),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlotSun, DiscsAtTheEdgesAreCutOffNotWrapped) {
    Panorama p;
    p.ImgWidth = 1024;
    ASSERT_TRUE(p.ClearImages());
    p.PlotSun({0, 0.3});
    // Just short of a full turn, so the centre falls at the right edge instead of at x = 0.
    p.PlotSun({2 * Pi - 1e-9, -0.3});
    // The first disc is above the horizon at the left edge, the second below it at the right
    // edge: no white pixel may show up on the other side.
    for (const platform::Surface* s : {&p.Picture1, &p.Picture2}) {
        EXPECT_EQ(BoxOf(*s, kWhite).left(), 0);
        EXPECT_EQ(BoxOf(*s, kWhite).right(), s->width() - 1);
        for (int y = 0; y < s->height(); ++y) {
            for (int x = 0; x < s->width(); ++x) {
                if (s->pixel(x, y) == kWhite) {
                    // White must be in the left half exactly when it is in the upper half. Both
                    // discs lie many pixels from the horizon, so neither reaches across it.
                    ASSERT_EQ(x < s->width() / 2, y < s->height() / 2) << x << "," << y;
                }
            }
        }
    }
}

struct RadiusCase {
    int ImgWidth;
    int radius;
};

class PlotSunRadiusTest : public ::testing::TestWithParam<RadiusCase> {};

// The sun's true radius, a quarter of a degree, rounded down, plus one pixel.
TEST_P(PlotSunRadiusTest, GrowsWithTheWidthOfTheFullSizeImage) {
    const RadiusCase& c = GetParam();
    Panorama p;
    p.ImgWidth = static_cast<std::int16_t>(c.ImgWidth);
    ASSERT_TRUE(p.ClearImages());
    p.PlotSun({Pi, 0.5});  // a whole-numbered x for even widths
    EXPECT_EQ(BoxOf(p.Picture1, kWhite).width(), 2 * c.radius + 1);
    // Picture2 keeps radius 3 at each width, and 2 * 3 + 1 is 7.
    EXPECT_EQ(BoxOf(p.Picture2, kWhite).width(), 7);
}

// A quarter of a degree is width / 1440 pixels, so the pairs straddle its multiples: 1438 gives 0
// + 1, 1440 gives 1 + 1, and 6000 gives 4 + 1.
INSTANTIATE_TEST_SUITE_P(Widths, PlotSunRadiusTest,
                         ::testing::Values(RadiusCase{600, 1}, RadiusCase{1438, 1},
                                           RadiusCase{1440, 2}, RadiusCase{2878, 2},
                                           RadiusCase{2880, 3}, RadiusCase{4318, 3},
                                           RadiusCase{4320, 4}, RadiusCase{5758, 4},
                                           RadiusCase{5760, 5}, RadiusCase{6000, 5}),
                         [](const auto& info) { return std::to_string(info.param.ImgWidth); });

TEST(PlotSun, ReadsTheSizesAfreshAfterAClearingAtAnotherWidth) {
    Panorama p;
    p.ImgWidth = 1024;
    ASSERT_TRUE(p.ClearImages());
    p.PlotSun({Pi, Pi / 4});
    // Sizes remembered from the first clearing would put the new disc at (512, 128) with radius 1.
    p.ImgWidth = 2880;
    ASSERT_TRUE(p.ClearImages());
    p.PlotSun({Pi, Pi / 4});
    // (1440, 360) with radius 3 now; nothing is left of the first disc.
    EXPECT_EQ(BoxOf(p.Picture1, kWhite), QRect(QPoint(1437, 357), QPoint(1443, 363)));
    EXPECT_EQ(BoxOf(p.Picture2, kWhite), QRect(QPoint(297, 72), QPoint(303, 78)));
}

}  // namespace
}  // namespace tavrino::drawing
