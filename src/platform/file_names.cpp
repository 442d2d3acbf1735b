#include "platform/file_names.h"

#include <sys/stat.h>

#include <optional>
#include <tuple>

#include <QDir>
#include <QFileInfo>

namespace tavrino::platform {
namespace {

constexpr char16_t kKeptByteBase = 0xDC00;  // a kept byte b stands as kKeptByteBase + b

// The length of the valid UTF-8 sequence at the start of bytes (1 to 4), or 0 where none starts:
// overlong forms, surrogates and values past U+10FFFF are not valid.
int ValidSequence(QByteArrayView bytes) {
    const auto byte = [&](qsizetype i) { return static_cast<unsigned char>(bytes[i]); };
    const unsigned char lead = byte(0);
    if (lead < 0x80) {
        return 1;
    }
    int length = 0;
    char32_t value = 0;
    char32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2, value = lead & 0x1F, least = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, value = lead & 0x0F, least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4, value = lead & 0x07, least = 0x10000;
    } else {
        return 0;
    }
    if (bytes.size() < length) {
        return 0;
    }
    for (int i = 1; i < length; ++i) {
        if ((byte(i) & 0xC0) != 0x80) {
            return 0;
        }
        value = (value << 6) | (byte(i) & 0x3F);
    }
    const bool surrogate = value >= 0xD800 && value <= 0xDFFF;
    return value < least || value > 0x10FFFF || surrogate ? 0 : length;
}

// The position of the kept byte at or after from, or the size when there is none. A low
// surrogate after a high one is half of a character, not a kept byte.
qsizetype NextKeptByte(const QString& name, qsizetype from) {
    for (qsizetype i = from; i < name.size(); ++i) {
        const char16_t unit = name[i].unicode();
        if (QChar::isHighSurrogate(unit) && i + 1 < name.size() && name[i + 1].isLowSurrogate()) {
            ++i;
        } else if (unit >= kKeptByteBase + 0x80 && unit <= kKeptByteBase + 0xFF) {
            return i;
        }
    }
    return name.size();
}

// Where a name leads: the node itself, or its folder and last part while it does not exist.
using Place = std::tuple<dev_t, ino_t, QByteArray>;

std::optional<Place> PlaceOf(const QString& name) {
    struct stat status {};
    if (::stat(NativeFileName(name).constData(), &status) == 0) {
        return Place{status.st_dev, status.st_ino, {}};
    }
    const qsizetype slash = name.lastIndexOf(u'/');
    const QString folder = slash < 0 ? QStringLiteral(".") : name.left(qMax<qsizetype>(slash, 1));
    if (::stat(NativeFileName(folder).constData(), &status) == 0) {
        return Place{status.st_dev, status.st_ino, NativeFileName(name.mid(slash + 1))};
    }
    return std::nullopt;
}

}  // namespace

QString FileNameFromNative(QByteArrayView bytes) {
    QString name;
    qsizetype runStart = 0;
    qsizetype i = 0;
    while (i < bytes.size()) {
        if (const int length = ValidSequence(bytes.sliced(i)); length > 0) {
            i += length;
            continue;
        }
        name += QString::fromUtf8(bytes.sliced(runStart, i - runStart));
        name += QChar(static_cast<char16_t>(kKeptByteBase + static_cast<unsigned char>(bytes[i])));
        runStart = ++i;
    }
    return name + QString::fromUtf8(bytes.sliced(runStart));
}

QByteArray NativeFileName(const QString& name) {
    QByteArray bytes;
    qsizetype runStart = 0;
    for (qsizetype i = NextKeptByte(name, 0); i < name.size(); i = NextKeptByte(name, i)) {
        bytes += QStringView(name).sliced(runStart, i - runStart).toUtf8();
        bytes += static_cast<char>(name[i].unicode() - kKeptByteBase);
        runStart = ++i;
    }
    return bytes + QStringView(name).sliced(runStart).toUtf8();
}

bool KeepsNativeBytes(const QString& name) {
    return NextKeptByte(name, 0) < name.size();
}

QString ShownFileName(const QString& name) {
    QString shown;
    qsizetype runStart = 0;
    for (qsizetype i = NextKeptByte(name, 0); i < name.size(); i = NextKeptByte(name, i)) {
        shown += QStringView(name).sliced(runStart, i - runStart);
        shown +=
            QStringLiteral("\\x%1").arg(name[i].unicode() - kKeptByteBase, 2, 16, QLatin1Char('0'));
        runStart = ++i;
    }
    shown += QStringView(name).sliced(runStart);
    return QDir::toNativeSeparators(shown);
}

bool SameFile(const QString& a, const QString& b) {
    const std::optional<Place> placeA = PlaceOf(a);
    const std::optional<Place> placeB = PlaceOf(b);
    if (placeA && placeB) {
        return *placeA == *placeB;
    }
    return QDir::cleanPath(QDir::current().absoluteFilePath(a)) ==
           QDir::cleanPath(QDir::current().absoluteFilePath(b));
}

}  // namespace tavrino::platform
