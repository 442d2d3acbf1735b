#pragma once

// The calendar date and time that a day number stands for, for the time_ut column.

namespace tavrino::cli {

struct UtMoment {
    int year = 0;
    int month = 0;  // 1..12
    int day = 0;    // 1..31
    int hour = 0;
    int minute = 0;
    int second = 0;
};

// The moment of a day number (days since 2000-01-01 12:00 UT), rounded to the nearest second,
// in the calendar that DayNumber counts in: every year divisible by 4 is a leap year, 1800, 1900
// and 2100 included. It is the inverse of DayNumber, so a path's first point reads back as the
// date and time that were typed, and 1900-02-29 exists. From 1900-03-01 to 2100-02-28 the count
// is the Gregorian calendar's; outside, the date that reads back is the one typed, while the sun
// drawn is that of the Gregorian instant a day or two away (see docs/accuracy.md, the calendar).
// A half second goes to the later second. Whole seconds hide the drift of the running sum of the
// steps, which stays below 10 ms even after 99,991 steps far from 2000.
UtMoment UtMomentOf(double dayNumber);

// The instant of a day number to the nearest second (a half second goes to the later one), as
// seconds since 2000-01-01 00:00 UT; and the moment of such a count, in the same calendar as
// UtMomentOf. UtMomentOf(d) is MomentOfSeconds(SecondsOf(d)).
long long SecondsOf(double dayNumber);
UtMoment MomentOfSeconds(long long seconds);

// Seconds from 1970-01-01 00:00 UTC to 2000-01-01 00:00 UTC: a count of SecondsOf plus this is
// the instant as the system's clock and time-zone database count it.
inline constexpr long long kUnixSecondsAt2000 = 946684800;

// Writes a moment as ISO 8601 without a zone, "2005-07-20T10:00:00"; returns the end. out must
// have room for 32 characters.
char* WriteMoment(const UtMoment& moment, char* out);

// Writes UtMomentOf(dayNumber) as ISO 8601 in UT, "2005-07-20T10:00:00Z": 20 characters for the
// years 1000 to 9999 (every date the checks let through). Returns the end of what was written;
// out must have room for 32 characters.
char* WriteTimeUt(double dayNumber, char* out);

}  // namespace tavrino::cli
