#include "window/drawn_paths.h"

#include <gtest/gtest.h>

#include "sky/angles.h"
#include "support/draw_fixture.h"

namespace tavrino::drawing {
namespace {

using namespace testing;
using window::DrawnPaths;

class DrawnPathsTest : public DrawTest {
protected:
    DrawnPaths drawn_{panorama_};

    // The times of the path of those inputs drawn on its own, without animation.
    static std::vector<QString> timesAlone(DrawInputs in) {
        Panorama p;
        p.ImgWidth = 1024;
        p.ClearImages();
        DrawnPaths list(p);
        in.CheckAnim = nullptr;
        tavrino::testing::FakeRuntime quiet;
        DrawGraph(in, p, quiet, &list);
        return timesOf(list.paths().at(0));
    }

    static std::vector<QString> timesOf(const DrawnPath& path) {
        std::vector<QString> out;
        for (const DrawnStep& step : path.steps) {
            out.push_back(path.timeOf(step).toString(Qt::ISODate));
        }
        return out;
    }
};

TEST_F(DrawnPathsTest, RecordsThePlaceTheDateAndEveryDiscWithItsMoment) {
    DrawInputs in = inputs();
    in.TextDuration = QStringLiteral("16");  // 10:00 to 02:00 the next day
    const DrawResult result = DrawGraph(in, panorama_, runtime_, &drawn_);
    ASSERT_EQ(drawn_.paths().size(), 1u);
    const DrawnPath& path = drawn_.paths()[0];
    EXPECT_EQ(path.header.date, QDate(2005, 7, 20));
    EXPECT_EQ(path.header.longitude, 16.33);
    EXPECT_EQ(path.header.latitude, 48.25);
    EXPECT_NEAR(path.header.startHours, 10, 1e-9);
    EXPECT_EQ(path.header.intervalHours, 1);
    EXPECT_EQ(path.header.durationHours, 16);
    ASSERT_EQ(static_cast<int>(path.steps.size()), result.points);
    ASSERT_GE(path.steps.size(), 16u);
    EXPECT_EQ(timesOf(path)[0], QStringLiteral("2005-07-20T10:00:00Z"));
    EXPECT_EQ(timesOf(path)[13], QStringLiteral("2005-07-20T23:00:00Z"));
    EXPECT_EQ(timesOf(path)[14], QStringLiteral("2005-07-21T00:00:00Z"));
    EXPECT_EQ(timesOf(path)[15], QStringLiteral("2005-07-21T01:00:00Z"));

    // Each position is the one the disc was drawn for.
    const double R = sky::Rads;
    for (const DrawnStep& step : path.steps) {
        const sky::SkyPoint expected = sky::SunAzAlt(step.dayNumber, 48.25 * R, 16.33 * R);
        EXPECT_EQ(step.position.Azimuth, expected.Azimuth);
        EXPECT_EQ(step.position.Altitude, expected.Altitude);
    }
    // The worked position: 10:00 UT at Vienna, azimuth 150.7 degrees, altitude 59.7 degrees.
    EXPECT_NEAR(path.steps[0].position.Azimuth / sky::Pi * 180, 150.71, 0.05);
    EXPECT_NEAR(path.steps[0].position.Altitude / sky::Pi * 180, 59.75, 0.05);
}

// A running sum of tenths of an hour drifts below the minute; the times shown do not.
TEST_F(DrawnPathsTest, TimesAreWholeMinutesAfterManySteps) {
    DrawInputs in = inputs();
    in.TextTime = QStringLiteral("2400");  // the next day's midnight
    in.TextInterval = QStringLiteral("0.1");
    in.TextDuration = QStringLiteral("100");
    DrawGraph(in, panorama_, runtime_, &drawn_);
    const DrawnPath& path = drawn_.paths().at(0);
    ASSERT_GE(path.steps.size(), 1000u);
    EXPECT_EQ(timesOf(path)[0], QStringLiteral("2005-07-21T00:00:00Z"));
    EXPECT_EQ(timesOf(path)[1], QStringLiteral("2005-07-21T00:06:00Z"));
    EXPECT_EQ(timesOf(path)[1000], QStringLiteral("2005-07-25T04:00:00Z"));
}

TEST_F(DrawnPathsTest, RejectedInputsRecordNothing) {
    DrawInputs in = inputs();
    in.TextDate = QStringLiteral("20051332");
    DrawGraph(in, panorama_, runtime_, &drawn_);
    EXPECT_TRUE(drawn_.paths().empty());
}

TEST_F(DrawnPathsTest, AClearingEmptiesTheListWithTheImages) {
    DrawGraph(inputs(), panorama_, runtime_, &drawn_);
    DrawGraph(inputs(), panorama_, runtime_, &drawn_);
    ASSERT_EQ(drawn_.paths().size(), 2u);
    EXPECT_NE(drawn_.paths()[0].header.id, drawn_.paths()[1].header.id);
    panorama_.ClearImages();
    EXPECT_TRUE(drawn_.paths().empty());
    EXPECT_EQ(drawn_.stepCount(), 0);
}

// New during an animated drawing's wait: the images then hold only the discs drawn after it,
// and so does the list.
TEST_F(DrawnPathsTest, AClearingInsideAWaitKeepsTheLaterSteps) {
    animated_ = true;
    DrawInputs in = inputs();
    in.TextDuration = QStringLiteral("3");
    runtime_.duringWaits.push_back([] {});
    runtime_.duringWaits.push_back([this] { panorama_.ClearImages(); });
    DrawGraph(in, panorama_, runtime_, &drawn_);
    ASSERT_EQ(drawn_.paths().size(), 1u);
    EXPECT_EQ(drawn_.paths()[0].header.date, QDate(2005, 7, 20));
    // The clearing came in the wait after the second disc.
    std::vector<QString> later = timesAlone(in);
    ASSERT_GE(later.size(), 3u);
    later.erase(later.begin(), later.begin() + 2);
    EXPECT_EQ(timesOf(drawn_.paths()[0]), later);
    EXPECT_EQ(static_cast<std::size_t>(drawn_.stepCount()), later.size());
}

// A second drawing inside a wait gets a path of its own; the first goes on with its own.
TEST_F(DrawnPathsTest, ADrawingInsideAWaitKeepsItsStepsApart) {
    animated_ = true;
    DrawInputs outer = inputs();
    outer.TextDuration = QStringLiteral("2");
    DrawInputs inner = inputs();
    inner.TextDate = QStringLiteral("20051221");
    inner.TextDuration = QStringLiteral("1");
    inner.CheckAnim = [] { return false; };
    runtime_.duringWaits.push_back([&] { DrawGraph(inner, panorama_, runtime_, &drawn_); });
    DrawGraph(outer, panorama_, runtime_, &drawn_);
    ASSERT_EQ(drawn_.paths().size(), 2u);
    EXPECT_EQ(timesOf(drawn_.paths()[0]), timesAlone(outer));
    EXPECT_EQ(timesOf(drawn_.paths()[1]), timesAlone(inner));
    EXPECT_EQ(drawn_.paths()[1].header.date, QDate(2005, 12, 21));
}

TEST_F(DrawnPathsTest, ADrawingWithoutAListRecordsNothingAndDrawsTheSame) {
    DrawGraph(inputs(), panorama_, runtime_);
    EXPECT_TRUE(drawn_.paths().empty());
    const auto alone = drawnAlone(inputs());
    EXPECT_TRUE(SamePixels(panorama_.Picture2, alone->Picture2));
}

}  // namespace
}  // namespace tavrino::drawing
