#pragma once

// Reading back what a chart's SVG file holds: its texts, dots and lines, and whether xmllint
// takes it as well-formed XML.

#include <vector>

#include <QByteArray>
#include <QFont>
#include <QFontMetricsF>
#include <QPointF>
#include <QProcess>
#include <QRectF>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QString>
#include <QStringList>

namespace tavrino::testing {

// The contents of every <text> element.
inline QStringList SvgTexts(const QByteArray& svg) {
    QStringList texts;
    static const QRegularExpression text(QStringLiteral("<text[^>]*>([^<]*)</text>"));
    for (const auto& m : text.globalMatch(QString::fromUtf8(svg))) {
        texts << m.captured(1);
    }
    return texts;
}

// A text of the SVG and the box its letters cover.
struct SvgText {
    QString text;
    QRectF box;
};

// Every <text> with its box, measured in the font the file names (the chart's face, at its
// pixel size), from the top of its tallest letter to the bottom of its lowest.
inline std::vector<SvgText> SvgTextBoxes(const QByteArray& svg) {
    std::vector<SvgText> out;
    static const QRegularExpression text(
        QStringLiteral("<text[^>]* x=\"([-0-9.e]+)\" y=\"([-0-9.e]+)\" font-family=\"([^\"]*)\" "
                       "font-size=\"([0-9.]+)\"[^>]*>([^<]*)</text>"));
    for (const auto& m : text.globalMatch(QString::fromUtf8(svg))) {
        QFont font(m.captured(3));
        font.setPixelSize(m.captured(4).toInt());
        const QFontMetricsF metrics(font);
        const QString s = m.captured(5);
        out.push_back(
            {s, QRectF(m.captured(1).toDouble(), m.captured(2).toDouble() - metrics.ascent(),
                       metrics.horizontalAdvance(s), metrics.ascent() + metrics.descent())});
    }
    return out;
}

// Every <circle> (the dots) as its square.
inline std::vector<QRectF> SvgDotBoxes(const QByteArray& svg) {
    std::vector<QRectF> dots;
    static const QRegularExpression circle(
        QStringLiteral("<circle cx=\"([-0-9.e]+)\" cy=\"([-0-9.e]+)\" r=\"([-0-9.e]+)\""));
    for (const auto& m : circle.globalMatch(QString::fromUtf8(svg))) {
        const double r = m.captured(3).toDouble();
        dots.emplace_back(m.captured(1).toDouble() - r, m.captured(2).toDouble() - r, 2 * r, 2 * r);
    }
    return dots;
}

// The centres of every <circle> (the dots).
inline std::vector<QPointF> SvgDots(const QByteArray& svg) {
    std::vector<QPointF> dots;
    static const QRegularExpression ellipse(
        QStringLiteral("<circle cx=\"([-0-9.e]+)\" cy=\"([-0-9.e]+)\""));
    for (const auto& m : ellipse.globalMatch(QString::fromUtf8(svg))) {
        dots.emplace_back(m.captured(1).toDouble(), m.captured(2).toDouble());
    }
    return dots;
}

// The points of every <polyline>: the paths' lines, the grid's lines and the plot's frame.
inline std::vector<std::vector<QPointF>> SvgPolylines(const QByteArray& svg) {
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
inline QString XmllintComplaint(const QString& path) {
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
