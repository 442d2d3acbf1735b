#pragma once

// The Draw command's inputs as the tests give them.

#include <QString>

#include "drawing/draw_inputs.h"

namespace tavrino::testing {

// A path from its six texts, without animation or write-back.
inline drawing::DrawInputs PathInputs(const char16_t* lon, const char16_t* lat,
                                      const char16_t* date, const char16_t* time,
                                      const char16_t* interval, const char16_t* duration) {
    drawing::DrawInputs in;
    in.TextLocationL = QString::fromUtf16(lon);
    in.TextLocationB = QString::fromUtf16(lat);
    in.TextDate = QString::fromUtf16(date);
    in.TextTime = QString::fromUtf16(time);
    in.TextInterval = QString::fromUtf16(interval);
    in.TextDuration = QString::fromUtf16(duration);
    return in;
}

// The path most tests draw: Vienna, 2005-07-20 from 10:00 UT, hourly for a day (24 hours).
inline drawing::DrawInputs ViennaInputs() {
    return PathInputs(u"16.33", u"48.25", u"20050720", u"1000", u"1", u"24");
}

}  // namespace tavrino::testing
