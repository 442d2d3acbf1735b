/*
 * Asks for a new image width, takes it over into the panorama and clears the images. The answer is
 * turned into a number before the panorama is touched, so an empty or refused one leaves it as it
 * was. If clearing fails at the new width, the old width is put back and the images are cleared
 * once more.
 */
#include "window/new_image.h"

#include "drawing/image_width.h"
#include "platform/numbers.h"
#include "window/messages.h"

namespace tavrino::window {

using platform::kCrLf;

void NewImage(platform::Runtime& runtime, drawing::Panorama& panorama) {
    const QString prompt =
        QStringLiteral("Are you sure you want to delete the current image") + kCrLf +
        QStringLiteral("and to make a new one with the spezified options?") + kCrLf + kCrLf +
        QStringLiteral("Image width: (%1-%2 pixel)")
            .arg(drawing::kMinImgWidth)
            .arg(drawing::kMaxImgWidth);
    const QString answer =
        runtime.inputBox(prompt, QStringLiteral("New"), platform::NumberToText(panorama.ImgWidth));
    if (answer.isEmpty()) {
        return;
    }
    const std::optional<std::int16_t> width = drawing::ImgWidthFromText(answer);
    if (!width) {
        ShowError(runtime, drawing::ImgWidthRefusedText());
        return;
    }
    const std::int16_t previous = panorama.ImgWidth;
    // ClearImages takes no width, so the new one has to stand in the panorama before the call.
    panorama.ImgWidth = *width;
    if (!panorama.ClearImages()) {
        // Only a machine short of memory gets here: keep a usable image at the old width.
        ShowError(runtime, drawing::NoMemoryForImageText(panorama.ImgWidth) +
                               QStringLiteral(" The width stays %1.").arg(previous));
        // Put back only after the box above, whose text names the width that failed.
        panorama.ImgWidth = previous;
        panorama.ClearImages();
    }
}

}  // namespace tavrino::window
