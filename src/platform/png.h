#pragma once

// PNG files of charts: our own writer, for speed. Qt's PNG writer tries every row filter at
// zlib's default level; a chart of flat colours and thin lines compresses nearly as well with
// one cheap filter and a fast level of libdeflate, several times faster.

#include <QByteArray>
#include <QImage>

namespace tavrino::platform {

// The image as a PNG file: 8-bit RGB, each row filtered by "Up" (the difference from the row
// above, zero wherever the chart repeats itself from row to row), deflated by libdeflate in one
// pass over the whole image. Only opaque 32-bit images (Format_RGB32, Format_ARGB32 with alpha
// ignored); empty for any other format or on failure. The image's dots per metre are kept.
QByteArray EncodePng(QImage image);

}  // namespace tavrino::platform
