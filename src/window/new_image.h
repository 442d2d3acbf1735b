#pragma once

#include "drawing/panorama.h"
#include "platform/runtime.h"

namespace tavrino::window {

// File > New ...: asks for the full-size image width (600..6000, whole), sets it and clears both
// images. An empty or cancelled answer changes nothing; a refused one says so and changes
// nothing.
void NewImage(platform::Runtime& runtime, drawing::Panorama& panorama);

}  // namespace tavrino::window
