/*
 * Turns checked draw values into radians and day numbers, and lists the moments a walk over them
 * visits.
 */
#include "drawing/sun_path.h"

#include "sky/angles.h"

namespace tavrino::drawing {

SunPath SunPathOf(const DrawValues& v) {
    const double R = sky::Rads;  // widened from single precision, as every position needs
    SunPath path;
    path.latitudeRad = v.latitude * R;
    path.longitudeRad = v.longitude * R;
    path.start = sky::DayNumber(v.year, v.month, v.day);
    path.end = path.start + v.duration / 24;
    path.step = v.interval / 24;
    return path;
}

std::vector<double> StepTimesOf(const SunPath& path) {
    std::vector<double> times;
    // The step must be above zero: with zero, a counter at or before end would never pass it.
    for (double counter = path.start; counter <= path.end; counter += path.step) {
        times.push_back(counter);
    }
    return times;
}

}  // namespace tavrino::drawing
