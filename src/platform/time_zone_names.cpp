// The names of the system's time-zone database and the zones they stand for.

#include <algorithm>
#include <utility>

#include <QByteArray>
#include <QFile>
#include <QFileInfo>
#include <QHash>

#include "platform/time_zone.h"

namespace tavrino::platform {
namespace {

// The database as its own list gives it: every name, and for each link the zone it names.
struct ZoneDatabase {
    QStringList names;              // sorted
    QHash<QString, QString> links;  // link name -> target
};

// tzdata.zi lists a zone as "Z name rules..." and a link as "L target name"; rules and comments
// are the other lines. Every zone of the database and every link has its line.
ZoneDatabase ReadZoneList(QFile& file) {
    ZoneDatabase db;
    while (!file.atEnd()) {
        const QList<QByteArray> fields = file.readLine().simplified().split(' ');
        if (fields.size() >= 2 && fields[0] == "Z") {
            db.names << QString::fromUtf8(fields[1]);
        } else if (fields.size() >= 3 && fields[0] == "L") {
            const QString name = QString::fromUtf8(fields[2]);
            db.names << name;
            db.links.insert(name, QString::fromUtf8(fields[1]));
        }
    }
    return db;
}

ZoneDatabase LoadDatabase() {
    ZoneDatabase db;
    QFile file(QStringLiteral("%1/tzdata.zi").arg(QLatin1String(kZoneInfoFolder)));
    if (file.open(QIODevice::ReadOnly)) {
        db = ReadZoneList(file);
    }
    if (db.names.isEmpty()) {
        // No list of its own (a system without tzdata.zi): the names Qt knows, without links.
        for (const QByteArray& id : QTimeZone::availableTimeZoneIds()) {
            db.names << QString::fromUtf8(id);
        }
    }
    std::sort(db.names.begin(), db.names.end());
    db.names.erase(std::unique(db.names.begin(), db.names.end()), db.names.end());
    return db;
}

const ZoneDatabase& Database() {
    static const ZoneDatabase db = LoadDatabase();
    return db;
}

bool IsKnown(const QString& name) {
    const QStringList& names = Database().names;
    return std::binary_search(names.begin(), names.end(), name);
}

// The zone of a name of the database. Qt reads a link's file under the link's own name, which
// it then shows; should it not, the target gives the same offsets.
std::optional<QTimeZone> ZoneOfKnownName(const QString& name) {
    QTimeZone zone(name.toUtf8());
    if (!zone.isValid()) {
        const auto target = Database().links.constFind(name);
        if (target != Database().links.constEnd()) {
            zone = QTimeZone(target->toUtf8());
        }
    }
    return zone.isValid() ? std::optional<QTimeZone>(zone) : std::nullopt;
}

// The name of the database a file stands for: a file of the database's folder, reached by any
// path or link. Empty for any other file.
QString NameOfZoneFile(const QString& path) {
    const QString folder = QFileInfo(QLatin1String(kZoneInfoFolder)).canonicalFilePath();
    const QString file = QFileInfo(path).canonicalFilePath();
    if (folder.isEmpty() || !file.startsWith(folder + u'/')) {
        return QString();
    }
    QString name = file.mid(folder.size() + 1);
    // Debian's copy of the database under posix/ holds the same zones.
    if (name.startsWith(QLatin1String("posix/"))) {
        name = name.mid(6);
    }
    return name;
}

ZoneLookup Refused(const QString& why) {
    return {std::nullopt, why};
}

// The zone TZ names, as the C library reads it; the system's own zone without it.
ZoneLookup LocalZone() {
    const QString tz = qEnvironmentVariable("TZ");
    if (tz.isEmpty()) {
        const QTimeZone zone = QTimeZone::systemTimeZone();
        if (zone.isValid()) {
            return {zone, {}};
        }
        return Refused(
            QStringLiteral("The system's time zone cannot be read (see /etc/localtime "
                           "and /etc/timezone); give a zone by name."));
    }
    const QString text = tz.startsWith(u':') ? tz.mid(1) : tz;
    const QString name = text.startsWith(u'/') ? NameOfZoneFile(text) : text;
    if (IsKnown(name)) {
        if (auto zone = ZoneOfKnownName(name)) {
            return {std::move(zone), {}};
        }
    } else if (!text.startsWith(u'/')) {
        // A rule of its own such as "JST-9", which the system reads as the C library does.
        const QTimeZone zone = QTimeZone::systemTimeZone();
        if (zone.isValid()) {
            return {zone, {}};
        }
    }
    return Refused(QStringLiteral("TZ='%1' names no zone of the system's time-zone database "
                                  "(%2); set TZ to a name such as Europe/Vienna, or give "
                                  "--tz a zone by name.")
                       .arg(tz, QLatin1String(kZoneInfoFolder)));
}

// Names of the database that the one typed may have meant: the same name in other letter case,
// or the same place under another region ("vienna" for "Europe/Vienna").
QStringList LikelyMeant(const QString& typed) {
    const QString place = typed.section(u'/', -1);
    QStringList meant;
    for (const QString& name : Database().names) {
        if (name.compare(typed, Qt::CaseInsensitive) == 0 ||
            (!place.isEmpty() && name.section(u'/', -1).compare(place, Qt::CaseInsensitive) == 0)) {
            meant << name;
        }
    }
    return meant;
}

}  // namespace

const QStringList& TimeZoneNames() {
    return Database().names;
}

ZoneLookup LookUpTimeZone(const QString& name) {
    if (name == u"local") {
        return LocalZone();
    }
    if (IsKnown(name)) {
        if (auto zone = ZoneOfKnownName(name)) {
            return {std::move(zone), {}};
        }
    }
    QString why = QStringLiteral(
                      "Unknown time zone '%1': give an IANA name such as Europe/Vienna "
                      "('timedatectl list-timezones' lists them) or 'local'.")
                      .arg(name);
    if (const QStringList meant = LikelyMeant(name); !meant.isEmpty()) {
        why += QStringLiteral(" Did you mean %1?").arg(meant.mid(0, 3).join(QLatin1String(", ")));
    }
    return Refused(why);
}

std::optional<QTimeZone> TimeZoneNamed(const QString& name) {
    return LookUpTimeZone(name).zone;
}

}  // namespace tavrino::platform
