/*
 * Gives a Qt time zone's name, its offset at an instant and that offset as text. The offset lookup
 * changes its object, which keeps the last answer and its span.
 */
#include "platform/time_zone.h"

#include <cstdlib>
#include <limits>
#include <utility>

#include <QDateTime>

namespace tavrino::platform {

QString TimeZoneName(const QTimeZone& zone) {
    if (zone.id() == "UTC") {
        return QStringLiteral("UTC");
    }
    return QString::fromUtf8(zone.id());
}

ZoneOffsets::ZoneOffsets(QTimeZone zone) : zone_(std::move(zone)) {}

int ZoneOffsets::offsetAt(qint64 unixSeconds) {
    if (unixSeconds >= from_ && unixSeconds < until_) {
        return offset_;
    }
    const QDateTime at = QDateTime::fromSecsSinceEpoch(unixSeconds, Qt::UTC);
    offset_ = zone_.offsetFromUtc(at);
    // The span starts at the instant asked, not at the transition before it, so an earlier instant
    // asks the zone again.
    from_ = unixSeconds;
    until_ = std::numeric_limits<qint64>::max();
    if (zone_.hasTransitions()) {
        const QTimeZone::OffsetData next = zone_.nextTransition(at);
        if (next.atUtc.isValid()) {
            until_ = next.atUtc.toSecsSinceEpoch();
        }
    }
    return offset_;
}

QString OffsetText(int offsetSeconds) {
    // The sign comes from the offset itself, as the hours can be 0: -1800 gives 00 and 30, so
    // "-00:30".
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
