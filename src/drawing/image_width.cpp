/*
 * Decides which typed image widths are accepted and words the two refusals.
 */
#include "drawing/image_width.h"

#include <cmath>

#include "platform/numbers.h"

namespace tavrino::drawing {

std::optional<std::int16_t> ImgWidthFromText(const QString& text) {
    const double v = platform::TextToNumber(text);
    // The range is tested before the cast below, so the value fits 16 bits; 600.5 fails the floor
    // comparison.
    if (v < 600 || v > 6000 || v != std::floor(v)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(v);
}

QString ImgWidthRefusedText() {
    return QStringLiteral("Wrong format or size for image width.");
}

QString NoMemoryForImageText(int width) {
    return QStringLiteral("Cannot make an image %1 pixels wide: there is not enough memory.")
        .arg(width);
}

}  // namespace tavrino::drawing
