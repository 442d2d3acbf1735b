/*
 * Keeps the view's choices in view.conf, an INI file in the user's configuration folder. Getters
 * read straight from the QSettings object, with no second copy held here, and the setters all go
 * through put(), which writes the file before it returns.
 */
#include "gui/view_choices.h"

#include "settings/ini_place.h"

namespace tavrino::gui {
namespace {

// These keys are the file's format: the part before the slash names the INI section, and a renamed
// key would no longer find a choice saved earlier.
const QString kGridAndLabels = QStringLiteral("View/GridAndLabels");
const QString kTimeZone = QStringLiteral("View/TimeZone");
const QString kHorizonProfile = QStringLiteral("View/HorizonProfile");
const QString kDaySummary = QStringLiteral("View/DaySummary");

}  // namespace

ViewChoices::ViewChoices()
    : settings_(settings::UserConfigFolder() + QStringLiteral("/view.conf"), QSettings::IniFormat) {
}

bool ViewChoices::gridAndLabels() const {
    return settings_.value(kGridAndLabels, false).toBool();
}

void ViewChoices::setGridAndLabels(bool on) {
    put(kGridAndLabels, on);
}

QString ViewChoices::timeZone() const {
    return settings_.value(kTimeZone).toString();
}

void ViewChoices::setTimeZone(const QString& name) {
    put(kTimeZone, name);
}

QString ViewChoices::horizonProfile() const {
    return settings_.value(kHorizonProfile).toString();
}

void ViewChoices::setHorizonProfile(const QString& path) {
    put(kHorizonProfile, path);
}

bool ViewChoices::daySummary() const {
    return settings_.value(kDaySummary, false).toBool();
}

void ViewChoices::setDaySummary(bool on) {
    put(kDaySummary, on);
}

void ViewChoices::put(const QString& key, const QVariant& value) {
    settings_.setValue(key, value);
    // At once, so that a program ended by a signal or a crash still remembers it.
    settings_.sync();
}

}  // namespace tavrino::gui
