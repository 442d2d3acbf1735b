#pragma once

// The time_ut column: the date and time of a step or an event, written as ISO 8601.

#include "sky/calendar.h"

namespace tavrino::cli {

// Writes a moment as ISO 8601 without a zone, "2005-07-20T10:00:00"; returns the end. out must
// have room for 32 characters.
char* WriteMoment(const sky::CalendarMoment& moment, char* out);

// Writes the instant a day number stands for (sky::StepMoment) as ISO 8601 in UT,
// "2005-07-20T10:00:00Z": 20 characters for the years 1000 to 9999 (every date the checks let
// through). Returns the end of what was written; out must have room for 32 characters.
char* WriteTimeUt(double dayNumber, sky::DayCount count, char* out);

}  // namespace tavrino::cli
