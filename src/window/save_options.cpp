#include "window/save_options.h"

#include "drawing/draw_checks.h"
#include "platform/numbers.h"
#include "settings/ini_file.h"
#include "window/messages.h"

namespace tavrino::window {
namespace {

// Every "," of the field's text turned into ".", put back into the field.
void Clean(FormView& view, Field field) {
    QString text = view.text(field);
    text.replace(u',', u'.');
    view.setText(field, text);
}

}  // namespace

void SaveOptions(platform::Runtime& runtime, const QString& ProgPath, std::int16_t ImgWidth,
                 FormView& view) {
    const QString prompt = QStringLiteral("Are you sure you want to save the option") +
                           platform::kCrLf +
                           QStringLiteral("parameters (image width and geogr. location)?");
    if (!AskYesNo(runtime, prompt, QStringLiteral("Save options"))) {
        return;
    }

    Clean(view, Field::TextLocationL);
    Clean(view, Field::TextLocationB);
    // From here on the fields are read as they now stand, which is what gets saved.
    const QString longitudeText = view.text(Field::TextLocationL);
    const QString latitudeText = view.text(Field::TextLocationB);
    const QStringList errors = drawing::CheckLocation(platform::TextToNumber(longitudeText),
                                                      platform::TextToNumber(latitudeText));
    if (!errors.isEmpty()) {
        ShowTryAgain(runtime, errors);
        return;
    }
    if (const auto error = settings::WriteIni(ProgPath, ImgWidth, longitudeText, latitudeText)) {
        ShowError(runtime, *error);
    }
}

}  // namespace tavrino::window
