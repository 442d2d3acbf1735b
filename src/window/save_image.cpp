#include "window/save_image.h"

#include "platform/bmp.h"
#include "platform/files.h"

namespace tavrino::window {

QString WithBmpExtension(const QString& name) {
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
    const QString name = WithBmpExtension(chosen);
    if (platform::fileExists(name)) {
        runtime.beep();
        const platform::Answer answer = runtime.messageBox(
            QStringLiteral("File exists! Should I Overwrite it?"), platform::Icon::Critical,
            platform::Buttons::YesNo, QStringLiteral("Error"));
        if (answer != platform::Answer::Yes) {
            return;
        }
    }
    if (const auto error = platform::saveBmp(name, Picture1.image())) {
        runtime.beep();
        runtime.messageBox(*error, platform::Icon::Critical, platform::Buttons::Ok,
                           QStringLiteral("Error"));
    }
}

}  // namespace tavrino::window
