#pragma once

// File names as the system spells them: bytes. Linux lets a name be any bytes but "/" and NUL,
// UTF-8 or not, while Qt holds names as text and turns every byte that is not UTF-8 into U+FFFD,
// so a file named by such bytes would be written under another name. A name the program was
// given as bytes is therefore held as text with each byte that is not part of valid UTF-8 kept as
// one code unit U+DC80..U+DCFF: a lone low surrogate, which no valid text holds, so that the very
// bytes come back. The file services of files.h take names in this form.

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace tavrino::platform {

// The name for the bytes: valid UTF-8 decoded, every other byte kept as U+DC00 + byte.
QString FileNameFromNative(QByteArrayView bytes);

// The bytes of a name: the inverse of fileNameFromNative; for a name without kept bytes, its UTF-8.
QByteArray NativeFileName(const QString& name);

// True when the name holds a kept byte, so that only nativeFileName spells it right.
bool KeepsNativeBytes(const QString& name);

// The name as a message shows it: in the system's own separators, each kept byte as "\xHH".
QString ShownFileName(const QString& name);

// True when the two names lead to one file: the same device and inode where both exist; else the
// same last part in the same existing folder (device and inode); else the same absolute path.
// Links are followed, as a write would follow them.
bool SameFile(const QString& a, const QString& b);

}  // namespace tavrino::platform
