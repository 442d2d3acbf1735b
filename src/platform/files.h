#pragma once

// The file services of the program: the existence test, reading a text file as lines and
// replacing a file whole. Paths use "/" (Qt accepts it on every system); messages show them in
// the system's own form.

#include <functional>
#include <optional>

#include <QByteArrayView>
#include <QFile>
#include <QString>
#include <QStringList>

namespace tavrino::platform {

// What stands at a path; a link counts by what it points to. A name that keeps bytes Qt cannot
// spell (file_names.h) is looked up by those bytes.
enum class NodeKind {
    Missing,
    RegularFile,
    Folder,
    Other,  // a device, a named pipe (FIFO) or a socket
};
NodeKind KindOfNode(const QString& path);

// True when anything but a folder stands at path: a regular file, a device, a named pipe or a
// socket. Writing there would put the bytes into it, so the user is asked first; a link counts
// by what it points to.
bool FileExists(const QString& path);

// Opens path for reading by the bytes of its name (file_names.h): a name that is not UTF-8 opens
// the very file the user named. Nothing on success, else the system's reason.
std::optional<QString> OpenToRead(QFile& file, const QString& path);

// The lines of a text file, or why it could not be read.
struct TextLines {
    QStringList lines;
    // Set when the file could not be opened or read: "Cannot read <path>: <system's reason>".
    // lines is then empty.
    std::optional<QString> error;
};

// Reads a whole text file as lines without their ends. CR LF, a lone LF and a lone CR each end a
// line, so a file written on Windows, on Linux or by an old Mac editor reads the same. The last
// line needs no end; an empty file has no lines, and a file of one line end has one empty line.
// The bytes are read as UTF-8: a byte order mark at the start is skipped, and each byte that is
// not valid UTF-8 becomes U+FFFD, so binary junk reads as text and never fails. Only a regular
// file is read: any other node is refused with "Cannot read <path>: it is not a regular file"
// before it is opened, so a named pipe without a writer cannot hold the program up.
TextLines ReadTextLines(const QString& path);

// Why a file that the system would not let be written cannot be, found without changing
// anything, for a writer (QSettings) that only says that it failed: "/home/u/.config/tavrino is
// a file, not a folder" where a part of the folder's path is a file, else the system's reason
// for the file or its nearest existing folder ("Permission denied"); a general reason where
// neither explains it (a full disk).
QString WhyNotWritable(const QString& path);

// What a write does where a node other than a regular file or a folder stands.
enum class OtherNodes {
    WriteInto,  // writes the bytes into it, as cp does: --image /dev/stdout, a pipe, /dev/null
    // The same, except that a named pipe no program is reading is an error ("Cannot write
    // <path>: no program is reading the pipe") instead of a wait for a reader: a window must not
    // freeze on a save.
    WriteIntoWithoutWaiting,
    Refuse,  // "Cannot write <path>: it is not a regular file"; the node is left as it was
};

// Replaces the regular file at path (or creates it) by bytes, atomically: the bytes go to a
// temporary file in the same folder, which is synced to disk and then renamed over the old file.
// On any failure the old file stays byte for byte (or stays missing) and no temporary file is
// left behind. When the folder lets no temporary file be made but the file itself may be
// written, the file is written in place instead (see the comment in the source). A link is
// followed and its target replaced. A device, a pipe or a socket at path is never removed or
// renamed over: others says what happens to it. A folder at path is an error. A name that keeps
// bytes Qt cannot spell (file_names.h) is written at those very bytes, by the same rules. Returns
// the message "Cannot write <path>: <system's reason>" on failure, nothing on success.
std::optional<QString> WriteFileAtomically(const QString& path, QByteArrayView bytes,
                                           OtherNodes others = OtherNodes::WriteInto);

// The bytes of a file as they are made, piece after piece: each call gives the next piece, which
// stays valid until the next call, and an empty piece ends the file. A large file (the 9 MB image)
// is then written from a small buffer that stays warm instead of being built whole in memory.
using ByteChunks = std::function<QByteArrayView()>;

// The same, with the bytes given piece by piece; each piece is written, and its count checked,
// before the next is asked for. Every rule above holds: a failure keeps the old file and leaves
// no temporary file behind.
std::optional<QString> WriteFileAtomically(const QString& path, const ByteChunks& chunks,
                                           OtherNodes others = OtherNodes::WriteInto);

}  // namespace tavrino::platform
