// A picture placed on the sky, traced by its alpha: exact to the pixel, a step of 0.25 degrees or
// a point a column, a strip's uncovered rows, and the azimuths of a picture turned by its heading.

#include "site/surround.h"

#include <functional>

#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

namespace tavrino::site {
namespace {

// A full sphere of width x width/2 pixels, sky transparent, ground opaque below rows[x].
Surround Sphere(int width, const std::function<int(int)>& groundFrom) {
    Surround s;
    s.image = QImage(width, width / 2, QImage::Format_ARGB32);
    s.image.fill(Qt::transparent);
    for (int x = 0; x < width; ++x) {
        for (int y = groundFrom(x); y < width / 2; ++y) {
            s.image.setPixel(x, y, qRgba(40, 90, 30, 255));
        }
    }
    s.degreesPerColumn = 360.0 / width;
    s.degreesPerRow = 180.0 / (width / 2);
    return s;
}

TEST(TraceByAlpha, FollowsTheGroundToThePixel) {
    // 1440 columns: a quarter degree each, a point per column. A wall from 90 to 135 degrees up
    // to 30 degrees, a 10-degree horizon elsewhere; half-transparent pixels count as sky below
    // half and as ground from half on.
    Surround s = Sphere(1440, [](int x) { return x >= 360 && x < 540 ? 240 : 320; });
    s.image.setPixel(100, 319, qRgba(0, 0, 0, 127));
    s.image.setPixel(101, 319, qRgba(0, 0, 0, 128));
    const sky::HorizonProfile p = TraceByAlpha(s);
    ASSERT_EQ(p.points().size(), 1440u);
    EXPECT_DOUBLE_EQ(p.elevationAt(100 * 0.25 + 0.125), 10);
    EXPECT_DOUBLE_EQ(p.elevationAt(101 * 0.25 + 0.125), 10.25);
    EXPECT_DOUBLE_EQ(p.elevationAt(400 * 0.25 + 0.125), 30);
    EXPECT_DOUBLE_EQ(p.elevationAt(200), 10);
}

TEST(TraceByAlpha, AFinePictureGivesAPointEveryQuarterDegreeTheHighestOfItsColumns) {
    // 5760 columns, four to a quarter degree: one tall column among four lifts its point.
    Surround s = Sphere(5760, [](int x) { return x == 2001 ? 1000 : 1400; });
    const sky::HorizonProfile p = TraceByAlpha(s);
    ASSERT_EQ(p.points().size(), 1440u);
    EXPECT_NEAR(p.elevationAt(500 * 0.25 + 0.125), 90 - 1000 / 16.0, 1e-9);
    EXPECT_NEAR(p.elevationAt(501 * 0.25 + 0.125), 90 - 1400 / 16.0, 1e-9);
}

TEST(TraceByAlpha, AStripTurnedByItsHeadingCoversWhatItShows) {
    // A strip from +30 to -30 degrees, its left edge at azimuth 200: an empty column lies at the
    // strip's lowest altitude, a full one at its top.
    Surround s;
    s.image = QImage(720, 120, QImage::Format_ARGB32);
    s.image.fill(Qt::transparent);
    {
        QPainter painter(&s.image);
        painter.fillRect(0, 0, 10, 120, Qt::black);  // 200 to 205 degrees: ground up to the top
    }
    s.leftAzimuthDeg = 200;
    s.degreesPerColumn = 0.5;
    s.topAltitudeDeg = 30;
    s.degreesPerRow = 0.5;
    const sky::HorizonProfile p = TraceByAlpha(s);
    EXPECT_DOUBLE_EQ(p.elevationAt(202), 30);
    EXPECT_DOUBLE_EQ(p.elevationAt(300), -30);
    EXPECT_DOUBLE_EQ(p.elevationAt(20), -30);  // 200 + 180: across north
    EXPECT_DOUBLE_EQ(AzimuthAt(s, 0), 200);
    EXPECT_DOUBLE_EQ(AltitudeAt(s, 120), -30);
}

}  // namespace
}  // namespace tavrino::site
