/*
 * Turns a path's date into the span of instants the day-based outputs cover, and reports the dates
 * that a time zone's clocks skipped. LocalTimeOf makes the zone's writer, or nothing without a
 * zone; TellSkippedDays hands it to DayOfPath for each path in turn.
 */
#include "cli/path_day.h"

#include "cli/events_table.h"
#include "cli/print.h"

namespace tavrino::cli {

PathDay DayOfPath(const PathOptions& options, const CheckedPaths& checked, std::size_t i,
                  LocalTimeWriter* local) {
    const drawing::DrawValues& v = checked.values[i];
    PathDay day;
    day.utMidnight = ElapsedDays(options, sky::DayNumber(v.year, v.month, v.dayOfMonth));
    day.start = day.utMidnight;
    day.end = day.start + 1;
    if (local != nullptr) {
        // Each end is looked up on its own, not as start plus one, so the length follows the
        // zone's clock changes.
        day.start = LocalDayStart(day.start, *local);
        day.end = LocalDayStart(day.end, *local);
    }
    return day;
}

void TellSkippedDays(const PathOptions& options, const CheckedPaths& checked, std::FILE* err) {
    std::optional<LocalTimeWriter> local = LocalTimeOf(checked, sky::DayCount::Elapsed);
    if (!local) {
        return;
    }
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        const PathDay day = DayOfPath(options, checked, i, &*local);
        if (day.exists()) {
            continue;
        }
        char date[48];
        // Written from utMidnight with no zone writer, so the line shows the date as given.
        const char* end = WriteDayDate(date, day.utMidnight, sky::DayCount::Elapsed, nullptr);
        Print(err, QStringLiteral("path %1: %2 does not exist in %3: its clocks skipped that day\n")
                       .arg(i + 1)
                       .arg(QString::fromLatin1(date, end - date),
                            QString::fromUtf8(checked.zone->id())));
    }
}

std::optional<LocalTimeWriter> LocalTimeOf(const CheckedPaths& checked, sky::DayCount count) {
    std::optional<LocalTimeWriter> local;
    if (checked.zone) {
        local.emplace(*checked.zone, count);
    }
    return local;
}

}  // namespace tavrino::cli
