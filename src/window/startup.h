#pragma once

#include <QString>

namespace tavrino::window {

// The program folder as the settings file's folder: in the system's own form and ending in its
// separator ("/" here, "\" on Windows); a folder that already ends in one keeps it single.
QString ProgPathFrom(const QString& folder);

}  // namespace tavrino::window
