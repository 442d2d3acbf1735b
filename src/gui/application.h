#pragma once

namespace tavrino::gui {

// What the program sets up on the application before its window is made: the name the desktop
// knows it by, and Qt's image format plugins loaded on a second thread while the window is
// built. Call once, right after QApplication is made.
void SetUpApplication();

}  // namespace tavrino::gui
