#pragma once

// Local time for display and output: the offsets from Universal Time that the system's time-zone
// database gives for a zone. Inputs stay Universal Time everywhere; nothing here has rules of
// its own.

#include <optional>

#include <QString>
#include <QStringList>
#include <QTimeZone>

namespace tavrino::platform {

// The folder of the system's time-zone database.
inline constexpr char kZoneInfoFolder[] = "/usr/share/zoneinfo";

// Every name of the system's time-zone database, zones and links alike ("Europe/Vienna",
// "US/Eastern", "Etc/GMT-14", "UTC"), sorted, read once from the database's own list
// (tzdata.zi in kZoneInfoFolder); where that list is missing, the names Qt lists. What --tz
// accepts, its error message and the shell completion offer.
const QStringList& TimeZoneNames();

// A zone looked up by name, or why there is none.
struct ZoneLookup {
    std::optional<QTimeZone> zone;
    QString refusal;  // one line without a prefix, when there is no zone
};

// The zone of a name of timeZoneNames(), shown by that name (a link such as "Asia/Calcutta"
// keeps its own name and has its target's offsets). "local" is the zone TZ names: a name of the
// database ("Asia/Tokyo"), the same after a ':' (":Asia/Tokyo"), a file of the database's folder
// ("/usr/share/zoneinfo/Asia/Tokyo"), or a rule the system reads ("JST-9"); without TZ (or with
// it empty), the system's own zone. A TZ that cannot be read is refused with its value, never
// taken as UTC.
ZoneLookup LookUpTimeZone(const QString& name);

// lookUpTimeZone's zone alone.
std::optional<QTimeZone> TimeZoneNamed(const QString& name);

// The name a zone is shown by: the name it was looked up by ("Europe/Vienna"; the system's own
// zone by the name the system gives it), "UTC" for Universal Time.
QString TimeZoneName(const QTimeZone& zone);

// The offset from UTC in force at an instant, seconds east of Greenwich. The zone is asked only
// when an instant leaves the span the last answer holds for (up to the zone's next transition),
// so instants in increasing order cost one lookup per change of offset, not one per instant.
class ZoneOffsets {
public:
    explicit ZoneOffsets(QTimeZone zone);

    // unixSeconds: seconds since 1970-01-01 00:00 UTC.
    int offsetAt(qint64 unixSeconds);
    const QTimeZone& zone() const { return zone_; }

private:
    QTimeZone zone_;
    qint64 from_ = 1;   // the last answer holds from from_ (inclusive) ...
    qint64 until_ = 0;  // ... to until_ (exclusive); empty at first
    int offset_ = 0;
};

// An offset as ISO 8601 writes it: "+02:00", "-03:00", "+05:45", "+00:00"; with seconds where
// the offset has them, as the local mean times before standard time do ("+01:05:21").
QString OffsetText(int offsetSeconds);

}  // namespace tavrino::platform
