#include "cli/sun_hours_table.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <string>

#include "cli/events_table.h"
#include "cli/time_ut.h"

namespace tavrino::cli {
namespace {

constexpr sky::DayCount kElapsed = sky::DayCount::Elapsed;

// A moment as time_ut, and with local its local time after it.
char* writeMoment(char* out, double days, LocalTimeWriter* local) {
    out = WriteTimeUt(days, kElapsed, out);
    *out++ = ',';
    if (local != nullptr) {
        out = local->write(days, out);
        *out++ = ',';
    }
    return out;
}

}  // namespace

sky::DirectSun DirectSunOfPath(const PathOptions& options, const CheckedPaths& checked,
                               std::size_t i, const PathDay& day,
                               const sky::HorizonProfile& skyline) {
    return sky::FindDirectSun(GeometricSun(options, checked, i, kElapsed), day.start, day.end,
                              skyline);
}

char* WriteSunHoursLine(char* out, int path, double dayStart, const sky::DirectSun& sun,
                        LocalTimeWriter* local) {
    out = std::to_chars(out, out + 16, path).ptr;
    *out++ = ',';
    out = WriteDayDate(out, dayStart, kElapsed, local);
    *out++ = ',';
    // One decimal, rounded half away from zero, as a person reads a tenth of a minute.
    const long tenths = std::lround(sun.minutes() * 10);
    out = std::to_chars(out, out + 16, tenths / 10).ptr;
    *out++ = '.';
    *out++ = static_cast<char>('0' + tenths % 10);
    *out++ = ',';
    out = std::to_chars(out, out + 16, sun.intervals.size()).ptr;
    *out++ = ',';
    if (sun.intervals.empty()) {
        const char* empty = local != nullptr ? ",,," : ",";
        while (*empty != '\0') {
            *out++ = *empty++;
        }
    } else {
        out = writeMoment(out, sun.intervals.front().from, local);
        out = writeMoment(out, sun.intervals.back().to, local) - 1;  // no comma after the last
    }
    *out++ = '\n';
    return out;
}

int PrintSunHours(const PathOptions& options, const CheckedPaths& checked, std::FILE* out) {
    std::optional<LocalTimeWriter> local = LocalTimeOf(checked, kElapsed);
    LocalTimeWriter* writer = local ? &*local : nullptr;
    const sky::HorizonProfile skyline = SunHoursSkyline(checked);
    std::string text = local ? kSunHoursHeaderLocal : kSunHoursHeader;
    for (std::size_t i = 0; i < checked.paths.size(); ++i) {
        const PathDay day = DayOfPath(options, checked, i, writer);
        char line[kMaxSunHoursLine];
        const char* end =
            WriteSunHoursLine(line, static_cast<int>(i) + 1, day.start,
                              DirectSunOfPath(options, checked, i, day, skyline), writer);
        text.append(line, static_cast<std::size_t>(end - line));
    }
    errno = 0;
    if (std::fwrite(text.data(), 1, text.size(), out) != text.size() || std::fflush(out) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

}  // namespace tavrino::cli
