#pragma once

// The one entry to the readers of pictures: a 360-degree photo or a planetarium landscape, told
// apart by content, put on the sky and traced into a skyline.

#include <QString>

#include "site/picture_skyline.h"

namespace tavrino::site {

// Reads the picture at path (IsPictureSkyline) into its skyline, the picture on the sky and
// where it came from; a picture that cannot be used gives the file's name and the reason.
PictureSkyline ReadPictureSkyline(const QString& path, const PictureRequest& request);

}  // namespace tavrino::site
