#include "cli/time_ut.h"

#include <charconv>

namespace tavrino::cli {
namespace {

// Writes the last `digits` decimal digits of a value that is not negative, zeros in front.
char* WriteDigits(char* out, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + digits;
}

}  // namespace

char* WriteTimeUt(double dayNumber, sky::DayCount count, char* out) {
    out = WriteMoment(sky::StepMoment(dayNumber, count), out);
    *out++ = 'Z';
    return out;
}

char* WriteMoment(const sky::CalendarMoment& m, char* out) {
    if (m.year < 1000 || m.year > 9999) {
        // Outside what the checks let through, written out in full all the same.
        out = std::to_chars(out, out + 12, m.year).ptr;
    } else {
        out = WriteDigits(out, m.year, 4);
    }
    *out++ = '-';
    out = WriteDigits(out, m.month, 2);
    *out++ = '-';
    out = WriteDigits(out, m.day, 2);
    *out++ = 'T';
    out = WriteDigits(out, m.hour, 2);
    *out++ = ':';
    out = WriteDigits(out, m.minute, 2);
    *out++ = ':';
    return WriteDigits(out, m.second, 2);
}

}  // namespace tavrino::cli
