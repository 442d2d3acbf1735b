#pragma once

// The program's day count against the Gregorian calendar, and the one conversion from a day
// number to the date and time written for it (the tables, the events, the chart, the window).
// Also the one home of the seconds in a day and of where day number 0 lies on the system's clock.

namespace tavrino::sky {

// Seconds in a day: of UT, of the program's day numbers and of every clock the program reads.
inline constexpr long long kSecondsPerDay = 86400;

// Whole-number division and its remainder rounded towards minus infinity, for counts of seconds,
// minutes and days that may lie before 1970 or 2000: FloorDiv(-1, 60) is -1 and FloorMod(-1, 60)
// is 59 where / and % give 0 and -1.
constexpr long long FloorDiv(long long a, long long b) {
    const long long q = a / b;
    return (a % b != 0 && (a < 0) != (b < 0)) ? q - 1 : q;
}
constexpr long long FloorMod(long long a, long long b) {
    return a - FloorDiv(a, b) * b;
}

// The day number (days since 2000-01-01 12:00 UT) of the Gregorian instant whose date and time
// the program's own count reads as dayNumber: DayNumber counts 1800, 1900 and 2100 as leap years,
// so a date typed from 1800-03-01 to 1900-02-28 gets a day number one day short of the true one,
// a date before 1800-03-01 two days short, and a date from 2100-03-01 on one day over. The typed
// 1900-02-29, which the Gregorian calendar lacks, becomes 1900-03-01. Identity from 1900-03-01
// to 2100-02-28. Add 2451545 for the Julian day in UT.
double GregorianDayNumber(double dayNumber);

// Which instant a day number of the program's count stands for. That is the instant the sun was
// computed for, so it depends on the sun; the two agree from 1900-03-01 to 2100-02-28.
enum class DayCount {
    // The days elapsed since 2000-01-01 12:00 UT, as SunAzAlt takes them: the program's own sun.
    // Outside 1900-03-01..2100-02-28 this instant lies a day or two from the date typed.
    Elapsed,
    // The date and time typed, on the Gregorian calendar: the instant GregorianDayNumber gives,
    // which the precise sun is computed for.
    Typed,
};

// The instant a day number stands for, in seconds since 2000-01-01 00:00 UT, to the nearest
// second (a half second goes to the later one). Whole seconds hide the drift of the running sum
// of a path's steps, which stays below 10 ms even after 99,991 steps far from 2000.
long long InstantSeconds(double dayNumber, DayCount count);

// Seconds from 1970-01-01 00:00 UTC to 2000-01-01 00:00 UTC: InstantSeconds plus this is the
// instant as the system's clock and time-zone database count it.
inline constexpr long long kUnixSecondsAt2000 = 946684800;
// Seconds from 1970-01-01 00:00 UTC to day number 0, 2000-01-01 12:00 UT.
inline constexpr long long kUnixSecondsAtDayZero = kUnixSecondsAt2000 + kSecondsPerDay / 2;

// The instant a day number stands for (InstantSeconds) in seconds since 1970-01-01 00:00 UTC, as
// Qt's date-times and the time-zone database take it.
inline long long UnixSeconds(double dayNumber, DayCount count) {
    return InstantSeconds(dayNumber, count) + kUnixSecondsAt2000;
}

// A date and time on the Gregorian calendar (proleptic before 1582), to the second.
struct CalendarMoment {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The Gregorian date and time of a count of seconds since 2000-01-01 00:00: in UT, or in local
// time when the offset of a zone has been added to the count.
CalendarMoment CalendarMomentOf(long long seconds);

// The date and time of a step or an event in UT: the Gregorian date and time, to the nearest
// second, of the instant its day number stands for.
inline CalendarMoment StepMoment(double dayNumber, DayCount count) {
    return CalendarMomentOf(InstantSeconds(dayNumber, count));
}

}  // namespace tavrino::sky
