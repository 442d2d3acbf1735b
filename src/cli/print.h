#pragma once

// Text onto a C stream, as UTF-8.

#include <cerrno>
#include <cstdio>
#include <span>
#include <string>

#include <QByteArray>
#include <QString>

namespace tavrino::cli {

inline void Print(std::FILE* file, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
}

// Texts made in parts (each part of a table on its own thread) written one after another, then
// flushed. Zero when all of it was written, else the errno of the failure (EIO when the stream
// gave none).
inline int WriteInOrder(std::span<const std::string> texts, std::FILE* out) {
    errno = 0;
    for (const std::string& text : texts) {
        if (std::fwrite(text.data(), 1, text.size(), out) != text.size()) {
            return errno != 0 ? errno : EIO;
        }
    }
    if (std::fflush(out) != 0) {
        return errno != 0 ? errno : EIO;
    }
    return 0;
}

}  // namespace tavrino::cli
