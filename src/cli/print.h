#pragma once

// Text onto a C stream, as UTF-8.

#include <cstdio>

#include <QByteArray>
#include <QString>

namespace tavrino::cli {

inline void Print(std::FILE* file, const QString& text) {
    const QByteArray bytes = text.toUtf8();
    std::fwrite(bytes.constData(), 1, static_cast<std::size_t>(bytes.size()), file);
}

}  // namespace tavrino::cli
