/*
 * Asks for a file name, completes it with the extension and writes the surface's image there as a
 * BMP. Leaving the dialog without a name, or not agreeing to overwrite, ends the command before
 * anything is written. A failed write shows the text that SaveBmp returns.
 */
#include "window/save_image.h"

#include "platform/bmp.h"
#include "platform/files.h"
#include "window/messages.h"

namespace tavrino::window {

QString WithBmpExtension(const QString& name) {
    // A name shorter than four characters is compared whole, so "sky" simply fails the test and
    // gets the extension.
    if (name.right(4).toLower() == QStringLiteral(".bmp")) {
        return name;
    }
    return name + QStringLiteral(".BMP");
}

void SaveImage(platform::Runtime& runtime, const platform::Surface& Picture1) {
    platform::SaveDialogRequest dialog;
    dialog.InitDir = QString();
    dialog.Filter =
        QStringLiteral("Alle Dateien (*.*)|*.*|") + QStringLiteral("Bilder (*.bmp)|*.bmp|");
    dialog.FilterIndex = 2;
    const QString chosen = runtime.showSave(dialog);
    if (chosen.isEmpty()) {
        return;
    }
    // Completed before the existence test, so that typing "sky" asks about sky.BMP, the file
    // really written.
    const QString name = WithBmpExtension(chosen);
    if (platform::FileExists(name)) {
        if (ShowError(runtime, QStringLiteral("File exists! Should I Overwrite it?"),
                      platform::Buttons::YesNo) != platform::Answer::Yes) {
            return;
        }
    }
    // A pipe nobody reads yet is refused rather than waited for: the window would freeze.
    if (const auto error = platform::SaveBmp(name, Picture1.image(),
                                             platform::OtherNodes::WriteIntoWithoutWaiting)) {
        ShowError(runtime, *error);
    }
}

}  // namespace tavrino::window
