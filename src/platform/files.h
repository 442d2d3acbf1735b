#pragma once

// The file services of the program: the existence test, reading a text file as lines and
// replacing a file whole. Paths use "/" (Qt accepts it on every system); messages show them in
// the system's own form.

#include <optional>

#include <QByteArrayView>
#include <QString>
#include <QStringList>

namespace tavrino::platform {

// True when a file (not a folder) stands at path; a link counts by what it points to.
bool fileExists(const QString& path);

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
// not valid UTF-8 becomes U+FFFD, so binary junk reads as text and never fails.
TextLines readTextLines(const QString& path);

// Replaces the file at path by bytes, atomically: the bytes go to a temporary file in the same
// folder, which is synced to disk and then renamed over the old file. On any failure the old
// file stays byte for byte (or stays missing) and no temporary file is left behind. Returns the
// message "Cannot write <path>: <system's reason>" on failure, nothing on success.
std::optional<QString> writeFileAtomically(const QString& path, QByteArrayView bytes);

}  // namespace tavrino::platform
