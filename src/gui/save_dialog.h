#pragma once

// The save dialog: set up with a starting folder, a filter list in the "description|pattern|"
// form and the preselected filter; shows Qt's file dialog and gives the chosen full path.

#include <QString>
#include <QStringList>

#include "platform/runtime.h"

class QWidget;

namespace tavrino::gui {

// "Alle Dateien (*.*)|*.*|Bilder (*.bmp)|*.bmp|" as Qt's name filters. A description that
// already names its pattern in parentheses is kept as it is; otherwise the pattern is added.
// "*.*" means every file, also on systems where names need no dot, and becomes "*".
QStringList NameFiltersFrom(const QString& filter);

// Shows the dialog for saving. The program asks its own overwrite question, so the dialog asks
// none. Returns the full path, or the empty text when the user cancels.
QString ShowSaveDialog(QWidget* parent, const platform::SaveDialogRequest& request);

}  // namespace tavrino::gui
