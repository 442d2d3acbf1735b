#pragma once

#include <QString>

#include "platform/runtime.h"
#include "platform/surface.h"

namespace tavrino::window {

// The name the image is saved under: ".BMP" is added unless the name ends in ".bmp" in any
// letter case (sky -> sky.BMP, sky.Bmp stays, sky.png -> sky.png.BMP).
QString WithBmpExtension(const QString& name);

// File > Save Image As ...: the full-size image as a BMP file under a name from the save
// dialog, after asking before an existing file is replaced. A file that cannot be written is
// reported with its path and the reason; the old file, if any, is kept.
void SaveImage(platform::Runtime& runtime, const platform::Surface& Picture1);

}  // namespace tavrino::window
