/*
 * Keeps the view settings in an INI file through one QSettings object. Getters read from that
 * object with a default for a key not yet stored, and the setters all go through put, which writes
 * at once and decides whether a failure is reported.
 */
#include "window/view_choices.h"

#include "platform/file_names.h"
#include "platform/files.h"
#include "settings/ini_place.h"

namespace tavrino::window {
namespace {

// The part before the slash becomes the section [View] in the file. Renaming a key makes the value
// stored under the old name go unread.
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

ViewChoices::Failure ViewChoices::setGridAndLabels(bool on) {
    return put(kGridAndLabels, on);
}

QString ViewChoices::timeZone() const {
    // A key never stored gives an invalid QVariant, which converts to an empty string.
    return settings_.value(kTimeZone).toString();
}

ViewChoices::Failure ViewChoices::setTimeZone(const QString& name) {
    return put(kTimeZone, name);
}

QString ViewChoices::horizonProfile() const {
    return settings_.value(kHorizonProfile).toString();
}

ViewChoices::Failure ViewChoices::setHorizonProfile(const QString& path) {
    return put(kHorizonProfile, path);
}

bool ViewChoices::daySummary() const {
    return settings_.value(kDaySummary, false).toBool();
}

ViewChoices::Failure ViewChoices::setDaySummary(bool on) {
    return put(kDaySummary, on);
}

ViewChoices::Failure ViewChoices::put(const QString& key, const QVariant& value) {
    settings_.setValue(key, value);
    // At once, so that a program ended by a signal or a crash still remembers it.
    settings_.sync();
    // No message means either that the write succeeded or that a failure was already told in this
    // run. QSettings keeps the first error it met in status(), so callers cannot take an empty
    // result as proof that the value is on disk.
    if (settings_.status() == QSettings::NoError || failureTold_) {
        return std::nullopt;
    }
    failureTold_ = true;
    return QStringLiteral("Cannot write %1: %2")
        .arg(platform::ShownFileName(fileName()), platform::WhyNotWritable(fileName()));
}

}  // namespace tavrino::window
