/*
 * Joins a constant table of lines into the About text and shows it in an information box.
 */
#include "window/about.h"

namespace tavrino::window {

QString AboutText() {
    struct Line {
        const char16_t* text;
        // CR LFs written after the text: 1 ends the line, 2 also leave a blank line below it.
        int breaks;
    };
    // Line ends belong in breaks, not in the text. The entries are UTF-16, so the degree sign,
    // written as an escape, does not depend on the encoding of the source.
    static constexpr Line kLines[] = {
        {u"Tavrino  v1.0", 1},
        {u"Copyright (c) 2026 the Tavrino developers.", 1},
        {u"Free software under the MIT License.", 1},
        {u"Sun positions from the low-precision formulas of the Astronomical Almanac.", 2},
        {u"This program calculates the path of the sun for a given", 1},
        {u"location, date and time interval and draws it in a graph", 1},
        {u"that you can save. Multible paths are possible. The line", 1},
        {u"in the middle is the horizon, South is at the middle, North", 1},
        {u"at left and right (360\u00B0 view), max. hight is 90\u00B0. The", 1},
        {u"size of the sun is scaled correctly.", 1},
        {u"The graph on the screen has reduced size and enlarged", 1},
        {u"size of the sun, only the saved image has the correct", 1},
        {u"size spezified in the options.", 2},
        {u"Provided as is, without warranty of any kind.", 1},
    };
    QString text;
    for (const Line& line : kLines) {
        // Without a length, fromUtf16 reads up to the terminating zero of the literal.
        text += QString::fromUtf16(line.text);
        for (int i = 0; i < line.breaks; ++i) {
            text += platform::kCrLf;
        }
    }
    return text;
}

void About(platform::Runtime& runtime) {
    runtime.messageBox(AboutText(), platform::Icon::Information, platform::Buttons::Ok,
                       QStringLiteral("About"));
}

}  // namespace tavrino::window
