#pragma once

// The View menu's choices, remembered between starts in "view.conf" (an INI file read and written
// by QSettings) in the user's configuration folder, beside the installed program's settings file.
// They are the window's own business: Tavrino.INI keeps the program's three lines and nothing
// else. Nothing is written until a choice changes, so a first start leaves no file behind, and
// deleting the file brings back the window of a first start.

#include <optional>

#include <QSettings>
#include <QString>

namespace tavrino::window {

class ViewChoices {
public:
    // Reads the file as it is now ($XDG_CONFIG_HOME is looked up here, once).
    ViewChoices();

    // The full path of the file.
    QString fileName() const { return settings_.fileName(); }

    // Each setter writes the file at once. The first write of a run that fails returns its
    // message, "Cannot write <file>: <reason>", for one box; later failures stay quiet, so that
    // a folder that cannot be written does not raise a box at every click.
    using Failure = std::optional<QString>;

    // View > Grid and Labels; off when never chosen.
    bool gridAndLabels() const;
    [[nodiscard]] Failure setGridAndLabels(bool on);

    // View > Time Zone: a name of the zone database, or empty for Universal Time (never chosen).
    QString timeZone() const;
    [[nodiscard]] Failure setTimeZone(const QString& name);

    // View > Horizon Profile: the profile file's path, empty for none (never chosen, or View > No
    // Horizon Profile).
    QString horizonProfile() const;
    [[nodiscard]] Failure setHorizonProfile(const QString& path);

    // View > Day Summary; off when never chosen.
    bool daySummary() const;
    [[nodiscard]] Failure setDaySummary(bool on);

private:
    Failure put(const QString& key, const QVariant& value);

    QSettings settings_;
    bool failureTold_ = false;
};

}  // namespace tavrino::window
