#include "window/skyline_choice.h"

#include <utility>

#include <QFileInfo>

#include "site/horizon_file.h"
#include "window/messages.h"

namespace tavrino::window {

bool SkylineChoice::load(platform::Runtime& runtime, const QString& path) {
    // A pipe or a device would hold the window until something writes to it; the command line
    // reads those, the window only files.
    const QFileInfo info(path);
    if (info.exists() && !info.isFile() && !info.isDir()) {
        ShowError(runtime, QStringLiteral("%1: is not a regular file; the window reads a horizon "
                                          "profile from a file only")
                               .arg(path));
        return false;
    }
    site::SkylineFile file = site::ReadSkylineFile(path);
    if (!file.ok()) {
        ShowError(runtime, file.error);
        return false;
    }
    profile_ = std::move(file.profile);
    path_ = path;
    return true;
}

bool SkylineChoice::restore(platform::Runtime& runtime, const QString& path) {
    clear();
    // exists() follows links: a link whose file has gone counts as gone.
    if (!QFileInfo::exists(path)) {
        ShowError(runtime, SkylineGoneText(path));
        return false;
    }
    return load(runtime, path);
}

void SkylineChoice::clear() {
    profile_.reset();
    path_.clear();
}

QString SkylineGoneText(const QString& path) {
    return QStringLiteral(
               "The horizon profile %1 is not there any more.%2The view starts "
               "without a horizon profile.")
        .arg(path, platform::kCrLf);
}

}  // namespace tavrino::window
