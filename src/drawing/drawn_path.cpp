#include "drawing/drawn_path.h"

#include <cmath>

#include <QTime>

namespace tavrino::drawing {

PathHeader PathHeaderOf(const DrawValues& v, int id) {
    PathHeader header;
    header.id = id;
    header.date =
        QDate(static_cast<int>(v.year), static_cast<int>(v.month), static_cast<int>(v.dayOfMonth));
    header.midnight = sky::DayNumber(v.year, v.month, v.dayOfMonth);
    header.startHours = (v.day - v.dayOfMonth) * 24;
    header.longitude = v.longitude;
    header.latitude = v.latitude;
    header.intervalHours = v.interval;
    header.durationHours = v.duration;
    return header;
}

QDateTime DrawnPath::timeOf(const DrawnStep& step) const {
    const double minutes = std::round((step.dayNumber - header.midnight) * 24 * 60);
    const QDateTime midnight(header.date, QTime(0, 0), Qt::UTC);
    return midnight.addSecs(static_cast<qint64>(minutes) * 60);
}

}  // namespace tavrino::drawing
