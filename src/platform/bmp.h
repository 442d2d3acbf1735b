#pragma once

// The saved image format: a Windows BMP file (file header + BITMAPINFOHEADER, bottom-up rows).

#include <optional>

#include <QByteArray>
#include <QImage>
#include <QString>

#include "platform/files.h"

namespace tavrino::platform {

// The image as BMP bytes. An indexed image of at most 16 colours is written with 4 bits per
// pixel and a 16-entry palette (the kept images hold three or four colours: 6000 x 3000 takes
// 9 MB, not 54 MB); other images as Qt's BMP writer writes them. Empty on failure.
QByteArray EncodeBmp(const QImage& image);

// Writes the image as a BMP file, replacing the file atomically: on any failure the old file is
// kept byte for byte and nothing else is left behind. The bytes are encodeBmp's; a 4-bit file is
// packed and written a piece at a time rather than built whole in memory first. Empty on success,
// else a message naming the path and the system's reason. others: what happens where a device or a
// pipe stands.
std::optional<QString> SaveBmp(const QString& path, const QImage& image,
                               OtherNodes others = OtherNodes::WriteInto);

}  // namespace tavrino::platform
