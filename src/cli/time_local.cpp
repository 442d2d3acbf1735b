/*
 * Turns day numbers into local time text by finding the instant in whole seconds, asking the zone
 * for its offset there and writing the shifted moment with that offset.
 */
#include "cli/time_local.h"

#include <cstdlib>

#include "cli/time_ut.h"

namespace tavrino::cli {
namespace {

char* WriteTwoDigits(char* out, int value) {
    *out++ = static_cast<char>('0' + value / 10 % 10);
    *out++ = static_cast<char>('0' + value % 10);
    return out;
}

}  // namespace

int LocalTimeWriter::offsetAt(double dayNumber) {
    return offsets_.offsetAt(sky::UnixSeconds(dayNumber, count_));
}

char* LocalTimeWriter::write(double dayNumber, char* out) {
    const long long seconds = sky::InstantSeconds(dayNumber, count_);
    // The zone counts seconds from 1970, the calendar from 2000. With an offset of 7200, 12:00:00
    // UT becomes 14:00:00+02:00.
    const int offset = offsets_.offsetAt(seconds + sky::kUnixSecondsAt2000);
    out = WriteMoment(sky::CalendarMomentOf(seconds + offset), out);
    return WriteOffset(offset, out);
}

char* WriteOffset(int offsetSeconds, char* out) {
    const int magnitude = std::abs(offsetSeconds);
    *out++ = offsetSeconds < 0 ? '-' : '+';
    out = WriteTwoDigits(out, magnitude / 3600);
    *out++ = ':';
    out = WriteTwoDigits(out, magnitude / 60 % 60);
    // An offset of -17762 gives 4, 56 and 2: "-04:56:02".
    if (magnitude % 60 != 0) {
        *out++ = ':';
        out = WriteTwoDigits(out, magnitude % 60);
    }
    return out;
}

}  // namespace tavrino::cli
