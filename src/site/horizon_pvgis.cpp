// PVGIS's horizon output, as its documentation lays it out: azimuth A from south, west positive
// (-180 to 180; A_hor in some versions), and the horizon's height H_hor, both in degrees.

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QList>
#include <QRegularExpression>

#include "site/horizon_formats.h"

namespace tavrino::site {
namespace {

// PVGIS's south-based, west-positive azimuth turned to ours: north 0, east 90.
double FromPvgisAzimuth(double a) {
    return a + 180;
}

QStringList FieldsOf(const QByteArray& line) {
    static const QRegularExpression kBlanks(QStringLiteral("\\s+"));
    return QString::fromUtf8(line).trimmed().split(kBlanks, Qt::SkipEmptyParts);
}

struct Columns {
    qsizetype azimuth = -1;
    qsizetype elevation = -1;
};

Columns ColumnsOf(const QStringList& fields) {
    Columns c;
    for (qsizetype i = 0; i < fields.size(); ++i) {
        if (fields[i] == u"A" || fields[i] == u"A_hor") {
            c.azimuth = c.azimuth < 0 ? i : c.azimuth;
        } else if (fields[i] == u"H_hor") {
            c.elevation = c.elevation < 0 ? i : c.elevation;
        }
    }
    return c;
}

// A line without its comment, if it has one.
QByteArray WithoutComment(const QByteArray& line) {
    const qsizetype hash = line.indexOf('#');
    return hash < 0 ? line : line.left(hash);
}

// PVGIS's notes under the table begin with the first column explained: a name, then ':' ("A:
// Azimuth (0 = S, 90 = W, -90 = E) (degree).", "A_sun (w): ...").
bool IsFooter(const QStringList& fields) {
    static const QRegularExpression kExplained(QStringLiteral("^[A-Za-z][^:]*:"));
    return kExplained.match(fields.join(u' ')).hasMatch();
}

// The line of the n-th (from 0) "H_hor" key after the offset: where the n-th point stands.
int LineOfKey(const QByteArray& bytes, qsizetype from, qsizetype n) {
    qsizetype at = from;
    for (qsizetype k = 0; k <= n && at >= 0; ++k) {
        at = bytes.indexOf("\"H_hor\"", at + 1);
    }
    if (at < 0) {
        at = bytes.size();
    }
    return static_cast<int>(bytes.left(at).count('\n')) + 1;
}

}  // namespace

int PvgisHeaderLine(const QByteArray& bytes) {
    const QList<QByteArray> lines = bytes.split('\n');
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (!lines[i].contains("H_hor")) {
            continue;  // no header, and splitting each of 100,000 lines into fields is slow
        }
        // A comment may name the columns ("# columns: A H_hor") in a file of our own format:
        // only what stands before a '#' can be PVGIS's header.
        const Columns c = ColumnsOf(FieldsOf(WithoutComment(lines[i])));
        if (c.azimuth >= 0 && c.elevation >= 0) {
            return static_cast<int>(i) + 1;
        }
    }
    return 0;
}

SkylineFile ParsePvgisCsv(const QByteArray& bytes, const QString& name, int headerLine) {
    std::vector<sky::HorizonPoint> points;
    const QList<QByteArray> lines = bytes.split('\n');
    const Columns columns = ColumnsOf(FieldsOf(WithoutComment(lines[headerLine - 1])));
    for (qsizetype i = headerLine; i < lines.size(); ++i) {
        const QStringList fields = FieldsOf(WithoutComment(lines[i]));
        if (fields.isEmpty()) {
            continue;  // a blank line or a comment, as anywhere else in a skyline file
        }
        const int lineNumber = static_cast<int>(i) + 1;
        if (IsFooter(fields)) {
            break;
        }
        bool number = false;
        fields[0].toDouble(&number);
        if (!number) {
            // A table edited by hand must not end early without a word: every row counts.
            return SkylineRefusal(name, lineNumber,
                                  QStringLiteral("expected a row of the table or its notes "
                                                 "('A: Azimuth ...'), not '%1'")
                                      .arg(fields.join(u' ').left(60)));
        }
        if (fields.size() <= std::max(columns.azimuth, columns.elevation)) {
            return SkylineRefusal(name, lineNumber,
                                  QStringLiteral("a row of the table without its A and H_hor"));
        }
        sky::HorizonPoint point;
        QString why =
            ReadDegrees(fields[columns.azimuth], QStringLiteral("azimuth"), point.azimuthDeg);
        if (why.isEmpty()) {
            why = ReadDegrees(fields[columns.elevation], QStringLiteral("elevation"),
                              point.elevationDeg);
        }
        point.azimuthDeg = FromPvgisAzimuth(point.azimuthDeg);
        if (why.isEmpty()) {
            why = AddSkylinePoint(points, point);
        }
        if (!why.isEmpty()) {
            return SkylineRefusal(name, lineNumber, why);
        }
    }
    return FinishSkyline(std::move(points), SkylineFormat::PvgisCsv, name, headerLine + 1);
}

SkylineFile ParsePvgisJson(const QByteArray& bytes, const QString& name) {
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        const int line = static_cast<int>(bytes.left(parse.offset).count('\n')) + 1;
        return SkylineRefusal(
            name, line, QStringLiteral("not JSON as PVGIS writes it: %1").arg(parse.errorString()));
    }
    const QJsonValue profile = doc.object()
                                   .value(QStringLiteral("outputs"))
                                   .toObject()
                                   .value(QStringLiteral("horizon_profile"));
    const qsizetype keyAt = bytes.indexOf("\"horizon_profile\"");
    const int keyLine = static_cast<int>(bytes.left(std::max<qsizetype>(keyAt, 0)).count('\n')) + 1;
    if (!profile.isArray()) {
        return SkylineRefusal(name, keyAt < 0 ? 1 : keyLine,
                              QStringLiteral("no list outputs.horizon_profile in the JSON"));
    }
    std::vector<sky::HorizonPoint> points;
    const QJsonArray rows = profile.toArray();
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject o = rows[i].toObject();
        const QJsonValue a = o.contains(QStringLiteral("A")) ? o.value(QStringLiteral("A"))
                                                             : o.value(QStringLiteral("A_hor"));
        const QJsonValue h = o.value(QStringLiteral("H_hor"));
        QString why;
        if (!a.isDouble() || !h.isDouble()) {
            why =
                QStringLiteral("point %1 of horizon_profile lacks a number A or H_hor").arg(i + 1);
        } else {
            why = AddSkylinePoint(points, {FromPvgisAzimuth(a.toDouble()), h.toDouble()});
        }
        if (!why.isEmpty()) {
            return SkylineRefusal(name, LineOfKey(bytes, keyAt, i), why);
        }
    }
    return FinishSkyline(std::move(points), SkylineFormat::PvgisJson, name, keyLine);
}

}  // namespace tavrino::site
