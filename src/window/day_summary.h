#pragma once

// View > Day Summary: one line on the day of the last path drawn, sunrise, sunset and the day's
// length, found by the same event finder on the same sun as tavrino-path --events.

#include <QString>

#include "drawing/drawn_path.h"
#include "sky/horizon_profile.h"
#include "window/panorama_readout.h"

namespace tavrino::window {

// "2024-06-21 (CEST, UTC+02:00): sunrise 04:54:07, sunset 20:59:16, day length 16 h 05 min".
// The day is the path's date: from its 00:00 UT to the next in Universal Time, its local
// calendar day in a zone (23 or 25 hours on a change of daylight saving time). Times are the
// events' instants to the nearest second on the zone's clock, with the offset in force at
// sunrise; a day without sunrise or sunset says "sun up all day" or "sun down all day". The
// day length is sunset less sunrise to the nearest minute; a day with only one of the two (in
// the far north) names that one alone. A date the zone's clocks skipped says so alone:
// "2011-12-30 does not exist in Pacific/Apia: its clocks skipped that day".
//
// With a skyline, a second line (the window is too narrow for one): "first direct sun 05:41:07,
// last direct sun 19:58:40, direct sun 13 h 42 min", the first moment of the day the sun is in view
// above it and the last, and the hours it is in view, by the finder of tavrino-path --events and
// --sun-hours; a sun already in view at the day's start (or still at its end) has the day's start
// (or end) there. A day without any: "no direct sun".
QString DaySummaryText(const drawing::DrawnPath& path, const ReadoutZone& zone,
                       const sky::HorizonProfile* profile = nullptr);

}  // namespace tavrino::window
