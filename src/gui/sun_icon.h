#pragma once

#include <QIcon>

namespace tavrino::gui {

// The program's icon: a small white sun with rays over a black sky and a grey horizon, drawn
// at the sizes window managers ask for.
QIcon sunIcon();

}  // namespace tavrino::gui
