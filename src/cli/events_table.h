#pragma once

// The table tavrino-path prints with --events: the day's events of each path.

#include <cstddef>
#include <vector>

#include "sky/events.h"

namespace tavrino::cli {

inline constexpr char kEventsHeader[] = "path,date,event,time_ut,azimuth_deg,altitude_deg\n";

// Writes one line per event into out, which must have room for kMaxEventLine characters per
// event, and returns its end. path counts from 1; dayStart is the day number of the day's 00:00
// UT, written as the date (yyyy-mm-dd, in the program's count of days, so the date typed); the
// moment is written as in the position table (ISO 8601 to the nearest second), the azimuth and
// altitude in degrees with 6 decimals. UpAllDay and DownAllDay leave the last three fields empty.
inline constexpr std::size_t kMaxEventLine = 160;
char* WriteEventLine(char* out, int path, double dayStart, const sky::SunEvent& event);

}  // namespace tavrino::cli
