#pragma once

// The record of one drawn path: where and when it was drawn and every step's moment and
// position. The Draw command tells its listeners about each path and disc in these terms, so
// that what is shown or written beside the images (hour labels, the time of a disc under the
// pointer, a chart) can be made from the paths themselves, never from the pixels.

#include <vector>

#include <QDate>
#include <QDateTime>

#include "drawing/draw_checks.h"
#include "sky/calendar.h"
#include "sky/sun.h"

namespace tavrino::drawing {

// One disc: its day number (as DayNumber counts them) and the sun's position there.
struct DrawnStep {
    double dayNumber = 0;
    sky::SkyPoint position;
};

// Where and when a path was drawn: the inputs of its Draw command, once they were checked.
struct PathHeader {
    int id = 0;             // tells two drawings of the same inputs apart
    QDate date;             // the date typed, UT
    double midnight = 0;    // the day number of that date's 00:00 UT
    double startHours = 0;  // the start time typed, hours after that midnight (2400 is 24)
    double longitude = 0;   // degrees, east positive
    double latitude = 0;    // degrees, north positive
    double intervalHours = 0;
    double durationHours = 0;
    // Which instant the steps' day numbers stand for: the days elapsed on the program's own sun
    // (the window's), the date typed on the precise sun (tavrino-path --precise).
    sky::DayCount days = sky::DayCount::Elapsed;
};

// The header of a path of those checked values (its id left at 0).
PathHeader PathHeaderOf(const DrawValues& values, sky::DayCount days = sky::DayCount::Elapsed);

struct DrawnPath {
    PathHeader header;
    std::vector<DrawnStep> steps;

    // The instant the sun was computed for at a step, in UT, to the nearest second
    // (sky::StepMoment's instant in the header's count): the time the command line writes for
    // the same step. On the program's own sun, outside 1900-03-01..2100-02-28, its date is a day
    // or two from the date typed.
    QDateTime timeOf(const DrawnStep& step) const;
};

// Told of every path the Draw command draws: its header once the checks have passed, then each
// step right after its disc is on the images. A drawing nested inside another's wait has its
// own header, so a listener can keep the two apart.
class DrawListener {
public:
    virtual ~DrawListener() = default;
    virtual void pathBegun(const PathHeader& header) = 0;
    virtual void stepDrawn(const PathHeader& header, const DrawnStep& step) = 0;
};

}  // namespace tavrino::drawing
