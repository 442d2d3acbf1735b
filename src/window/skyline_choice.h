#pragma once

// View > Horizon Profile: the skyline the window shows over the panorama and reads out with,
// loaded from a file (our format, PVGIS's table or JSON) or none. A file that cannot be used gets
// one box naming FILE:LINE and what is wrong; the profile loaded before stays.

#include <optional>

#include <QString>

#include "platform/runtime.h"
#include "sky/horizon_profile.h"

namespace tavrino::window {

class SkylineChoice {
public:
    // Reads the file and uses its skyline from now on. A broken file, a folder, a pipe or a
    // device (never waited on), or a file that cannot be read: a beep and one box with the reader's
    // "FILE:LINE: what is wrong", and the skyline in use before stays. True when the file's skyline
    // is the one in use.
    bool load(platform::Runtime& runtime, const QString& path);

    // The skyline remembered from the last run, at a start: loaded as load() does, except that a
    // file gone since gets a box naming the missing file. Either way a file that cannot be used
    // leaves the view without a skyline; true when it is loaded.
    bool restore(platform::Runtime& runtime, const QString& path);

    // View > No Horizon Profile.
    void clear();

    // The skyline in use; null when there is none (the flat horizon of the images).
    const sky::HorizonProfile* profile() const { return profile_ ? &*profile_ : nullptr; }
    // The file it was read from, as given to load(); empty when there is none.
    const QString& path() const { return path_; }

private:
    std::optional<sky::HorizonProfile> profile_;
    QString path_;
};

// The text of the box at a start when the remembered file has gone.
QString SkylineGoneText(const QString& path);

}  // namespace tavrino::window
