#include "cli/table_output.h"

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "cli/csv_table.h"
#include "cli/events_table.h"
#include "cli/time_local.h"
#include "sky/calendar.h"
#include "sky/events.h"

namespace tavrino::cli {
namespace {

std::optional<LocalTimeWriter> localTimeOf(const CheckedPaths& checked, sky::DayCount count) {
    std::optional<LocalTimeWriter> local;
    if (checked.zone) {
        local.emplace(*checked.zone, count);
    }
    return local;
}

}  // namespace

int PrintTable(const PathOptions& options, const CheckedPaths& checked, std::FILE* out) {
    std::optional<LocalTimeWriter> local = localTimeOf(checked, DayCountOf(options));
    CsvTable table(out, DayCountOf(options), local ? &*local : nullptr);
    table.header();
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        const int pathNumber = static_cast<int>(i) + 1;
        int step = 0;
        WalkPath(options, checked, i, [&](double counter, const sky::SkyPoint& point) {
            table.line(pathNumber, step++, counter, point);
            return true;
        });
    }
    table.finish();
    return table.errorNumber();
}

int PrintEvents(const PathOptions& options, const CheckedPaths& checked, std::FILE* out) {
    // The days are searched as the days elapsed, the instants themselves, so that a day never
    // straddles the place where the program's count of days leaves the Gregorian calendar.
    constexpr sky::DayCount kElapsed = sky::DayCount::Elapsed;
    std::optional<LocalTimeWriter> local = localTimeOf(checked, kElapsed);
    std::string text = local ? kEventsHeaderLocal : kEventsHeader;
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        const drawing::DrawValues& v = checked.values[i];
        double dayStart = ElapsedDays(options, sky::DayNumber(v.year, v.month, v.dayOfMonth));
        double dayEnd = dayStart + 1;
        if (local) {
            // The local calendar day: 23 or 25 hours on a change of daylight saving time.
            dayStart = LocalDayStart(dayStart, *local);
            dayEnd = LocalDayStart(dayEnd, *local);
        }
        const std::vector<sky::SunEvent> events =
            sky::FindSunEvents(GeometricSun(options, checked, i, kElapsed), dayStart, dayEnd);
        for (const sky::SunEvent& event : events) {
            char line[kMaxEventLine];
            const char* end = WriteEventLine(line, static_cast<int>(i) + 1, dayStart, event,
                                             kElapsed, local ? &*local : nullptr);
            text.append(line, static_cast<std::size_t>(end - line));
        }
    }
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

}  // namespace tavrino::cli
