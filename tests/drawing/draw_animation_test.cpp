// The animated drawing: its wait after each disc, and the commands that run inside that wait.

#include <algorithm>
#include <chrono>
#include <cmath>
#include <vector>

#include <gtest/gtest.h>

#include "drawing/draw_graph.h"
#include "support/draw_fixture.h"

namespace tavrino::drawing {
namespace {

using namespace testing;

// The same inputs one interval longer than the duration: the first disc alone.
DrawInputs FirstPointOnly(DrawInputs in) {
    in.TextInterval = QStringLiteral("48");
    return in;
}

TEST_F(DrawTest, EachDiscIsFollowedByAWaitOfMoreThanHalfASecond) {
    animated_ = true;
    DrawInputs in = inputs();
    in.TextDuration = QStringLiteral("3");
    const DrawResult result = DrawGraph(in, panorama_, runtime_);
    ASSERT_EQ(result.outcome, DrawOutcome::Drawn);
    ASSERT_GE(result.points, 3);
    EXPECT_EQ(animQuestions_, result.points);
    EXPECT_EQ(eventsStartingWith(QStringLiteral("wait")).size(),
              static_cast<std::size_t>(result.points));
    EXPECT_GT(runtime_.clock, 0.5 * result.points);
    EXPECT_EQ(runtime_.events.back(), QStringLiteral("pointer:99")) << "after the last wait";
    EXPECT_TRUE(SamePixels(panorama_.Picture2, drawnAlone(in)->Picture2));
}

TEST_F(DrawTest, WithoutAnimationNothingWaits) {
    const DrawResult result = DrawGraph(inputs(), panorama_, runtime_);
    EXPECT_EQ(animQuestions_, result.points);
    EXPECT_TRUE(eventsStartingWith(QStringLiteral("wait")).empty());
    EXPECT_EQ(runtime_.clock, 0);
}

// Events that arrive one after another end each pumping early; the wait then asks for what is
// left of the half second, so that nothing spins, and stops as soon as more than that has passed.
class TrickleRuntime : public testing::FakeRuntime {
public:
    struct Pump {
        double clockBefore;
        std::chrono::milliseconds atMost;
    };
    std::vector<Pump> pumps;
    void pumpEvents(std::chrono::milliseconds atMost) override {
        pumps.push_back({clock, atMost});
        clock += std::min(0.2, std::chrono::duration<double>(atMost).count());
    }
};

TEST_F(DrawTest, AWaitCutShortByEventsWaitsOutTheRest) {
    TrickleRuntime trickle;
    animated_ = true;
    const DrawResult result = DrawGraph(FirstPointOnly(inputs()), panorama_, trickle);
    EXPECT_EQ(result.points, 1);
    ASSERT_GE(trickle.pumps.size(), 3u);
    EXPECT_EQ(trickle.pumps[0].atMost, std::chrono::milliseconds(501));
    for (const auto& pump : trickle.pumps) {
        const double leftMs = (0.5 - pump.clockBefore) * 1000;
        EXPECT_GE(pump.atMost.count(), std::max(1.0, std::floor(leftMs))) << pump.clockBefore;
    }
    EXPECT_LE(trickle.pumps.back().clockBefore, 0.5);
    EXPECT_GT(trickle.clock, 0.5);
}

TEST_F(DrawTest, ASecondDrawingInsideAWaitRunsToItsEndFirst) {
    animated_ = true;
    DrawInputs outer = inputs();
    outer.TextDuration = QStringLiteral("3");
    DrawInputs inner = inputs();
    inner.TextDate = QStringLiteral("20051221");
    inner.CheckAnim = [] { return false; };
    DrawResult innerResult;
    runtime_.duringWaits.push_back([&] {
        EXPECT_EQ(runtime_.pointer, platform::Pointer::Busy);
        innerResult = DrawGraph(inner, panorama_, runtime_);
    });

    const DrawResult outerResult = DrawGraph(outer, panorama_, runtime_);
    EXPECT_EQ(outerResult.outcome, DrawOutcome::Drawn);
    EXPECT_EQ(innerResult.outcome, DrawOutcome::Drawn);

    // The inner run saved the busy pointer and gave it back; the outer one restored the first.
    const std::vector<QString> pointers = {"pointer:busy", "pointer:busy", "pointer:busy",
                                           "pointer:99"};
    EXPECT_EQ(eventsStartingWith(QStringLiteral("pointer:")), pointers);
    EXPECT_EQ(runtime_.pointer, kStartPointer);

    // Both paths are on both images, as if drawn one after the other.
    Panorama expected;
    expected.ImgWidth = 1024;
    expected.ClearImages();
    testing::FakeRuntime quiet;
    DrawInputs plain = outer;
    plain.CheckAnim = nullptr;
    EXPECT_EQ(DrawGraph(plain, expected, quiet).points, outerResult.points);
    EXPECT_EQ(DrawGraph(inner, expected, quiet).points, innerResult.points);
    EXPECT_TRUE(SamePixels(panorama_.Picture1, expected.Picture1));
    EXPECT_TRUE(SamePixels(panorama_.Picture2, expected.Picture2));
}

TEST_F(DrawTest, AClearingAtAnotherWidthInsideAWaitTakesTheLaterDiscs) {
    animated_ = true;
    DrawInputs in = inputs();
    in.TextDuration = QStringLiteral("4");
    runtime_.duringWaits.push_back([&] {
        panorama_.ImgWidth = 2880;
        EXPECT_TRUE(panorama_.ClearImages());
    });
    const DrawResult result = DrawGraph(in, panorama_, runtime_);
    ASSERT_EQ(result.outcome, DrawOutcome::Drawn);
    EXPECT_EQ(panorama_.Picture1.width(), 2880);
    EXPECT_EQ(panorama_.Picture1.height(), 1440);

    // Every disc but the first, at the new size with the new radius: the whole path at 2880
    // without the pixels of its first disc (hourly discs lie far apart).
    const auto whole = drawnAlone(in, 2880);
    const auto first = drawnAlone(FirstPointOnly(in), 2880);
    for (auto picture : {&Panorama::Picture1, &Panorama::Picture2}) {
        const platform::Surface& got = panorama_.*picture;
        for (int y = 0; y < got.height(); ++y) {
            for (int x = 0; x < got.width(); ++x) {
                const bool expected = (*whole.*picture).pixel(x, y) == kWhite &&
                                      (*first.*picture).pixel(x, y) != kWhite;
                ASSERT_EQ(got.pixel(x, y) == kWhite, expected) << x << "," << y;
            }
        }
    }
}

TEST_F(DrawTest, UntickingAnimatedInsideAWaitStopsTheLaterWaits) {
    animated_ = true;
    runtime_.duringWaits.push_back([&] { animated_ = false; });
    const DrawResult result = DrawGraph(inputs(), panorama_, runtime_);
    EXPECT_EQ(result.outcome, DrawOutcome::Drawn);
    EXPECT_EQ(result.points, 24);
    EXPECT_EQ(animQuestions_, 24);
    EXPECT_EQ(eventsStartingWith(QStringLiteral("wait")).size(), 1u);
    EXPECT_TRUE(SamePixels(panorama_.Picture2, drawnAlone(inputs())->Picture2));
}

TEST_F(DrawTest, TheProgramEndingInsideAWaitStopsTheDrawingAtOnce) {
    animated_ = true;
    runtime_.duringWaits.push_back([&] { runtime_.end(); });
    const DrawResult result = DrawGraph(inputs(), panorama_, runtime_);
    EXPECT_EQ(result.outcome, DrawOutcome::Stopped);
    EXPECT_EQ(result.points, 1);
    EXPECT_EQ(animQuestions_, 1);
    EXPECT_EQ(eventsStartingWith(QStringLiteral("wait")).size(), 1u);
    EXPECT_TRUE(SamePixels(panorama_.Picture1, drawnAlone(FirstPointOnly(inputs()))->Picture1));
    EXPECT_EQ(runtime_.pointer, kStartPointer);
}

TEST_F(DrawTest, EndingInsideANestedDrawingStopsBoth) {
    animated_ = true;
    DrawResult innerResult;
    runtime_.duringWaits.push_back([&] {
        DrawInputs inner = inputs();
        inner.TextDate = QStringLiteral("20051221");
        innerResult = DrawGraph(inner, panorama_, runtime_);
    });
    runtime_.duringWaits.push_back([&] { runtime_.end(); });  // the inner run's first wait
    const DrawResult outerResult = DrawGraph(inputs(), panorama_, runtime_);
    EXPECT_EQ(innerResult.outcome, DrawOutcome::Stopped);
    EXPECT_EQ(innerResult.points, 1);
    EXPECT_EQ(outerResult.outcome, DrawOutcome::Stopped);
    EXPECT_EQ(outerResult.points, 1);
    EXPECT_EQ(eventsStartingWith(QStringLiteral("wait")).size(), 2u);
    EXPECT_EQ(runtime_.pointer, kStartPointer);
}

}  // namespace
}  // namespace tavrino::drawing
