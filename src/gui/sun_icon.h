#pragma once

#include <QIcon>

namespace tavrino::gui {

// The program's icon: a pale yellow sun with golden rays over a navy sky and a grey horizon, on
// a rounded square, drawn at the sizes window managers ask for.
QIcon sunIcon();

}  // namespace tavrino::gui
