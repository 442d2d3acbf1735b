#include "window/panorama_readout.h"

#include <string>

#include <gtest/gtest.h>

#include "sky/angles.h"

namespace tavrino::window {
namespace {

using drawing::DrawnPath;
using drawing::DrawnStep;

struct PointCase {
    const char* name;
    QPointF point;
    const char* text;
};

class PositionTextTest : public ::testing::TestWithParam<PointCase> {};

// 600 pixels make 360 degrees across and up: 0.6 degrees a pixel, the horizon at y = 150.
TEST_P(PositionTextTest, ReadsTheSkyUnderThePoint) {
    const PointCase& c = GetParam();
    EXPECT_EQ(PositionText(SkyPositionAt(c.point)), QString::fromUtf8(c.text));
}

const PointCase kPoints[] = {
    {"SouthEastAboveTheHorizon", {225, 111}, "Azimuth 135.0° (SE), altitude 23.4°"},
    {"AFractionOfAPixel", {225 + 1.0 / 3, 111}, "Azimuth 135.2° (SE), altitude 23.4°"},
    {"TopLeftCornerIsNorthAtTheZenith", {0, 0}, "Azimuth 0.0° (N), altitude 90.0°"},
    {"SouthOnTheHorizon", {300, 150}, "Azimuth 180.0° (S), altitude 0.0°"},
    {"JustBelowTheHorizonIsNotMinusZero", {300, 150.05}, "Azimuth 180.0° (S), altitude 0.0°"},
    {"WestBelowTheHorizon", {450, 200}, "Azimuth 270.0° (W), altitude -30.0°"},
    {"LastColumnRoundsToNorthNotTo360", {599.95, 300}, "Azimuth 0.0° (N), altitude -90.0°"},
    {"LastWholePixel", {599, 299}, "Azimuth 359.4° (N), altitude -89.4°"},
};
INSTANTIATE_TEST_SUITE_P(Points, PositionTextTest, ::testing::ValuesIn(kPoints),
                         [](const auto& info) { return std::string(info.param.name); });

// Points off the image: the azimuth is rounded to its tenth before it is brought into a turn, so
// half a tenth west of north reads 359.9 while a whole turn, or a tenth rounded up to the next
// turn, reads 0.0 (never -0.0 or 360.0).
TEST(PositionText, RoundsTheAzimuthBeforeItWraps) {
    const struct {
        double azimuth;
        const char* text;
    } cases[] = {
        {-0.05, "Azimuth 359.9° (N), altitude 0.0°"},  {-0.04, "Azimuth 0.0° (N), altitude 0.0°"},
        {-360, "Azimuth 0.0° (N), altitude 0.0°"},     {719.95, "Azimuth 0.0° (N), altitude 0.0°"},
        {-90.04, "Azimuth 270.0° (W), altitude 0.0°"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(PositionText({c.azimuth, 0}), QString::fromUtf8(c.text)) << c.azimuth;
    }
}

TEST(CompassPoint, SixteenPointsEachCentredOnItsDirection) {
    const struct {
        double azimuth;
        const char* point;
    } cases[] = {
        {0, "N"},       {11.24, "N"},   {11.25, "NNE"}, {22.5, "NNE"},   {45, "NE"},
        {67.5, "ENE"},  {90, "E"},      {112.5, "ESE"}, {135, "SE"},     {157.5, "SSE"},
        {180, "S"},     {202.5, "SSW"}, {225, "SW"},    {247.5, "WSW"},  {270, "W"},
        {292.5, "WNW"}, {315, "NW"},    {337.5, "NNW"}, {348.74, "NNW"}, {348.75, "N"},
        {359.9, "N"},   {360, "N"},     {-90, "W"},     {720 + 90, "E"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CompassPoint(c.azimuth), QString::fromLatin1(c.point)) << c.azimuth;
    }
}

// Two paths by hand: discs whose centres on Picture2 are known.
class NearestDiscTest : public ::testing::Test {
protected:
    NearestDiscTest() {
        DrawnPath first;
        first.header.id = 1;
        first.header.date = QDate(2024, 6, 21);
        first.header.midnight = 8937.5;  // 2024-06-21 00:00 UT, days from 2000-01-01 12:00
        // Centres (300, 75) and (450, 150) at 08:00 and 09:00 UT.
        first.steps.push_back({first.header.midnight + 8.0 / 24, {sky::Pi, sky::Pi / 4}});
        first.steps.push_back({first.header.midnight + 9.0 / 24, {1.5 * sky::Pi, 0}});
        DrawnPath second = first;
        second.header.id = 2;
        second.header.date = QDate(2024, 12, 21);
        second.header.midnight = 9120.5;
        // Centre (303, 75) at 14:30 UT: three pixels right of the first disc.
        second.steps = {{second.header.midnight + 14.5 / 24, {sky::Pi * 303 / 300, sky::Pi / 4}}};
        paths_ = {first, second};
    }
    std::vector<DrawnPath> paths_;
};

TEST_F(NearestDiscTest, ReadsTheTimeOfTheNearestDiscWithinReach) {
    const struct {
        const char* name;
        QPointF point;
        const char* time;  // empty: no disc within reach
    } cases[] = {
        {"OnTheCentre", {300, 75}, "2024-06-21 08:00 UT"},
        {"NearerTheOtherPath", {302, 75}, "2024-12-21 14:30 UT"},
        {"SixPixelsAway", {450, 156}, "2024-06-21 09:00 UT"},
        {"BeyondReach", {450, 156.5}, ""},
        {"FarFromAny", {10, 10}, ""},
    };
    for (const auto& c : cases) {
        const auto disc = NearestDisc(paths_, c.point);
        EXPECT_EQ(disc ? DiscTimeText(*disc) : QString(), QString::fromLatin1(c.time)) << c.name;
    }
}

// Of two discs equally near the pointer, the one drawn last lies on top and is the one read.
TEST_F(NearestDiscTest, OfTwoEquallyNearTheLaterDrawnIsRead) {
    const auto disc = NearestDisc(paths_, {301.5, 75});
    ASSERT_TRUE(disc);
    EXPECT_EQ(disc->path->header.id, 2);
}

TEST_F(NearestDiscTest, ReadoutHasTheTimeOnASecondLine) {
    EXPECT_EQ(ReadoutAt(paths_, {450, 152}),
              QString::fromUtf8("Azimuth 270.0° (W), altitude -1.2°\n2024-06-21 09:00 UT"));
    EXPECT_EQ(ReadoutAt(paths_, {100, 150}),
              QString::fromUtf8("Azimuth 60.0° (ENE), altitude 0.0°"));
    EXPECT_EQ(ReadoutAt({}, {450, 150}), QString::fromUtf8("Azimuth 270.0° (W), altitude 0.0°"));
}

// With a skyline, a last line tells whether the disc under the pointer is in view by the sun's
// rule (its upper limb above the skyline, refraction included), or without a disc whether the
// point itself lies above the skyline.
TEST_F(NearestDiscTest, WithASkylineTheLastLineTellsWhetherItIsInView) {
    // A wall 30 degrees high from east to south, level elsewhere.
    const sky::HorizonProfile wall({{0, 0}, {90, 0}, {90, 30}, {180, 30}, {180, 0}});
    const sky::HorizonProfile high(50);
    const struct {
        const char* name;
        const sky::HorizonProfile& profile;
        QPointF point;
        const char* lastLine;
    } cases[] = {
        {"PointBehindTheWall", wall, {225, 111}, "behind the horizon profile"},
        {"PointAboveTheWall", wall, {225, 90}, "in view"},
        {"PointAboveTheLevelPart", wall, {500, 140}, "in view"},
        {"PointJustBelowTheLevelPart", wall, {500, 151}, "behind the horizon profile"},
        // The disc on the horizon shows its upper limb over a level skyline, though the point
        // under the pointer, a pixel below its centre, lies below it.
        {"DiscOnTheLevelHorizon", wall, {450, 152}, "sun in view"},
        {"DiscOnTheWallsEdgeIsAboveIt", wall, {300, 75}, "sun in view"},
        {"DiscBehindAHighSkyline", high, {300, 75}, "sun behind the horizon profile"},
        {"PointBehindAHighSkyline", high, {10, 100}, "behind the horizon profile"},
        {"PointNearTheZenithOverAHighSkyline", high, {10, 10}, "in view"},
    };
    for (const auto& c : cases) {
        const QStringList lines = ReadoutAt(paths_, c.point, std::nullopt, &c.profile).split(u'\n');
        EXPECT_EQ(lines.back(), QString::fromLatin1(c.lastLine)) << c.name;
        EXPECT_EQ(lines.size(), QString::fromLatin1(c.lastLine).startsWith(u's') ? 3 : 2) << c.name;
    }
    // Without one, nothing is added.
    EXPECT_EQ(ReadoutAt(paths_, {225, 111}, std::nullopt, nullptr),
              QString::fromUtf8("Azimuth 135.0° (SE), altitude 23.4°"));
}

}  // namespace
}  // namespace tavrino::window
