#pragma once

// The paths drawn since the last clearing, as data: where and when each was drawn and every
// step's moment and position. The window keeps them beside its images so that what is shown
// over the panorama (hour labels, the time of a disc under the pointer) can be painted and read
// from the paths themselves, never from the pixels.

#include <vector>

#include <QDate>
#include <QDateTime>

#include "drawing/draw_checks.h"
#include "drawing/panorama.h"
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

// The list, emptied with the images: it listens to the panorama for the clearings.
class DrawnPaths : public PanoramaListener {
public:
    // Listens to the panorama from now on, until destroyed; the panorama must outlive it.
    explicit DrawnPaths(Panorama& panorama);
    ~DrawnPaths() override;
    DrawnPaths(const DrawnPaths&) = delete;
    DrawnPaths& operator=(const DrawnPaths&) = delete;

    // A new path of those checked values; its steps follow through add.
    PathHeader begin(const DrawValues& values);
    // One step of the path of that header. A path cleared away while it was being drawn (New
    // during an animated drawing's wait) starts again with the steps drawn after the clearing,
    // just as the images show them; another path begun meanwhile keeps its own steps.
    void add(const PathHeader& header, double dayNumber, const sky::SkyPoint& position);

    const std::vector<DrawnPath>& paths() const { return paths_; }
    int stepCount() const;

    void imagesCleared() override { paths_.clear(); }
    void sunPlotted(const sky::SkyPoint&) override {}

private:
    Panorama& panorama_;
    std::vector<DrawnPath> paths_;
    int nextId_ = 1;
};

}  // namespace tavrino::drawing
