#pragma once

// The Draw command: one sun path from the six input texts onto the panorama.

#include <QStringList>

#include "drawing/draw_inputs.h"
#include "drawing/drawn_path.h"
#include "drawing/panorama.h"
#include "platform/runtime.h"  // the pointer, the waits and the end; never a box

namespace tavrino::drawing {

enum class DrawOutcome {
    Rejected,  // a check failed: errors says which, nothing was drawn
    Drawn,     // every point of the path was drawn
    Stopped,   // the program began to end during a wait: the points left were not drawn
};

struct DrawResult {
    DrawOutcome outcome = DrawOutcome::Rejected;
    int points = 0;      // discs this run drew
    QStringList errors;  // when Rejected: the lines of the failed checks, in order
};

// Runs the Draw command. Cleans and reads the inputs (ReadDrawInputs), checks them all
// (CheckDrawValues); on any failure ends at once with the lines, touching neither the images nor
// the pointer: telling the user is the caller's. Otherwise, with the busy pointer
// (restored at the end, whatever it was), steps a day-number counter from the start time by
// interval / 24 while it is not greater than start + duration / 24, drawing each position with
// PlotSun. The counter is a running sum of doubles, never start + n * step: a 24 h span at 1 h
// gives 25 discs for some starts and 24 for others.
//
// When CheckAnim answers true after a point, waits a little over half a second while the
// window's events run, so that any command, a second drawing or a clearing included, can run to
// its end in between; later discs land on the images as they then are. A wait during which the
// program begins to end stops the drawing at once: no further disc, no further question to
// CheckAnim, only the pointer is set back. The host must outlive the call; the texts are read
// once, at the start.
//
// A listener is told of the path: its header, with an id no other drawing of this process has,
// once the checks have passed, and each step right after its disc. It must outlive the call.
DrawResult DrawGraph(const DrawInputs& inputs, Panorama& panorama, platform::BusyHost& host,
                     DrawListener* listener = nullptr);

}  // namespace tavrino::drawing
