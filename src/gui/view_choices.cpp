#include "gui/view_choices.h"

#include "settings/ini_place.h"

namespace tavrino::gui {
namespace {

const QString kGridAndLabels = QStringLiteral("View/GridAndLabels");
const QString kTimeZone = QStringLiteral("View/TimeZone");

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

void ViewChoices::put(const QString& key, const QVariant& value) {
    settings_.setValue(key, value);
    // At once, so that a program ended by a signal or a crash still remembers it.
    settings_.sync();
}

}  // namespace tavrino::gui
