#pragma once

// Reading and checking the Draw command's inputs.

#include <QString>
#include <QStringList>

#include "drawing/draw_inputs.h"

namespace tavrino::drawing {

// The numbers of one run.
struct DrawValues {
    double longitude = 0;  // degrees, east positive
    double latitude = 0;   // degrees, north positive
    double year = 0;
    double month = 0;
    double dayOfMonth = 0;  // as read from characters 7 to 8 of the date
    double day = 0;         // dayOfMonth plus the start time as a fraction of a day
    double interval = 0;    // hours
    double duration = 0;    // hours
};

// Turns every "," into "." in the latitude, longitude, interval and duration texts, in this
// order, handing each cleaned text to WriteBack at once, before anything is read; then reads the
// numbers: the location, interval and duration from their whole cleaned texts, the date and time
// by character positions (a text too short gives what it has, an empty piece reads as 0). The
// start time is not checked: 2400 is the next day's 00:00, 0090 is 01:30.
DrawValues ReadDrawInputs(const DrawInputs& inputs);

// True when ReadDrawInputs would read the whole of a field's text, cleaning included: the place,
// interval and duration each as one number (TextReadsWhole after "," -> "."), the date and time
// as numbers in their character positions, each piece there one number and nothing past the
// last position. "nan", "0x10", "", "12:30" and "2024062x" are read only in part (or hold no
// number): the window takes them as it always has, the command line refuses them.
bool FieldReadsWhole(Field field, const QString& text);

// Runs every check in order, whatever the earlier ones found, and returns one line per failed
// check, in that order; empty when all pass. Each bound itself is accepted.
//   longitude -180..180                        "Error in Loc. Long."
//   latitude -90..90                           "Error in Loc. Lat."
//   year 1800..2100, whole                     "Error in date (year)"
//   month 1..12, whole                         "Error in date (month)"
//   day of the month, whole, 1..its length     "Error in date (day)"
//   interval 0.1..9999                         "Error in interval"
//   duration 1..9999, whole                    "Error in duration"
// The day check looks at the day of the month as typed, before the start time is added, so that
// 2400 on the last day of a month still means the first of the next. Its month has its Gregorian
// length; 31 when the month failed, and February 29 is let through when the year failed, so
// that one mistake gives one line.
QStringList CheckDrawValues(const DrawValues& values);

// The location part of the checks above, also what Save options checks: "Error in Loc. Long."
// when longitude lies outside -180..180, then "Error in Loc. Lat." when latitude lies outside
// -90..90 (degrees, bounds accepted).
QStringList CheckLocation(double longitude, double latitude);

}  // namespace tavrino::drawing
