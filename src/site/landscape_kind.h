#pragma once

// Telling a planetarium landscape from the other files --horizon takes, by content and without
// decoding a picture, so that a program reading a text skyline need not load the pictures' code.

#include <QByteArrayView>
#include <QString>

namespace tavrino::site {

enum class LandscapeKind {
    None,    // no landscape: a skyline file, a photo, a pipe, a missing path
    Folder,  // a folder holding landscape.ini
    Ini,     // a regular file that begins as an ini holding a [landscape] section
    Zip,     // a regular file that begins with a zip's signature
};

// What stands at path, told by its content. Only a folder or a regular file is looked into; a
// pipe or a device is left unread (None), so that a skyline arriving through one can still be
// read. A zip is recognised by its signature alone: whether it holds a landscape is the
// reader's to say.
LandscapeKind RecogniseLandscape(const QString& path);

// Whether the bytes begin as a zip does: a local file header, or the end record of an empty zip.
bool StartsAsZip(QByteArrayView bytes);

// Whether the bytes begin as a JPEG or a PNG does.
bool StartsAsPhoto(QByteArrayView bytes);

}  // namespace tavrino::site
