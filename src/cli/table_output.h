#pragma once

// The tables on standard output: the positions of every step, or with --events each path's day
// of events.

#include <cstdio>

#include "cli/run.h"

namespace tavrino::cli {

// The position table: a header and one line per point (see WriteCsvLine), made afresh rather
// than kept from the drawing, so that memory stays small for any number of paths; the points
// are the same to the last bit. Zero when the whole table was written, else the errno of the
// failure.
int PrintTable(const Run& run, std::FILE* out);

// The events of every path's date, 00:00 to 24:00 UT (with --tz, its local calendar day), on
// the geometric sun: refraction is in the thresholds (see WriteEventLine); a date the zone
// skipped has none. Zero when the whole table was written, else the errno of the failure.
int PrintEvents(const Run& run, std::FILE* out);

}  // namespace tavrino::cli
