#include "cli/time_ut.h"

#include <algorithm>
#include <charconv>
#include <cmath>

namespace tavrino::cli {
namespace {

constexpr long long kSecondsPerDay = 86400;
// Days from 2000-01-01 to 2000-03-01. Counting the years from 1 March puts the leap day at the
// end of each one, and every fourth of them, 2000-03-01 to 2004-02-29, is the long one.
constexpr long long kJanuaryAndFebruary2000 = 60;
constexpr long long kDaysPerFourYears = 4 * 365 + 1;

long long floorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}

// Writes the last `digits` decimal digits of a value that is not negative, zeros in front.
char* writeDigits(char* out, int value, int digits) {
    for (int i = digits - 1; i >= 0; --i) {
        out[i] = static_cast<char>('0' + value % 10);
        value /= 10;
    }
    return out + digits;
}

}  // namespace

long long SecondsOf(double dayNumber) {
    return static_cast<long long>(
        std::floor(dayNumber * kSecondsPerDay + (kSecondsPerDay / 2 + 0.5)));
}

UtMoment UtMomentOf(double dayNumber) {
    return MomentOfSeconds(SecondsOf(dayNumber));
}

UtMoment MomentOfSeconds(long long seconds) {
    const long long days = floorDiv(seconds, kSecondsPerDay);
    const long long ofDay = seconds - days * kSecondsPerDay;

    const long long fromMarch = days - kJanuaryAndFebruary2000;
    const long long cycle = floorDiv(fromMarch, kDaysPerFourYears);
    const long long inCycle = fromMarch - cycle * kDaysPerFourYears;
    const long long yearInCycle = std::min(inCycle / 365, 3LL);
    const long long dayOfYear = inCycle - yearInCycle * 365;  // 0 is 1 March
    // Months from March: 31, 30, 31, 30, 31, 31, 30, 31, 30, 31, 31 and what is left of February.
    const long long monthFromMarch = (5 * dayOfYear + 2) / 153;

    UtMoment m;
    m.day = static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1);
    m.month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    m.year = static_cast<int>(2000 + 4 * cycle + yearInCycle + (m.month <= 2 ? 1 : 0));
    m.hour = static_cast<int>(ofDay / 3600);
    m.minute = static_cast<int>(ofDay / 60 % 60);
    m.second = static_cast<int>(ofDay % 60);
    return m;
}

char* WriteTimeUt(double dayNumber, char* out) {
    out = WriteMoment(UtMomentOf(dayNumber), out);
    *out++ = 'Z';
    return out;
}

char* WriteMoment(const UtMoment& m, char* out) {
    if (m.year < 1000 || m.year > 9999) {
        // Outside what the checks let through, written out in full all the same.
        out = std::to_chars(out, out + 12, m.year).ptr;
    } else {
        out = writeDigits(out, m.year, 4);
    }
    *out++ = '-';
    out = writeDigits(out, m.month, 2);
    *out++ = '-';
    out = writeDigits(out, m.day, 2);
    *out++ = 'T';
    out = writeDigits(out, m.hour, 2);
    *out++ = ':';
    out = writeDigits(out, m.minute, 2);
    *out++ = ':';
    return writeDigits(out, m.second, 2);
}

}  // namespace tavrino::cli
