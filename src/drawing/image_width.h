#pragma once

// Which full-size image widths a user may ask for: the New image command's rule, shared with
// tavrino-path's --width.

#include <cstdint>
#include <optional>

#include <QString>

namespace tavrino::drawing {

// The width a text asks for when it is acceptable: its leading number (TextToNumber, "." the only
// decimal separator), whole, from 600 to 6000 pixels, each bound included. Empty otherwise.
std::optional<std::int16_t> ImgWidthFromText(const QString& text);

// Why ImgWidthFromText refused a text: "Wrong format or size for image width.".
QString ImgWidthRefusedText();

// Why an image of an acceptable width could not be made: "Cannot make an image <width> pixels
// wide: there is not enough memory.".
QString NoMemoryForImageText(int width);

}  // namespace tavrino::drawing
