// The names of the system's time-zone database and what they stand for.

#include "platform/time_zone.h"
#include "support/scoped_tz.h"

#include <ctime>
#include <optional>
#include <set>
#include <string>

#include <QByteArray>
#include <QDateTime>
#include <QFile>

#include <gtest/gtest.h>

namespace tavrino::platform {
namespace {

using testing::ScopedTz;

// The names tzdata.zi lists, read here on their own: "Z name ..." for a zone, "L target name"
// for a link.
std::set<QString> NamesOfTheDatabase() {
    std::set<QString> names;
    QFile file(QStringLiteral("%1/tzdata.zi").arg(QLatin1String(kZoneInfoFolder)));
    if (!file.open(QIODevice::ReadOnly)) {
        return names;
    }
    while (!file.atEnd()) {
        const QList<QByteArray> f = file.readLine().trimmed().split(' ');
        if (f[0] == "Z" && f.size() > 1) {
            names.insert(QString::fromUtf8(f[1]));
        } else if (f[0] == "L" && f.size() > 2) {
            names.insert(QString::fromUtf8(f[2]));
        }
    }
    return names;
}

// The offset the C library reads from the database for a zone at an instant: an independent
// reader of the same files.
long LibcOffset(const QString& name, qint64 unixSeconds) {
    ScopedTz tz(name.toUtf8());
    const std::time_t t = unixSeconds;
    std::tm local{};
    localtime_r(&t, &local);
    return local.tm_gmtoff;
}

// Standard time (January), summer time (July), and 1950, when many zones kept other rules.
constexpr qint64 kInstants[] = {1705320000, 1721044800, -615902400};

// Every name of the database is accepted, shown by its own name, and has the database's
// offsets; the list is the database's, sorted.
TEST(TimeZoneNames, EveryNameOfTheDatabaseGivesItsOffsets) {
    const std::set<QString> expected = NamesOfTheDatabase();
    if (expected.empty()) {
        GTEST_SKIP() << "no tzdata.zi in " << kZoneInfoFolder;
    }
    const QStringList& names = TimeZoneNames();
    ASSERT_EQ(std::set<QString>(names.begin(), names.end()), expected);
    ASSERT_TRUE(std::is_sorted(names.begin(), names.end()));
    for (const QString& name : names) {
        const std::optional<QTimeZone> zone = TimeZoneNamed(name);
        ASSERT_TRUE(zone) << name.toStdString();
        EXPECT_EQ(TimeZoneName(*zone), name) << name.toStdString();
        for (const qint64 t : kInstants) {
            EXPECT_EQ(zone->offsetFromUtc(QDateTime::fromSecsSinceEpoch(t, Qt::UTC)),
                      LibcOffset(name, t))
                << name.toStdString() << " at " << t;
        }
    }
}

struct NamedCase {
    const char* name;
    int offsetSeconds;  // on 2024-06-21 12:00 UT
};

// Links and the zones of the Etc area that older systems and scripts name.
TEST(TimeZoneNames, OldAndOtherNamesHaveTheirOffsets) {
    const NamedCase cases[] = {
        {"UTC", 0},
        {"GMT", 0},
        {"Etc/UTC", 0},
        {"EST5EDT", -14400},
        {"Etc/GMT-14", 50400},
        {"US/Eastern", -14400},
        {"Asia/Calcutta", 19800},
        {"Europe/Kiev", 10800},
        {"America/Buenos_Aires", -10800},
    };
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1718971200, Qt::UTC);
    for (const NamedCase& c : cases) {
        const ZoneLookup lookup = LookUpTimeZone(QString::fromLatin1(c.name));
        ASSERT_TRUE(lookup.zone) << c.name << ": " << lookup.refusal.toStdString();
        EXPECT_EQ(lookup.zone->offsetFromUtc(at), c.offsetSeconds) << c.name;
        EXPECT_EQ(TimeZoneName(*lookup.zone), QString::fromLatin1(c.name));
    }
}

struct RefusedCase {
    const char* name;
    const char* refusal;
};

TEST(TimeZoneNames, OtherNamesAreRefusedWithWhatMayHaveBeenMeant) {
    const char* const kGeneral =
        "give an IANA name such as Europe/Vienna ('timedatectl "
        "list-timezones' lists them) or 'local'.";
    const RefusedCase cases[] = {
        {"Mars/Olympus_Mons", ""},
        {"", ""},
        {"../../etc/passwd", ""},
        {"/usr/share/zoneinfo/Europe/Vienna", " Did you mean Europe/Vienna?"},
        {"europe/vienna", " Did you mean Europe/Vienna?"},
        {"Kolkata", " Did you mean Asia/Kolkata?"},
    };
    for (const RefusedCase& c : cases) {
        const ZoneLookup lookup = LookUpTimeZone(QString::fromLatin1(c.name));
        EXPECT_FALSE(lookup.zone) << c.name;
        EXPECT_EQ(lookup.refusal.toStdString(),
                  std::string("Unknown time zone '") + c.name + "': " + kGeneral + c.refusal);
    }
}

struct TzCase {
    const char* name;
    std::optional<QByteArray> tz;
    const char* zoneName;  // nullptr: refused
    int offsetSeconds;     // on 2024-06-21 12:00 UT
};

// "local" is the zone TZ names, as the C library reads TZ; a TZ that cannot be read is refused
// with its value instead of being taken as UTC.
TEST(TimeZoneNames, LocalIsTheZoneTzNames) {
    const QByteArray tokyoFile = QByteArray(kZoneInfoFolder) + "/Asia/Tokyo";
    const TzCase cases[] = {
        {"Name", QByteArray("Asia/Tokyo"), "Asia/Tokyo", 32400},
        {"NameAfterColon", QByteArray(":Asia/Tokyo"), "Asia/Tokyo", 32400},
        {"FileOfTheDatabase", tokyoFile, "Asia/Tokyo", 32400},
        {"FileAfterColon", ":" + tokyoFile, "Asia/Tokyo", 32400},
        {"Link", QByteArray("US/Eastern"), "US/Eastern", -14400},
        {"RuleOfItsOwn", QByteArray("JST-9"), "JST-9", 32400},
        {"UnknownName", QByteArray("Bogus/Zone"), nullptr, 0},
        {"FileOutsideTheDatabase", QByteArray("/etc/passwd"), nullptr, 0},
        {"MissingFile", QByteArray(kZoneInfoFolder) + "/Asia/Nowhere", nullptr, 0},
    };
    const QDateTime at = QDateTime::fromSecsSinceEpoch(1718971200, Qt::UTC);
    for (const TzCase& c : cases) {
        ScopedTz tz(c.tz);
        const ZoneLookup lookup = LookUpTimeZone(QStringLiteral("local"));
        if (c.zoneName == nullptr) {
            EXPECT_FALSE(lookup.zone) << c.name;
            EXPECT_TRUE(lookup.refusal.startsWith(
                QStringLiteral("TZ='%1' names no zone").arg(QString::fromUtf8(*c.tz))))
                << c.name << ": " << lookup.refusal.toStdString();
            continue;
        }
        ASSERT_TRUE(lookup.zone) << c.name << ": " << lookup.refusal.toStdString();
        EXPECT_EQ(TimeZoneName(*lookup.zone), QString::fromLatin1(c.zoneName)) << c.name;
        EXPECT_EQ(lookup.zone->offsetFromUtc(at), c.offsetSeconds) << c.name;
    }
}

TEST(TimeZoneNames, WithoutTzLocalIsTheSystemsZone) {
    ScopedTz tz(std::nullopt);
    const std::optional<QTimeZone> zone = TimeZoneNamed(QStringLiteral("local"));
    ASSERT_TRUE(zone);
    EXPECT_EQ(zone->id(), QTimeZone::systemTimeZone().id());
}

}  // namespace
}  // namespace tavrino::platform
