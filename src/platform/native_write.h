#pragma once

// Inside platform/: writeFileAtomically for a name that holds bytes Qt cannot spell (see
// file_names.h). Qt's files take names as text, so this one writes through the system's calls
// with the name's own bytes, by the same rules: a regular file replaced atomically (a temporary
// file beside it, synced, renamed over it; in a folder that takes no temporary file, a writable
// file rewritten in place), a link followed, anything else that is not a folder written into.

#include <optional>

#include <QByteArray>
#include <QString>

#include "platform/files.h"

namespace tavrino::platform::detail {

// Nothing on success, else the reason (without the name), as the system gives it.
std::optional<QString> WriteAtNativeName(const QByteArray& name, const ByteChunks& chunks,
                                         OtherNodes others);

}  // namespace tavrino::platform::detail
