/*
 * Builds ChartPath values for the chart tests. One is fixed, with its two steps written out as
 * numbers, so a test can compare a drawn position with known figures. The other runs the drawing
 * code: the arguments become the texts of a DrawInputs, these are read into values, and a walk
 * along the sun's path fills the steps. Both hold the time of a step as seconds since 1970 in UTC.
 */
#pragma once

// Paths for the chart tests: the worked position, and paths computed from the sun itself.

#include <cmath>

#include <QDateTime>
#include <QString>

#include "chart/chart_data.h"
#include "drawing/sun_path.h"

namespace tavrino::chart::test {

inline qint64 UtcSeconds(int year, int month, int day, int hour) {
    return QDateTime(QDate(year, month, day), QTime(hour, 0), Qt::UTC).toSecsSinceEpoch();
}

// The worked position: 16.33 E, 48.25 N, 2005-07-20 10:00 UT, and the hour after it.
inline ChartPath WorkedPath() {
    ChartPath path;
    path.longitudeDeg = 16.33;
    path.latitudeDeg = 48.25;
    path.start = QStringLiteral("2005-07-20 10:00");
    path.intervalHours = 1;
    path.durationHours = 1;
    path.steps = {{UtcSeconds(2005, 7, 20, 10), 150.711462, 59.748454},
                  {UtcSeconds(2005, 7, 20, 11), 179.462405, 62.343345}};
    return path;
}

// A path as tavrino-path computes it, from the sun itself.
inline ChartPath ComputedPath(double latitude, int year, int month, int day, double interval,
                              double duration) {
    drawing::DrawInputs in;
    in.TextLocationL = QStringLiteral("16.33");
    in.TextLocationB = QString::number(latitude);
    // Month and day are padded to two digits: 2024, 6, 21 becomes 20240621 here and 2024-06-21
    // 00:00 in the path's start.
    in.TextDate = QStringLiteral("%1%2%3")
                      .arg(year)
                      .arg(month, 2, 10, QLatin1Char('0'))
                      .arg(day, 2, 10, QLatin1Char('0'));
    in.TextTime = QStringLiteral("0000");
    in.TextInterval = QString::number(interval);
    in.TextDuration = QString::number(duration);
    const drawing::DrawValues v = drawing::ReadDrawInputs(in);
    ChartPath path;
    path.longitudeDeg = v.longitude;
    path.latitudeDeg = latitude;
    path.start = QStringLiteral("%1-%2-%3 00:00")
                     .arg(year)
                     .arg(month, 2, 10, QLatin1Char('0'))
                     .arg(day, 2, 10, QLatin1Char('0'));
    path.intervalHours = interval;
    path.durationHours = duration;
    drawing::WalkSunPath(drawing::SunPathOf(v), [&](double d, const sky::SkyPoint& p) {
        // d counts days from noon UTC on 1 January 2000: d = 0 gives 43200 + 946684800 = 946728000
        // seconds. The angles arrive in radians and are kept in degrees.
        path.steps.push_back({std::llround(d * 86400 + 43200) + 946684800,
                              p.Azimuth * 180 / 3.14159265358979323846,
                              p.Altitude * 180 / 3.14159265358979323846});
        return true;
    });
    return path;
}

}  // namespace tavrino::chart::test
