#include "platform/time_zone.h"

#include <cstdlib>
#include <limits>
#include <utility>

#include <QDateTime>

namespace tavrino::platform {

QString timeZoneName(const QTimeZone& zone) {
    if (zone.id() == "UTC") {
        return QStringLiteral("UTC");
    }
    return QString::fromUtf8(zone.id());
}

ZoneOffsets::ZoneOffsets(QTimeZone zone) : m_zone(std::move(zone)) {}

int ZoneOffsets::offsetAt(qint64 unixSeconds) {
    if (unixSeconds >= m_from && unixSeconds < m_until) {
        return m_offset;
    }
    const QDateTime at = QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC);
    m_offset = m_zone.offsetFromUtc(at);
    m_from = unixSeconds;
    m_until = std::numeric_limits<qint64>::max();
    if (m_zone.hasTransitions()) {
        const QTimeZone::OffsetData next = m_zone.nextTransition(at);
        if (next.atUtc.isValid()) {
            m_until = next.atUtc.toSecsSinceEpoch();
        }
    }
    return m_offset;
}

QString offsetText(int offsetSeconds) {
    const int magnitude = std::abs(offsetSeconds);
    QString text = QStringLiteral("%1%2:%3")
                       .arg(QChar(offsetSeconds < 0 ? u'-' : u'+'))
                       .arg(magnitude / 3600, 2, 10, QLatin1Char('0'))
                       .arg(magnitude / 60 % 60, 2, 10, QLatin1Char('0'));
    if (magnitude % 60 != 0) {
        text += QStringLiteral(":%1").arg(magnitude % 60, 2, 10, QLatin1Char('0'));
    }
    return text;
}

}  // namespace tavrino::platform
