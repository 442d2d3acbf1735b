/*
 * Paints the overlay of twilight bands, grid, scale labels and hour labels over the panorama.
 * Everything is placed in the pixel coordinates of Picture2, with azimuth running from the left
 * edge and altitude measured from the middle row, both at one scale. PaintGridAndLabels sets the
 * shared font and hints, then calls the layers from back to front, so each may cover the ones
 * before it. The paths are read for the hour labels alone.
 */
#include "platform/qt/overlay_painter.h"

#include <algorithm>

#include <QFont>
#include <QFontMetricsF>
#include <QPainter>
#include <QTime>

#include "drawing/panorama.h"

namespace tavrino::platform::qt {
namespace {

constexpr double kWidth = drawing::kPicture2Width;
constexpr double kHorizonY = drawing::kPicture2Height / 2.0;
constexpr double kPixelsPerDegree = kWidth / 360;

double xOf(double azimuth) {
    return azimuth * kPixelsPerDegree;
}
// y grows downwards, so altitude is subtracted: 0 lies on kHorizonY, and 90 degrees lies a quarter
// of kWidth above it.
double yOf(double altitude) {
    return kHorizonY - altitude * kPixelsPerDegree;
}

// Civil, nautical and astronomical twilight, each darker than the one above it.
void paintTwilight(QPainter& painter) {
    // Each band starts where the last one ends, so their alphas never add up. top is the higher
    // altitude and thus the smaller y, which keeps the rectangle's height positive.
    const struct {
        double top, bottom;  // degrees
        int alpha;
    } bands[] = {{0, -6, 60}, {-6, -12, 90}, {-12, -18, 120}};
    for (const auto& band : bands) {
        painter.fillRect(QRectF(0, yOf(band.top), kWidth, yOf(band.bottom) - yOf(band.top)),
                         QColor(40, 80, 200, band.alpha));
    }
}

void paintGrid(QPainter& painter) {
    QPen faint(QColor(255, 255, 255, 45));
    // A cosmetic pen keeps its width in device pixels however the painter is scaled.
    faint.setCosmetic(true);
    QPen marked(QColor(255, 255, 255, 90));
    marked.setCosmetic(true);
    // Runs from 15 to 345, leaving out the image's edges; the multiples of 45 that carry compass
    // labels are brighter.
    for (int azimuth = 15; azimuth < 360; azimuth += 15) {
        painter.setPen(azimuth % 45 == 0 ? marked : faint);
        painter.drawLine(QPointF(xOf(azimuth), 0), QPointF(xOf(azimuth), 2 * kHorizonY));
    }
    for (int altitude = -80; altitude <= 80; altitude += 10) {
        if (altitude != 0) {
            // The remainder test holds below the horizon too: -60 % 30 is 0, so -60 is marked,
            // while -50 is faint.
            painter.setPen(altitude % 30 == 0 ? marked : faint);
            painter.drawLine(QPointF(0, yOf(altitude)), QPointF(kWidth, yOf(altitude)));
        }
    }
}

void paintScaleLabels(QPainter& painter) {
    static const char* const kPoints[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW", "N"};
    painter.setPen(QColor(230, 230, 230));
    const QFontMetricsF metrics(painter.font());
    for (int i = 0; i <= 8; ++i) {
        const int azimuth = i * 45;
        const QString text = QStringLiteral("%1 %2%3")
                                 .arg(QString::fromLatin1(kPoints[i]))
                                 .arg(azimuth)
                                 .arg(QChar(0xB0));
        // North appears at both ends: centred on 0 its label would start at -width / 2 and is
        // moved to 2, and at 360 it is moved left to end 2 pixels before the edge.
        const double width = metrics.horizontalAdvance(text);
        // Kept inside the image at both edges.
        const double x = std::clamp(xOf(azimuth) - width / 2, 2.0, kWidth - width - 2);
        painter.drawText(QPointF(x, 2 * kHorizonY - 3), text);
    }
    for (int altitude = -60; altitude <= 60; altitude += 30) {
        if (altitude != 0) {
            painter.drawText(QPointF(3, yOf(altitude) - 2),
                             QStringLiteral("%1%2").arg(altitude).arg(QChar(0xB0)));
        }
    }
}

// The hour beside every disc drawn at a whole hour, UT; a label that would cover one already
// placed is left out.
void paintHours(QPainter& painter, const std::vector<drawing::DrawnPath>& paths) {
    painter.setPen(QColor(255, 220, 90));
    const QFontMetricsF metrics(painter.font());
    std::vector<QRectF> placed;
    for (const drawing::DrawnPath& path : paths) {
        for (const drawing::DrawnStep& step : path.steps) {
            const QTime time = path.timeOf(step).time();
            // Only the minutes are tested, so seconds past the whole hour do not matter.
            if (time.minute() != 0) {
                continue;
            }
            const drawing::DiscCentre c = drawing::DiscCentreOn(
                drawing::kPicture2Width, drawing::kPicture2Height, step.position);
            const QString text = QString::number(time.hour());
            QRectF box = metrics.boundingRect(text);
            // For a disc centred at (100, 50) the box's bottom left corner is (104, 47), just up
            // and to the right of the centre.
            box.moveBottomLeft(QPointF(c.x + 4, c.y - 3));
            bool free = true;
            for (const QRectF& other : placed) {
                free = free && !other.intersects(box);
            }
            // Only drawn labels are remembered, so a dropped one blocks nothing, and where two
            // collide the earlier path or step wins.
            if (free) {
                placed.push_back(box);
                // drawText takes the baseline, which lies the font's descent above the bottom of
                // the box.
                painter.drawText(box.bottomLeft() - QPointF(0, metrics.descent()), text);
            }
        }
    }
}

}  // namespace

// Leaves the painter as it was found: the pens, font and hints set here and in the layers are
// undone by restore().
void PaintGridAndLabels(QPainter& painter, const std::vector<drawing::DrawnPath>& paths) {
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, true);
    painter.setRenderHint(QPainter::TextAntialiasing, true);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(9);
    painter.setFont(font);
    paintTwilight(painter);
    paintGrid(painter);
    paintScaleLabels(painter);
    paintHours(painter, paths);
    painter.restore();
}

}  // namespace tavrino::platform::qt
