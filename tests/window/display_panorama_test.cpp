#include "window/display_panorama.h"

#include <cmath>
#include <string>

#include <gtest/gtest.h>

#include "sky/angles.h"
#include "support/disc_shape.h"
#include "support/picture_checks.h"

namespace tavrino::drawing {
namespace {

using namespace testing;
using sky::Pi;
using window::DisplayPanorama;

// A panorama cleared at width 1024 with its display at that ratio.
struct Shown {
    explicit Shown(double ratio) {
        display.setRatio(ratio);
        panorama.ImgWidth = 1024;
        panorama.ClearImages();
    }
    Panorama panorama;
    DisplayPanorama display{panorama};
};

std::size_t WhiteOf(const platform::Surface& s) {
    return CountOf(s, kWhite);
}

TEST(DisplayPanorama, AtRatioOneIsPicture2Itself) {
    Shown shown(1);
    shown.panorama.PlotSun({Pi, Pi / 4});
    EXPECT_EQ(&shown.display.surface(), &shown.panorama.Picture2);
}

struct RatioCase {
    const char* name;
    double ratio;
    int width, height;
    int horizonRow;  // the row nearest 150 x ratio, a half to the lower one
};

class DisplayRatioTest : public ::testing::TestWithParam<RatioCase> {};

TEST_P(DisplayRatioTest, ClearsToTheScaledHorizonOneDevicePixelThin) {
    const RatioCase& c = GetParam();
    Shown shown(c.ratio);
    shown.panorama.PlotSun({Pi, Pi / 4});
    shown.panorama.ClearImages();
    const platform::Surface& s = shown.display.surface();
    EXPECT_EQ(s.width(), c.width);
    EXPECT_EQ(s.height(), c.height);
    EXPECT_TRUE(IsCleared(s, c.horizonRow));
}

TEST_P(DisplayRatioTest, DiscIsRoundAtTheScaledCentreAndCoversRatioSquaredAsMuch) {
    const RatioCase& c = GetParam();
    Shown shown(c.ratio);
    // Picture2 puts this centre at (300, 75) with radius 3.
    shown.panorama.PlotSun({Pi, Pi / 4});
    const platform::Surface& s = shown.display.surface();
    const double cx = 300 * c.ratio;
    const double cy = 75 * c.ratio;
    EXPECT_TRUE(tavrino::testing::IsRoundDisc(
        [&s](int x, int y) { return s.pixel(x, y) == kWhite; }, cx, cy, 3 * c.ratio));
    const QRect box = BoxOf(s, kWhite);
    EXPECT_NEAR((box.left() + box.right()) / 2.0, cx, 0.5);
    EXPECT_NEAR((box.top() + box.bottom()) / 2.0, cy, 0.5);

    // The disc's area grows with the square of the ratio. With the radius scaled and the rule's
    // half pixel not, a disc of radius 3 takes 37 pixels and one of radius 6 about 137 (3.7
    // times): "about" is 3.2 to 4.8 times at ratio 2.
    const double grown = static_cast<double>(WhiteOf(s)) / WhiteOf(shown.panorama.Picture2);
    const double square = c.ratio * c.ratio;
    EXPECT_GT(grown, 0.8 * square);
    EXPECT_LT(grown, 1.2 * square);
}

TEST_P(DisplayRatioTest, ChangesNeitherImage) {
    const RatioCase& c = GetParam();
    Shown shown(c.ratio);
    Panorama alone;
    alone.ImgWidth = 1024;
    alone.ClearImages();
    for (const sky::SkyPoint point : {sky::SkyPoint{0.01, 0.3}, sky::SkyPoint{Pi, -Pi / 2}}) {
        shown.panorama.PlotSun(point);
        alone.PlotSun(point);
    }
    EXPECT_TRUE(SamePixels(shown.panorama.Picture1, alone.Picture1));
    EXPECT_TRUE(SamePixels(shown.panorama.Picture2, alone.Picture2));
    EXPECT_EQ(shown.panorama.Picture2.colorTable(), alone.Picture2.colorTable());
}

// The window moves to a screen of another ratio: the display drawn afresh holds every disc since
// the last clearing, as if it had had that ratio all along, and none from before it.
TEST_P(DisplayRatioTest, ANewRatioRedrawsTheDiscsSinceTheLastClearing) {
    const RatioCase& c = GetParam();
    Shown moved(1);
    Shown always(c.ratio);
    moved.panorama.PlotSun({2.0, 0.5});
    moved.panorama.ClearImages();
    always.panorama.PlotSun({2.0, 0.5});
    always.panorama.ClearImages();
    for (const sky::SkyPoint point :
         {sky::SkyPoint{0.0, 0.0}, sky::SkyPoint{Pi, Pi / 4}, sky::SkyPoint{6.2, -1.5}}) {
        moved.panorama.PlotSun(point);
        always.panorama.PlotSun(point);
    }
    moved.display.setRatio(c.ratio);
    EXPECT_TRUE(SamePixels(moved.display.surface(), always.display.surface()));
    EXPECT_GT(WhiteOf(moved.display.surface()), 0u);
}

const RatioCase kRatios[] = {
    {"OneAndAHalf", 1.5, 900, 450, 225},
    {"Two", 2, 1200, 600, 300},
    {"OneAndAQuarter", 1.25, 750, 375, 187},  // the horizon at 187.5 takes the lower row
    {"Three", 3, 1800, 900, 450},
};
INSTANTIATE_TEST_SUITE_P(Ratios, DisplayRatioTest, ::testing::ValuesIn(kRatios),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(DisplayPanorama, BeforeTheFirstClearingShowsPicture2sFirstColour) {
    Panorama panorama;
    DisplayPanorama display(panorama);
    display.setRatio(2);
    EXPECT_EQ(CountOf(display.surface(), qRgb(224, 224, 224)), 1200u * 600u);
}

TEST(DisplayPanorama, RatiosOutsideTheRangeAreBroughtIntoIt) {
    Panorama panorama;
    DisplayPanorama display(panorama);
    const struct {
        double given;
        double taken;
    } cases[] = {{0.5, 1}, {-2, 1}, {std::nan(""), 1}, {100, DisplayPanorama::kMaxRatio}};
    for (const auto& c : cases) {
        display.setRatio(c.given);
        EXPECT_EQ(display.ratio(), c.taken) << c.given;
    }
}

}  // namespace
}  // namespace tavrino::drawing
