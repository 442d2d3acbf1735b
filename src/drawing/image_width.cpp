#include "drawing/image_width.h"

#include <cmath>

#include "platform/numbers.h"

namespace tavrino::drawing {

std::optional<std::int16_t> ImgWidthFromText(const QString& text) {
    const double v = platform::TextToNumber(text);
    if (v < kMinImgWidth || v > kMaxImgWidth || v != std::floor(v)) {
        return std::nullopt;
    }
    return static_cast<std::int16_t>(v);
}

}  // namespace tavrino::drawing
