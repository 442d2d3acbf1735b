/*
 * Runs the save command in one pass: confirm, clean the two fields, check their ranges, write. The
 * fields object carries the state between the steps: cleaned text is put into it and then read
 * back, so the checks and the saved values rest on what the fields really hold.
 */
#include "settings/save_options.h"

#include "platform/numbers.h"
#include "settings/ini_file.h"

namespace tavrino::settings {
namespace {

// Every "," of the field's text turned into ".", put back into the field.
void clean(LocationFields& fields, LocationField field) {
    QString text = fields.text(field);
    // All commas turn, not just the first: "16,33" becomes "16.33", and "1,234,5" becomes
    // "1.234.5".
    text.replace(u',', u'.');
    fields.setText(field, text);
}

}  // namespace

void SaveOptions(platform::Runtime& runtime, const QString& ProgPath, std::int16_t ImgWidth,
                 LocationFields& fields) {
    const QString prompt = QStringLiteral("Are you sure you want to save the option") +
                           platform::kCrLf +
                           QStringLiteral("parameters (image width and geogr. location)?");
    if (runtime.messageBox(prompt, platform::Icon::Question, platform::Buttons::YesNo,
                           QStringLiteral("Save options")) != platform::Answer::Yes) {
        return;
    }

    clean(fields, LocationField::TextLocationL);
    clean(fields, LocationField::TextLocationB);
    // From here on the fields are read as they now stand, which is what gets saved.
    const QString longitudeText = fields.text(LocationField::TextLocationL);
    const QString latitudeText = fields.text(LocationField::TextLocationB);
    // The numbers serve the range checks alone; the texts themselves are saved, so "48.250" keeps
    // its last zero.
    const double lon = platform::TextToNumber(longitudeText);
    const double lat = platform::TextToNumber(latitudeText);

    // Collects both failures before anything is shown: longitude 200 with latitude 95 gives two
    // lines in one box. Still empty after the checks means both values passed.
    QString errors;
    if (lon < -180 || lon > 180) {
        errors += QStringLiteral("Error in Loc. Long.") + platform::kCrLf;
    }
    if (lat < -90 || lat > 90) {
        errors += QStringLiteral("Error in Loc. Lat.") + platform::kCrLf;
    }
    if (!errors.isEmpty()) {
        runtime.beep();
        runtime.messageBox(errors + platform::kCrLf + QStringLiteral("Try again!"),
                           platform::Icon::Critical, platform::Buttons::Ok,
                           QStringLiteral("Error"));
        return;
    }

    WriteIni(runtime, ProgPath, ImgWidth, longitudeText, latitudeText);
}

}  // namespace tavrino::settings
