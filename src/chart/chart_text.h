#pragma once

// Lines of text on a chart: where a text starts when it is started, centred or ended at a point,
// and the baseline that centres a line on a height. Shared by the charts' painters and the
// placing of their labels, so that a label's box and its painted text agree.

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QPointF>
#include <QString>

namespace tavrino::chart {

enum class Align { Left, Centre, Right };

// The left end of a text width wide that is started, centred or ended at x.
inline double AlignedLeft(double x, double width, Align align) {
    return align == Align::Left ? x : align == Align::Centre ? x - width / 2 : x - width;
}

// Text in the painter's font with its baseline at y, started, centred or ended at x.
inline void PaintText(QPainter& p, double x, double y, const QString& s, Align align) {
    const double width = QFontMetricsF(p.font()).horizontalAdvance(s);
    p.drawText(QPointF(AlignedLeft(x, width, align), y), s);
}

// The baseline that centres a line of text of that font on y.
inline double CentredBaseline(const QFont& font, double y) {
    const QFontMetricsF m(font);
    return y + (m.ascent() - m.descent()) / 2;
}

}  // namespace tavrino::chart
