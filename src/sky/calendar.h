#pragma once

// The program's day count against the Gregorian calendar.

namespace tavrino::sky {

// The day number (days since 2000-01-01 12:00 UT) of the Gregorian instant whose date and time
// the program's own count reads as dayNumber: DayNumber counts 1800, 1900 and 2100 as leap years,
// so a date typed from 1800-03-01 to 1900-02-28 gets a day number one day short of the true one,
// a date before 1800-03-01 two days short, and a date from 2100-03-01 on one day over. The typed
// 1900-02-29, which the Gregorian calendar lacks, becomes 1900-03-01. Identity from 1900-03-01
// to 2100-02-28. Add 2451545 for the Julian day in UT.
double GregorianDayNumber(double dayNumber);

}  // namespace tavrino::sky
