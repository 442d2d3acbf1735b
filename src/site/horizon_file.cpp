#include "site/horizon_file.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <utility>
#include <vector>

#include <QFile>
#include <QList>
#include <QRegularExpression>

#include "platform/file_names.h"
#include "platform/files.h"
#include "site/horizon_formats.h"

namespace tavrino::site {
namespace {

// The lines of a text, the last one counted only where it holds anything; at least 1.
int LineCount(const QByteArray& bytes) {
    const qsizetype ends = bytes.count('\n');
    const bool openLast = !bytes.isEmpty() && !bytes.endsWith('\n');
    return static_cast<int>(std::max<qsizetype>(1, ends + (openLast ? 1 : 0)));
}

// The fields of a line of ASCII text, split at blanks, ',' and ';' as the separators below
// split them; false for a line with any other byte, which is split as text instead. A file of
// 100,000 points is read in a few milliseconds this way.
bool SplitAscii(QByteArrayView line, QStringList& fields) {
    fields.clear();
    qsizetype start = -1;
    for (qsizetype k = 0; k <= line.size(); ++k) {
        const char c = k < line.size() ? line[k] : ' ';
        if (static_cast<unsigned char>(c) >= 0x80) {
            return false;
        }
        const bool separator = c == ' ' || (c >= '\t' && c <= '\r') || c == ',' || c == ';';
        if (!separator && start < 0) {
            start = k;
        } else if (separator && start >= 0) {
            fields.append(QString::fromLatin1(line.sliced(start, k - start)));
            start = -1;
        }
    }
    return true;
}

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

// UTF-16 by its byte order mark, or without one by a NUL byte beside the first character, as an
// editor's "Unicode" of a text that starts with a digit or a letter leaves it.
bool IsUtf16(const QByteArray& bytes) {
    if (bytes.startsWith("\xFF\xFE") || bytes.startsWith("\xFE\xFF")) {
        return true;
    }
    return bytes.size() >= 2 && (bytes[0] == '\0') != (bytes[1] == '\0');
}

bool LooksLikeJson(const QByteArray& bytes) {
    return bytes.trimmed().startsWith('{');
}

// A plain decimal number of ASCII text read by the standard library, which is many times quicker
// than Qt's reading; anything else (a sign '+', a word) is left to Qt's, which has the last word.
bool ReadPlainNumber(const QString& text, double& value) {
    char ascii[64];
    const qsizetype n = text.size();
    if (n == 0 || n > static_cast<qsizetype>(sizeof ascii) || text[0] == u'+') {
        return false;
    }
    for (qsizetype k = 0; k < n; ++k) {
        const char16_t c = text[k].unicode();
        if (!((c >= u'0' && c <= u'9') || c == u'.' || c == u'-' || c == u'e' || c == u'E')) {
            return false;
        }
        ascii[k] = static_cast<char>(c);
    }
    const auto [end, error] = std::from_chars(ascii, ascii + n, value);
    return error == std::errc() && end == ascii + n;
}

}  // namespace

QString ReadDegrees(const QString& text, const QString& what, double& value) {
    return ReadAngle(text, what, QStringLiteral("degrees"), value);
}

QString ReadAngle(const QString& text, const QString& what, const QString& unit, double& value) {
    bool ok = ReadPlainNumber(text, value);
    if (!ok) {
        value = text.toDouble(&ok);
    }
    if (!ok || !std::isfinite(value)) {
        return QStringLiteral("the %1 '%2' is not a number of %3").arg(what, text.left(40), unit);
    }
    return QString();
}

SkylineFile ParsePointList(const QByteArray& bytes, const QString& name,
                           const PointColumns& columns) {
    std::vector<sky::HorizonPoint> points;
    static const QRegularExpression kSeparators(QStringLiteral("[\\s,;]+"));
    const QString second =
        columns.zenithDistance ? QStringLiteral("zenith distance") : QStringLiteral("elevation");
    const QList<QByteArray> lines = bytes.split('\n');
    QStringList fields;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArrayView line = lines[i];
        if (const qsizetype hash = line.indexOf('#'); hash >= 0) {
            line.truncate(hash);
        }
        if (!SplitAscii(line, fields)) {
            fields = QString::fromUtf8(line).split(kSeparators, Qt::SkipEmptyParts);
        }
        if (fields.isEmpty()) {
            continue;
        }
        const int lineNumber = static_cast<int>(i) + 1;
        if (fields.size() != 2) {
            return SkylineRefusal(
                name, lineNumber,
                QStringLiteral("expected an azimuth and an %1 in %2, not '%3'")
                    .arg(second, columns.unit, QString::fromUtf8(line).trimmed().left(60)));
        }
        double azimuth = 0;
        double other = 0;
        QString why = ReadAngle(fields[0], QStringLiteral("azimuth"), columns.unit, azimuth);
        if (why.isEmpty()) {
            why = ReadAngle(fields[1], second, columns.unit, other);
        }
        if (why.isEmpty()) {
            other *= columns.secondUnitDeg;
            why = AddSkylinePoint(points, {azimuth * columns.azimuthUnitDeg + columns.turnDeg,
                                           columns.zenithDistance ? 90 - other : other});
        }
        if (!why.isEmpty()) {
            return SkylineRefusal(name, lineNumber, why);
        }
    }
    return FinishSkyline(std::move(points), SkylineFormat::Ours, name, LineCount(bytes));
}

