#include "site/landscape_kind.h"

#include <QFile>

#include "platform/files.h"
#include "site/landscape_ini.h"

namespace tavrino::site {

bool StartsAsZip(QByteArrayView bytes) {
    return bytes.startsWith("PK\x03\x04") || bytes.startsWith("PK\x05\x06");
}

bool StartsAsPhoto(QByteArrayView bytes) {
    return bytes.startsWith("\xFF\xD8\xFF") || bytes.startsWith("\x89PNG\r\n\x1A\n");
}

LandscapeKind RecogniseLandscape(const QString& path) {
    switch (platform::KindOfNode(path)) {
        case platform::NodeKind::Folder:
            return platform::KindOfNode(path + QStringLiteral("/landscape.ini")) ==
                           platform::NodeKind::RegularFile
                       ? LandscapeKind::Folder
                       : LandscapeKind::None;
        case platform::NodeKind::RegularFile:
            break;
        case platform::NodeKind::Missing:
        case platform::NodeKind::Other:
            return LandscapeKind::None;
    }
    QFile file;
    if (platform::OpenToRead(file, path)) {
        return LandscapeKind::None;  // the reader that gets it says why it cannot be read
    }
    // A zip, a photo or a PNG is told by its first bytes; only what may be an ini is read on, and
    // an ini is recognised by its beginning, so the bound of an ini is enough to read.
    QByteArray head = file.read(8);
    if (StartsAsZip(head)) {
        return LandscapeKind::Zip;
    }
    if (StartsAsPhoto(head)) {
        return LandscapeKind::None;
    }
    head += file.read(kMaxLandscapeIniBytes - head.size());
    return HoldsLandscapeSection(head) ? LandscapeKind::Ini : LandscapeKind::None;
}

}  // namespace tavrino::site
