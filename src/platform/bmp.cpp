#include "platform/bmp.h"

#include <QBuffer>
#include <QDir>
#include <QImageWriter>

#include "platform/files.h"

namespace tavrino::platform {

QByteArray encodeBmp(const QImage& image) {
    if (image.isNull()) {
        return QByteArray();
    }
    // Encoding into memory first means the file itself is written in one checked write.
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    QImageWriter writer(&buffer, "bmp");
    if (!writer.write(image)) {
        return QByteArray();
    }
    return bytes;
}

std::optional<QString> saveBmp(const QString& path, const QImage& image) {
    const QByteArray bytes = encodeBmp(image);
    if (bytes.isEmpty()) {
        return QStringLiteral("Cannot write %1: the image could not be encoded")
            .arg(QDir::toNativeSeparators(path));
    }
    return writeFileAtomically(path, bytes);
}

}  // namespace tavrino::platform
