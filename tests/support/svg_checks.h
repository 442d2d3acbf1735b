#pragma once

// Reading back what a chart's SVG file holds: its texts, dots and lines, and whether xmllint
// takes it as well-formed XML.

#include <vector>

#include <QByteArray>
#include <QPointF>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace tavrino::testing {

// The contents of every <text> element.
inline QStringList svgTexts(const QByteArray& svg) {
    QStringList texts;
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    for (const auto& m : text.globalMatch(QString::fromUtf8(svg))) {
        texts << m.captured(1);
    }
    return texts;
}

// The centres of every <circle> (the dots).
inline std::vector<QPointF> svgDots(const QByteArray& svg) {
    std::vector<QPointF> dots;
    static const QRegularExpression ellipse(
        QStringLiteral("<circle cx=\"([-0-9.e]+)\" cy=\"([-0-9.e]+)\""));
    for (const auto& m : ellipse.globalMatch(QString::fromUtf8(svg))) {
        dots.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return dots;
}

// The points of every <polyline>: the paths' lines, the grid's lines and the plot's frame.
inline std::vector<std::vector<QPointF>> svgPolylines(const QByteArray& svg) {
    std::vector<std::vector<QPointF>> lines;
    static const QRegularExpression polyline(QStringLiteral("<polyline[^>]* points=\"([^\"]*)\""));
    for (const auto& m : polyline.globalMatch(QString::fromUtf8(svg))) {
        std::vector<QPointF>& line = lines.emplace_back();
        for (const QString& pair : m.captured(1).split(u' ', Qt::SkipEmptyParts)) {
            const QStringList xy = pair.split(u',');
            if (xy.size() == 2) {
                line.emplace_back(xy[0].toDouble(), xy[1].toDouble());
            }
        }
    }
    return lines;
}

// xmllint's verdict on a file: empty when it accepts it or is not installed, else its output.
inline QString xmllintComplaint(const QString& path) {
    const QString xmllint = QStandardPaths::findExecutable(QStringLiteral("xmllint"));
    if (xmllint.isEmpty()) {
        return {};
    }
    QProcess process;
    process.setProcessChannelMode(QProcess::MergedChannels);
    process.start(xmllint, {QStringLiteral("--noout"), path});
    if (!process.waitForFinished(30000) || process.exitCode() != 0) {
        return QStringLiteral("xmllint refused %1: %2")
            .arg(path, QString::fromLocal8Bit(process.readAll()));
    }
    return {};
}

}  // namespace tavrino::testing
