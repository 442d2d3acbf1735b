#include "cli/table_output.h"

#include <cerrno>
#include <optional>
#include <string>
#include <vector>

#include "cli/csv_table.h"
#include "cli/events_table.h"
#include "cli/path_day.h"
#include "cli/time_local.h"
#include "sky/calendar.h"
#include "sky/events.h"

namespace tavrino::cli {

int PrintTable(const PathOptions& options, const CheckedPaths& checked, std::FILE* out) {
    std::optional<LocalTimeWriter> local = LocalTimeOf(checked, DayCountOf(options));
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
    constexpr sky::DayCount kElapsed = sky::DayCount::Elapsed;
    std::optional<LocalTimeWriter> local = LocalTimeOf(checked, kElapsed);
    const sky::EventSearch search = EventSearchOf(checked);
    std::string text = local ? kEventsHeaderLocal : kEventsHeader;
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        const PathDay day = DayOfPath(options, checked, i, local ? &*local : nullptr);
        const std::vector<sky::SunEvent> events = sky::FindSunEvents(
            GeometricSun(options, checked, i, kElapsed), day.start, day.end, search);
        for (const sky::SunEvent& event : events) {
            char line[kMaxEventLine];
            const char* end = WriteEventLine(line, static_cast<int>(i) + 1, day.start, event,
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
