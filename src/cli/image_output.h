#pragma once

// --image: every path drawn as the window's Draw command draws it, saved as the window saves it.

#include <optional>

#include <QString>

#include "cli/run.h"

namespace tavrino::cli {

// Draws every path, one after the other, on one panorama of the checked width, and saves the
// full-size image as a BMP file at options.image (replaced atomically; a pipe or a device is
// written into). Nothing on success, else the message naming the file and the reason.
std::optional<QString> SaveImage(const Run& run);

}  // namespace tavrino::cli
