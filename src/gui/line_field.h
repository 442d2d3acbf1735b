#pragma once

class QLineEdit;

namespace tavrino::gui {

// Makes edit one of the window's text boxes: it holds one line (a pasted or dropped text keeps
// only its first line), and it shows its text from the start whenever it is not being edited.
void MakeOneLineField(QLineEdit* edit);

}  // namespace tavrino::gui
