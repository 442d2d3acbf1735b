#include "cli/path_day.h"

#include "cli/events_table.h"

namespace tavrino::cli {

PathDay DayOfPath(const PathOptions& options, const CheckedPaths& checked, std::size_t i,
                  LocalTimeWriter* local) {
    const drawing::DrawValues& v = checked.values[i];
    PathDay day;
    day.start = ElapsedDays(options, sky::DayNumber(v.year, v.month, v.dayOfMonth));
    day.end = day.start + 1;
    if (local != nullptr) {
        day.start = LocalDayStart(day.start, *local);
        day.end = LocalDayStart(day.end, *local);
    }
    return day;
}

std::optional<LocalTimeWriter> LocalTimeOf(const CheckedPaths& checked, sky::DayCount count) {
    std::optional<LocalTimeWriter> local;
    if (checked.zone) {
        local.emplace(*checked.zone, count);
    }
    return local;
}

}  // namespace tavrino::cli
