/*
 * Turns the bytes of a skyline file into a list of points, or into an error text that names the
 * file and, where known, the line. ReadSkylineFile reads a bounded amount and hands it to
 * ParseSkyline, which picks one of three parsers by content alone, not by file name. The line
 * parser here sends each value through ReadDegrees and each point through AddSkylinePoint; both
 * return an empty string on success, else the reason. SkylineRefusal wraps a reason in a fresh
 * SkylineFile, so points gathered before a bad line are dropped.
 */
#include "platform/horizon_file.h"

#include <algorithm>
#include <cmath>

#include <QFile>
#include <QFileInfo>
#include <QList>
#include <QRegularExpression>

#include "platform/horizon_formats.h"

namespace tavrino::platform {
namespace {

// The lines of a text, the last one counted only where it holds anything; at least 1.
int LineCount(const QByteArray& bytes) {
    const qsizetype ends = bytes.count('\n');
    // "a\nb" has one line end and an open last line, so 2; "a\n" gives 1, and empty input is
    // raised to 1.
    const bool openLast = !bytes.isEmpty() && !bytes.endsWith('\n');
    return static_cast<int>(std::max<qsizetype>(1, ends + (openLast ? 1 : 0)));
}

// Our own format: one point a line.
SkylineFile ParseOurs(const QByteArray& bytes, const QString& name) {
    SkylineFile file;
    // A run of separators counts as one, so "120, 5" and "120;5" both give two fields.
    static const QRegularExpression kSeparators(QStringLiteral("[\\s,;]+"));
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        QByteArray line = lines[i];
        if (const qsizetype hash = line.indexOf('#'); hash >= 0) {
            line.truncate(hash);
        }
        const QString text = QString::fromUtf8(line).trimmed();
        if (text.isEmpty()) {
            continue;
        }
        // Counted from the index in the full split, so skipped blank and comment lines still
        // count.
        const int lineNumber = static_cast<int>(i) + 1;
        const QStringList fields = text.split(kSeparators, Qt::SkipEmptyParts);
        if (fields.size() != 2) {
            return SkylineRefusal(name, lineNumber,
                                  QStringLiteral("expected an azimuth and an elevation in "
                                                 "degrees, not '%1'")
                                      .arg(text.left(60)));
        }
        SkylinePoint point;
        // The first failure stays in why and skips the later steps, so a point is added only when
        // both values were read.
        QString why = ReadDegrees(fields[0], QStringLiteral("azimuth"), point.azimuthDeg);
        if (why.isEmpty()) {
            why = ReadDegrees(fields[1], QStringLiteral("elevation"), point.elevationDeg);
        }
        if (why.isEmpty()) {
            why = AddSkylinePoint(file, point);
        }
        if (!why.isEmpty()) {
            return SkylineRefusal(name, lineNumber, why);
        }
    }
    return FinishSkyline(std::move(file), name, LineCount(bytes));
}

bool LooksLikeJson(const QByteArray& bytes) {
    return bytes.trimmed().startsWith('{');
}

}  // namespace

QString ReadDegrees(const QString& text, const QString& what, double& value) {
    bool ok = false;
    value = text.toDouble(&ok);
    if (!ok || !std::isfinite(value)) {
        return QStringLiteral("the %1 '%2' is not a number of degrees").arg(what, text.left(40));
    }
    return QString();
}

QString AddSkylinePoint(SkylineFile& file, const SkylinePoint& point) {
    // Written as a negated range so that a NaN, which fails every comparison, is refused too.
    if (!(point.elevationDeg >= kMinSkylineElevationDeg &&
          point.elevationDeg <= kMaxSkylineElevationDeg)) {
        return QStringLiteral("the elevation %1 lies outside %2 to %3 degrees")
            .arg(point.elevationDeg)
            .arg(kMinSkylineElevationDeg)
            .arg(kMaxSkylineElevationDeg);
    }
    // Checked before the push, so exactly kMaxSkylinePoints points are still accepted.
    if (file.points.size() >= static_cast<std::size_t>(kMaxSkylinePoints)) {
        return QStringLiteral("more than %1 points").arg(kMaxSkylinePoints);
    }
    file.points.push_back(point);
    return QString();
}

SkylineFile SkylineRefusal(const QString& name, int line, const QString& why) {
    SkylineFile file;
    // A line of 0 or less means no line is known, and the number is left out.
    file.error = line > 0 ? QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(why)
                          : QStringLiteral("%1: %2").arg(name, why);
    return file;
}

SkylineFile FinishSkyline(SkylineFile file, const QString& name, int lastLine) {
    if (file.points.empty()) {
        return SkylineRefusal(name, lastLine, QStringLiteral("the file holds no point"));
    }
    return file;
}

SkylineFile ParseSkyline(const QByteArray& bytes, const QString& name) {
    // The order matters: the last parser is the fallback, so text of no recognised format is
    // refused there with a line number.
    if (LooksLikeJson(bytes)) {
        return ParsePvgisJson(bytes, name);
    }
    if (const int header = PvgisHeaderLine(bytes); header > 0) {
        return ParsePvgisCsv(bytes, name, header);
    }
    return ParseOurs(bytes, name);
}

SkylineFile ReadSkylineFile(const QString& path) {
    if (QFileInfo(path).isDir()) {
        return SkylineRefusal(path, 0, QStringLiteral("is a folder, not a skyline file"));
    }
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        return SkylineRefusal(path, 0,
                              QStringLiteral("cannot be read: %1").arg(file.errorString()));
    }
    // Read in pieces up to the bound, so that a pipe or a device is read just once and an
    // endless one is not read for ever.
    QByteArray bytes;
    while (bytes.size() <= kMaxSkylineFileBytes) {
        // Asks for one byte beyond the bound: a file of exactly the bound passes, while one byte
        // more ends the loop and is refused below.
        const QByteArray piece = file.read(kMaxSkylineFileBytes + 1 - bytes.size());
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    // An empty piece means either the end or a failure; only this check tells them apart and keeps
    // a partly read file from being parsed.
    if (file.error() != QFileDevice::NoError) {
        return SkylineRefusal(path, 0,
                              QStringLiteral("cannot be read: %1").arg(file.errorString()));
    }
    if (bytes.size() > kMaxSkylineFileBytes) {
        return SkylineRefusal(path, static_cast<int>(bytes.count('\n')),
                              QStringLiteral("the file runs on past %1 MiB")
                                  .arg(kMaxSkylineFileBytes / (1024 * 1024)));
    }
    return ParseSkyline(bytes, path);
}

}  // namespace tavrino::platform
