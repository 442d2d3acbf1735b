#pragma once

// The local calendar day: the span the day's events and hours of sun cover with a time zone.

#include <functional>

namespace tavrino::sky {

// The offset from Universal Time in force at a moment given in days, in seconds east of
// Greenwich: the zone's rules, which are the caller's (the system's database, through Qt).
using OffsetAt = std::function<int(double days)>;

// The moment, in the same days, at which the local calendar day of a date begins: its first
// local midnight, or, where the zone's clocks jump past midnight, the moment they jump.
// utMidnight is that date's 00:00 UT. The day ends where the next date's begins: 23 or 25 hours
// on a change of daylight saving time.
double LocalDayStart(double utMidnight, const OffsetAt& offsetAt);

}  // namespace tavrino::sky
