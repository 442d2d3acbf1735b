#pragma once

#include <QIcon>

class QPainter;

namespace tavrino::gui {

// The program's icon: a pale yellow sun with golden rays over a navy sky and a grey horizon, on
// a rounded square, painted into the square from (0, 0) to (size, size) in the painter's units.
// One routine for the window's icon and for the installed icon files (SVG and PNG), so that they
// are the same sun.
void PaintSun(QPainter& p, double size);

// The icon, painted at each size a window manager asks for (it offers 16 to 128 pixels) when
// it asks.
QIcon SunIcon();

}  // namespace tavrino::gui
