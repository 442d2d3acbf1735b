#pragma once

// The largest path the checks admit, from 0:00 UT of a date at the default place: interval
// 0.1 h over 9999 h, 99,991 positions. The benchmarks' common load.

#include "drawing/draw_checks.h"

namespace tavrino::bench {

inline drawing::DrawValues LargestPathValues(int year, int month, int day) {
    drawing::DrawValues v;
    v.longitude = 16.33;
    v.latitude = 48.25;
    v.year = year;
    v.month = month;
    v.day = day;
    v.interval = 0.1;
    v.duration = 9999;
    return v;
}

}  // namespace tavrino::bench
