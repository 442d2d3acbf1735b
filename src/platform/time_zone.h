#pragma once

// Local time for display and output: the offsets from Universal Time that the system's time-zone
// database gives for a zone. Inputs stay Universal Time everywhere; nothing here has rules of
// its own.

#include <optional>

#include <QString>
#include <QTimeZone>

namespace tavrino::platform {

// The zone of an IANA name ("Europe/Vienna", "America/Santiago") as the system's database knows
// it, or the system's own zone for "local". Empty for a name the database does not know.
std::optional<QTimeZone> timeZoneNamed(const QString& name);

// The name a zone is shown by: its IANA name ("Europe/Vienna"; the system's own zone by the
// name the system gives it), "UTC" for Universal Time.
QString timeZoneName(const QTimeZone& zone);

// The offset from UTC in force at an instant, seconds east of Greenwich. The zone is asked only
// when an instant leaves the span the last answer holds for (up to the zone's next transition),
// so instants in increasing order cost one lookup per change of offset, not one per instant.
class ZoneOffsets {
public:
    explicit ZoneOffsets(QTimeZone zone);

    // unixSeconds: seconds since 1970-01-01 00:00 UTC.
    int offsetAt(qint64 unixSeconds);
    const QTimeZone& zone() const { return m_zone; }

private:
    QTimeZone m_zone;
    qint64 m_from = 1;   // the last answer holds from m_from (inclusive) ...
    qint64 m_until = 0;  // ... to m_until (exclusive); empty at first
    int m_offset = 0;
};

// An offset as ISO 8601 writes it: "+02:00", "-03:00", "+05:45", "+00:00"; with seconds where
// the offset has them, as the local mean times before standard time do ("+01:05:21").
QString offsetText(int offsetSeconds);

}  // namespace tavrino::platform