bool PrepareText(const QByteArray& raw, const QString& name, QByteArray& text,
                 SkylineFile& refusal) {
    if (IsUtf16(raw)) {
        refusal = SkylineRefusal(name, 0,
                                 QStringLiteral("the file is UTF-16 text; save it as UTF-8 and "
                                                "read it again"));
        return false;
    }
    // An editor's byte order mark before the first point, or before PVGIS's JSON, is no part of
    // either.
    text = raw.startsWith(kUtf8Bom) ? raw.mid(3) : raw;
    return true;
}

QString AddSkylinePoint(std::vector<sky::HorizonPoint>& points, const sky::HorizonPoint& point) {
    if (!(point.elevationDeg >= kMinSkylineElevationDeg &&
          point.elevationDeg <= kMaxSkylineElevationDeg)) {
        return QStringLiteral("the elevation %1 lies outside %2 to %3 degrees")
            .arg(point.elevationDeg)
            .arg(kMinSkylineElevationDeg)
            .arg(kMaxSkylineElevationDeg);
    }
    if (points.size() >= static_cast<std::size_t>(kMaxSkylinePoints)) {
        return QStringLiteral("more than %1 points").arg(kMaxSkylinePoints);
    }
    points.push_back(point);
    return QString();
}

SkylineFile SkylineRefusal(const QString& name, int line, const QString& why) {
    SkylineFile file;
    file.error = line > 0 ? QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(why)
                          : QStringLiteral("%1: %2").arg(name, why);
    return file;
}

SkylineFile FinishSkyline(std::vector<sky::HorizonPoint> points, SkylineFormat format,
                          const QString& name, int lastLine) {
    SkylineFile file;
    if (points.empty()) {
        file = SkylineRefusal(name, lastLine, QStringLiteral("the file holds no point"));
    } else {
        file.profile.emplace(std::move(points));
    }
    file.format = format;
    return file;
}

SkylineFile ParseSkyline(const QByteArray& raw, const QString& name) {
    QByteArray bytes;
    if (SkylineFile refusal; !PrepareText(raw, name, bytes, refusal)) {
        return refusal;
    }
    if (LooksLikeJson(bytes)) {
        return ParsePvgisJson(bytes, name);
    }
    if (const int header = PvgisHeaderLine(bytes); header > 0) {
        return ParsePvgisCsv(bytes, name, header);
    }
    return ParsePointList(bytes, name, PointColumns{});
}

SkylineFile ReadSkylineFile(const QString& path) {
    // Named in messages as the output files are: a byte that is not UTF-8 as \xHH.
    const QString shown = platform::ShownFileName(path);
    if (platform::KindOfNode(path) == platform::NodeKind::Folder) {
        return SkylineRefusal(shown, 0, QStringLiteral("is a folder, not a skyline file"));
    }
    QFile file;
    if (const auto reason = platform::OpenToRead(file, path)) {
        return SkylineRefusal(shown, 0, QStringLiteral("cannot be read: %1").arg(*reason));
    }
    // Read in pieces up to the bound, so that a pipe or a device is read just once and an
    // endless one is not read for ever.
    QByteArray bytes;
    while (bytes.size() <= kMaxSkylineFileBytes) {
        const QByteArray piece = file.read(kMaxSkylineFileBytes + 1 - bytes.size());
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    if (file.error() != QFileDevice::NoError) {
        return SkylineRefusal(shown, 0,
                              QStringLiteral("cannot be read: %1").arg(file.errorString()));
    }
    if (bytes.size() > kMaxSkylineFileBytes) {
        return SkylineRefusal(shown, static_cast<int>(bytes.count('\n')),
                              QStringLiteral("the file runs on past %1 MiB")
                                  .arg(kMaxSkylineFileBytes / (1024 * 1024)));
    }
    return ParseSkyline(bytes, shown);
}

}  // namespace tavrino::site
