// Many discs at once, their rows shared between two threads, against the same discs drawn one
// by one in order: the same bytes, for every style of disc and wherever the rows are split.

#include <cmath>
#include <cstring>
#include <limits>
#include <random>
#include <vector>

#include <gtest/gtest.h>

#include "platform/surface.h"
#include "support/pixels.h"
#include "support/threads_variable.h"

namespace tavrino::platform {
namespace {

using testing::kBlack;
using testing::kGrey;
using testing::kWhite;
using testing::ThreadsVariable;

constexpr int kWidth = 700;
constexpr int kHeight = 350;

// A grey fill inside a white outline shows the order of two discs that overlap: a row drawn
// out of order would have grey where white belongs.
enum class Style { Sun, OwnFill, OutlineOnly };

void StyleOf(Surface& s, Style style) {
    s.setFillStyle(style == Style::OutlineOnly ? Fill::Transparent : Fill::Solid);
    s.setFillColor(style == Style::OwnFill ? kGrey : kWhite);
}

bool SameBytes(const Surface& a, const Surface& b) {
    return a.colorTable() == b.colorTable() &&
           std::memcmp(a.constBits(), b.constBits(),
                       static_cast<std::size_t>(a.bytesPerLine()) * kHeight) == 0;
}

struct Layout {
    const char* name;
    std::vector<DiscAt> centres;
};

// Centres over the whole surface and beyond its edges, with some that are no number; centres
// crowded into a band of rows, so that the split falls among them; a sun path's wave.
std::vector<Layout> Layouts() {
    std::mt19937 random(24);
    std::uniform_real_distribution<float> x(-20, kWidth + 20);
    std::uniform_real_distribution<float> y(-20, kHeight + 20);
    std::uniform_real_distribution<float> band(100, 110);
    Layout everywhere{"Everywhere", {}};
    Layout crowded{"CrowdedRows", {}};
    Layout wave{"SunPath", {}};
    for (int i = 0; i < 3000; ++i) {
        everywhere.centres.push_back({x(random), y(random)});
        crowded.centres.push_back({x(random), band(random)});
        const float t = static_cast<float>(i) / 3000;
        wave.centres.push_back({t * kWidth, kHeight / 2.0f - 100 * std::sin(t * 12 * 3.14159265f)});
    }
    const float nan = std::numeric_limits<float>::quiet_NaN();
    const float inf = std::numeric_limits<float>::infinity();
    everywhere.centres.insert(everywhere.centres.begin() + 5, {{nan, 10}, {10, nan}, {inf, -inf}});
    return {everywhere, crowded, wave};
}

TEST(SurfaceCircles, SameBytesAsOneCircleAtATimeWithOneThreadOrTwo) {
    for (const Layout& layout : Layouts()) {
        ASSERT_GE(layout.centres.size(), Surface::kMinDiscsToSplit);
        for (const Style style : {Style::Sun, Style::OwnFill, Style::OutlineOnly}) {
            for (const float r : {0.1f, 3.0f, 5.0f, 14.5f}) {
                Surface one(kWidth, kHeight, kBlack);
                StyleOf(one, style);
                for (const DiscAt& c : layout.centres) {
                    one.Circle(c.x, c.y, r, kWhite);
                }
                for (const char* threads : {"1", "2"}) {
                    const ThreadsVariable variable(threads);
                    Surface many(kWidth, kHeight, kBlack);
                    StyleOf(many, style);
                    many.Circles(layout.centres, r, kWhite);
                    EXPECT_TRUE(SameBytes(one, many))
                        << layout.name << ", style " << static_cast<int>(style) << ", r " << r
                        << ", " << threads << " thread(s)";
                }
            }
        }
    }
}

TEST(SurfaceCircles, NothingToDrawOrNowhereToDrawIt) {
    Surface s(kWidth, kHeight, kBlack);
    s.Circles({}, 5, kWhite);
    EXPECT_EQ(testing::CountOf(s, kWhite), 0u);
    Surface empty(0, 0, kBlack);
    empty.Circles(std::vector<DiscAt>(5000, DiscAt{1, 1}), 5, kWhite);
    EXPECT_TRUE(empty.isEmpty());
}

}  // namespace
}  // namespace tavrino::platform
