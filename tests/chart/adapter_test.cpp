// The one adapter from drawn paths to the chart's paths, for the window and tavrino-path alike.

#include <cmath>

#include <gtest/gtest.h>

#include "chart/chart_adapter.h"
#include "drawing/sun_path.h"

namespace tavrino::chart {
namespace {

drawing::DrawnPath Walked(const char* date, const char* time, const char* interval,
                          const char* duration, sky::DayCount days) {
    drawing::DrawInputs in;
    in.TextLocationL = QStringLiteral("16.33");
    in.TextLocationB = QStringLiteral("48.25");
    in.TextDate = QString::fromLatin1(date);
    in.TextTime = QString::fromLatin1(time);
    in.TextInterval = QString::fromLatin1(interval);
    in.TextDuration = QString::fromLatin1(duration);
    const drawing::DrawValues v = drawing::ReadDrawInputs(in);
    drawing::DrawnPath drawn{drawing::PathHeaderOf(v, days), {}};
    drawing::WalkSunPath(drawing::SunPathOf(v), [&](double d, const sky::SkyPoint& p) {
        drawn.steps.push_back({d, p});
        return true;
    });
    return drawn;
}

qint64 UnixSeconds(int year, int month, int day, int hour) {
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC).toSecsSinceEpoch();
}

// The worked position: 2005-07-20 10:00 UT at 16.33 E, 48.25 N, azimuth 150.711462 and altitude
// 59.748454 degrees (the program's own sun, single-precision degrees: within a millionth).
TEST(ChartAdapterTest, WorkedPathInDegreesAndSeconds) {
    const ChartPath path =
        ChartPathOf(Walked("20050720", "1000", "1", "1", sky::DayCount::Elapsed));
    EXPECT_EQ(path.start, QStringLiteral("2005-07-20 10:00"));
    EXPECT_EQ(path.longitudeDeg, 16.33);
    EXPECT_EQ(path.latitudeDeg, 48.25);
    EXPECT_EQ(path.intervalHours, 1);
    EXPECT_EQ(path.durationHours, 1);
    ASSERT_EQ(path.steps.size(), 2u);
    EXPECT_EQ(path.steps[0].utSeconds, UnixSeconds(2005, 7, 20, 10));
    EXPECT_EQ(path.steps[1].utSeconds, UnixSeconds(2005, 7, 20, 11));
    EXPECT_NEAR(path.steps[0].azimuthDeg, 150.711462, 1e-5);
    EXPECT_NEAR(path.steps[0].altitudeDeg, 59.748454, 1e-5);
}

// Beyond 2100-02-28 the program's own sun stands for the instant a day after the date typed;
// the precise sun for the date typed. Each path's instants follow its own count.
TEST(ChartAdapterTest, InstantsFollowThePathsCount) {
    const ChartPath own = ChartPathOf(Walked("21000328", "0000", "1", "1", sky::DayCount::Elapsed));
    const ChartPath precise =
        ChartPathOf(Walked("21000328", "0000", "1", "1", sky::DayCount::Typed));
    EXPECT_EQ(own.start, QStringLiteral("2100-03-29 00:00"));
    EXPECT_EQ(precise.start, QStringLiteral("2100-03-28 00:00"));
    EXPECT_EQ(own.steps[0].utSeconds - precise.steps[0].utSeconds, 86400);
}

TEST(ChartAdapterTest, PathWithoutStepsHasNoStart) {
    const std::vector<ChartPath> paths = ChartPathsOf({drawing::DrawnPath{}});
    ASSERT_EQ(paths.size(), 1u);
    EXPECT_TRUE(paths[0].start.isEmpty());
    EXPECT_TRUE(paths[0].steps.empty());
}

}  // namespace
}  // namespace tavrino::chart
