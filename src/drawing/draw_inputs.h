#pragma once

// What the Draw command is handed: the six input texts, the "Animated" query and the hook that
// writes a cleaned text back into its field. The window binds it to its fields; without a window
// CheckAnim can answer a fixed flag and WriteBack can keep the texts.

#include <functional>

#include <QString>

namespace tavrino::drawing {

// The input fields, named as the window names them.
enum class Field { TextLocationL, TextLocationB, TextDate, TextTime, TextInterval, TextDuration };

struct DrawInputs {
    QString TextLocationL;  // longitude, decimal degrees, east positive
    QString TextLocationB;  // latitude, decimal degrees, north positive
    QString TextDate;       // characters 1-4 the year, 5-6 the month, 7-8 the day of the month
    QString TextTime;       // start time, UT: characters 1-2 the hours, 3-4 the minutes
    QString TextInterval;   // hours from one point to the next
    QString TextDuration;   // hours the path covers

    // True when each point is to be followed by a wait. Asked after every point, so unticking
    // "Animated" during a drawing stops the waits of the points left. Empty: never animated.
    std::function<bool()> CheckAnim;
    // Makes the cleaned text the text of its field. Empty: the texts are not written back.
    std::function<void(Field, const QString&)> WriteBack;
};

}  // namespace tavrino::drawing
