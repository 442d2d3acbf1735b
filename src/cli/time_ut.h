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

// Writes UtMomentOf(dayNumber) as ISO 8601 in UT, "2005-07-20T10:00:00Z": 20 characters for the
// years 1000 to 9999 (every date the checks let through). Returns the end of what was written;
// out must have room for 32 characters.
char* WriteTimeUt(double dayNumber, char* out);

}  // namespace tavrino::cli
