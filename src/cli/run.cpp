/*
 * Works out what the outputs of one run share: each path's day, its sun as a callable, its steps
 * and its spans of direct sun. The constructor takes over the checked paths and fixes the bounds
 * of the days; the rest is made on request. points reads the sun from pathSun, which wraps
 * geometricSun, while the spans take geometricSun directly and so leave --refraction out. Spans
 * are kept after the first request, points only when the image and the chart both need them.
 */
#include "cli/run.h"

#include <memory>
#include <utility>

#include "cli/events_table.h"
#include "cli/print.h"
#include "precise/precise_sun.h"
#include "sky/refraction.h"

namespace tavrino::cli {
namespace {

// The day of a path, as the day-based outputs take it (PathDay); local, when given, finds the
// local calendar day in the --tz zone on the elapsed days.
PathDay DayOf(double utMidnight, LocalTimeWriter* local) {
    PathDay day;
    day.utMidnight = utMidnight;
    day.start = utMidnight;
    day.end = utMidnight + 1;
    if (local != nullptr) {
        day.start = LocalDayStart(day.start, *local);
        // Looked up from the next date's own midnight, not set to start + 1, so that a change of
        // clocks shows in the day's length.
        day.end = LocalDayStart(day.end, *local);
    }
    return day;
}

sky::EventSearch SearchOf(const CheckedPaths& checked) {
    sky::EventSearch search;
    search.dipDeg = checked.dipDeg;
    search.altitudesDeg = checked.altitudesDeg;
    search.azimuthsDeg = checked.azimuthsDeg;
    return search;
}

}  // namespace

// Members are initialised in the order the class declares them: checked_ comes before search_ and
// level_, which read it, and the parameter must not be read after the move.
Run::Run(const PathOptions& options, CheckedPaths checked)
    : options_(options),
      checked_(std::move(checked)),
      search_(SearchOf(checked_)),
      level_(sky::HorizonProfile::SunriseHorizon(checked_.dipDeg)),
      keepPoints_(options.image && options.chart),
      points_(checked_.paths.size()),
      directSun_(checked_.paths.size()),
      dayLength_(checked_.paths.size()) {
    // Points into this run's own checked_, so it holds only while the run stays where it was
    // built.
    search_.horizon = checked_.horizon ? &*checked_.horizon : nullptr;
    std::optional<LocalTimeWriter> local = localTime(sky::DayCount::Elapsed);
    paths_.reserve(checked_.paths.size());
    for (std::size_t i = 0; i < checked_.paths.size(); ++i) {
        const drawing::DrawValues& v = checked_.values[i];
        const double utMidnight = elapsedDays(sky::DayNumber(v.year, v.month, v.dayOfMonth));
        paths_.push_back({checked_.paths[i], v, DayOf(utMidnight, local ? &*local : nullptr)});
    }
}

sky::DayCount Run::dayCount() const {
    return options_.precise ? sky::DayCount::Typed : sky::DayCount::Elapsed;
}

// Only ERFA's sun reads a day number as a typed date, so only --precise converts; the program's
// own sun counts elapsed days already.
double Run::elapsedDays(double dayNumber) const {
    return options_.precise ? sky::GregorianDayNumber(dayNumber) : dayNumber;
}

sky::SunAtMoment Run::geometricSun(std::size_t i, sky::DayCount days) const {
    const RunPath& p = paths_[i];
    if (options_.precise) {
        // An exact pi / 180 for the place, not the program's single-precision factor.
        auto sun = std::make_shared<precise::PreciseSun>(p.values.latitude, p.values.longitude);
        // PreciseSun::At takes elapsed days: such moments pass straight through, typed day numbers
        // are converted first. Copies of either callable share one PreciseSun and its cache, so a
        // second thread needs its own call of geometricSun, not a copy.
        if (days == sky::DayCount::Elapsed) {
            return [sun](double d) { return sun->At(d); };
        }
        return [sun](double d) { return sun->At(sky::GregorianDayNumber(d)); };
    }
    // The lambda copies the SunPath behind this reference, so the callable does not depend on
    // paths_.
    const drawing::SunPath& path = p.path;
    return [path](double d) { return sky::SunAzAlt(d, path.latitudeRad, path.longitudeRad); };
}

sky::SunAtMoment Run::pathSun(std::size_t i) const {
    sky::SunAtMoment sun = geometricSun(i);
    if (!options_.refraction) {
        return sun;
    }
    return [sun = std::move(sun)](double d) {
        sky::SkyPoint point = sun(d);
        point.Altitude = sky::RefractedAltitude(point.Altitude);
        return point;
    };
}

PathPoints Run::points(std::size_t i) const {
    if (points_[i]) {
        return *points_[i];
    }
    PathPoints points;
    points.times = drawing::StepTimesOf(paths_[i].path);
    // Takes a maker of suns rather than one sun, so that each thread working on a long path can
    // have its own.
    points.positions = drawing::PositionsAt(points.times, [&] { return pathSun(i); });
    if (keepPoints_) {
        points_[i] = points;
    }
    return points;
}

const sky::HorizonProfile& Run::sunHoursSkyline() const {
    return checked_.horizon ? *checked_.horizon : level_;
}

const sky::DirectSun& Run::directSun(std::size_t i) const {
    return spansOf(i, sunHoursSkyline(), directSun_);
}

const sky::DirectSun& Run::dayLength(std::size_t i) const {
    return spansOf(i, level_, dayLength_);
}

// Fills slot i of found on the first request. The vectors get their full size in the constructor
// and are not resized, so returned references stay valid and two threads may fill different slots.
const sky::DirectSun& Run::spansOf(std::size_t i, const sky::HorizonProfile& skyline,
                                   std::vector<std::optional<sky::DirectSun>>& found) const {
    if (!found[i]) {
        const PathDay& day = paths_[i].day;
        found[i] = sky::FindDirectSun(geometricSun(i, sky::DayCount::Elapsed), day.start, day.end,
                                      skyline);
    }
    return *found[i];
}

std::optional<LocalTimeWriter> Run::localTime(sky::DayCount count) const {
    std::optional<LocalTimeWriter> local;
    if (checked_.zone) {
        local.emplace(*checked_.zone, count);
    }
    return local;
}

void TellSkippedDays(const Run& run, std::FILE* err) {
    if (!run.zone()) {
        return;
    }
    for (std::size_t i = 0; i < run.size(); ++i) {
        const PathDay& day = run.paths()[i].day;
        if (day.exists()) {
            continue;
        }
        char date[48];
        const char* end = WriteDayDate(date, day.utMidnight, sky::DayCount::Elapsed, nullptr);
        Print(err,
              QStringLiteral("path %1: %2 does not exist in %3: its clocks skipped that day\n")
                  .arg(i + 1)
                  .arg(QString::fromLatin1(date, end - date), QString::fromUtf8(run.zone()->id())));
    }
}

}  // namespace tavrino::cli
