/*
 * Keeps a list of drawn paths in step with the panorama's images. The constructor registers the
 * list as a listener and the destructor removes it; a clearing empties it. begin opens a path and
 * returns its header, which the caller hands back to add with each step, so that steps are matched
 * by id.
 */
#include "drawing/drawn_paths.h"

#include "sky/calendar.h"

namespace tavrino::drawing {

QDateTime DrawnPath::timeOf(const DrawnStep& step) const {
    return QDateTime::fromSecsSinceEpoch(
        sky::InstantSeconds(step.dayNumber, header.days) + sky::kUnixSecondsAt2000, Qt::UTC);
}

DrawnPaths::DrawnPaths(Panorama& panorama) : panorama_(panorama) {
    panorama_.addListener(this);
}

DrawnPaths::~DrawnPaths() {
    panorama_.removeListener(this);
}

PathHeader PathHeaderOf(const DrawValues& v, sky::DayCount days) {
    PathHeader header;
    header.date =
        QDate(static_cast<int>(v.year), static_cast<int>(v.month), static_cast<int>(v.dayOfMonth));
    header.midnight = sky::DayNumber(v.year, v.month, v.dayOfMonth);
    // Day 20.25 less day 20 gives 6 start hours.
    header.startHours = (v.day - v.dayOfMonth) * 24;
    header.longitude = v.longitude;
    header.latitude = v.latitude;
    header.intervalHours = v.interval;
    header.durationHours = v.duration;
    header.days = days;
    return header;
}

PathHeader DrawnPaths::begin(const DrawValues& v) {
    PathHeader header = PathHeaderOf(v);
    // Clearing the list does not reset nextId_, so a header kept from before a clearing cannot
    // match a newer path.
    header.id = nextId_++;
    paths_.push_back({header, {}});
    return header;
}

void DrawnPaths::add(const PathHeader& header, double dayNumber, const sky::SkyPoint& position) {
    // The path being drawn is nearly always the last one.
    auto it = paths_.rbegin();
    while (it != paths_.rend() && it->header.id != header.id) {
        ++it;
    }
    DrawnPath* path = nullptr;
    if (it == paths_.rend()) {
        paths_.push_back({header, {}});
        // Taken after push_back, which may move the elements.
        path = &paths_.back();
    } else {
        path = &*it;
    }
    path->steps.push_back({dayNumber, position});
}

int DrawnPaths::stepCount() const {
    int count = 0;
    for (const DrawnPath& path : paths_) {
        count += static_cast<int>(path.steps.size());
    }
    return count;
}

}  // namespace tavrino::drawing
