#include <QFile>

#include "platform/files.h"
#include "site/landscape_kind.h"
#include "site/picture_skyline.h"

namespace tavrino::site {

bool IsPictureSkyline(const QString& path) {
    if (RecogniseLandscape(path) != LandscapeKind::None) {
        return true;
    }
    if (platform::KindOfNode(path) != platform::NodeKind::RegularFile) {
        return false;  // a pipe is read once, by the text reader
    }
    QFile file;
    if (platform::OpenToRead(file, path)) {
        return false;  // the text reader names why it cannot be read
    }
    return StartsAsPhoto(file.read(8));
}

}  // namespace tavrino::site
