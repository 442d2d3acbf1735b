#include "site/weather_file.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <utility>

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QJsonParseError>
#include <QList>

#include "platform/file_names.h"
#include "platform/files.h"
#include "sky/calendar.h"

namespace tavrino::site {
namespace {

constexpr std::array<int, 12> kDaysInMonth = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
constexpr std::array<const char*, 12> kMonthNames = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                     "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
constexpr int kMinutesPerDay = 24 * 60;

// EPW writes 9999 for an irradiance it lacks.
constexpr double kEpwMissing = 9999;

QString Refusal(const QString& name, int line, const QString& why) {
    return line > 0 ? QStringLiteral("%1:%2: %3").arg(name).arg(line).arg(why)
                    : QStringLiteral("%1: %2").arg(name, why);
}

// A plain decimal number of ASCII text, blanks around it allowed; false for anything else.
bool ReadNumber(QByteArrayView text, double& value) {
    const QByteArrayView t = text.trimmed();
    if (t.isEmpty()) {
        return false;
    }
    const auto [end, error] = std::from_chars(t.data(), t.data() + t.size(), value);
    return error == std::errc() && end == t.data() + t.size() && std::isfinite(value);
}

QString Shown(QByteArrayView text) {
    return QString::fromUtf8(text.trimmed()).left(40);
}

// "14 Mar 05:00": an hour of the typical year by its UT start.
QString HourName(int minuteOfYear) {
    int day = minuteOfYear / kMinutesPerDay;
    const int minute = minuteOfYear % kMinutesPerDay;
    int month = 0;
    while (day >= kDaysInMonth[month]) {
        day -= kDaysInMonth[month];
        ++month;
    }
    return QStringLiteral("%1 %2 %3:%4")
        .arg(day + 1)
        .arg(QLatin1String(kMonthNames[month]))
        .arg(minute / 60, 2, 10, QLatin1Char('0'))
        .arg(minute % 60, 2, 10, QLatin1Char('0'));
}

// The three irradiances of a row, before their checks.
struct Irradiance {
    double beamNormal = 0;
    double diffuseHorizontal = 0;
    double globalHorizontal = 0;
};

// Why a value cannot be an hour's mean irradiance; empty when it can.
QString CheckIrradiance(double value, const char* what, bool epw) {
    if (epw && value == kEpwMissing) {
        return QStringLiteral("the %1 irradiance is missing (9999); the year must give every hour")
            .arg(QLatin1String(what));
    }
    if (!(value >= 0 && value <= kMaxIrradianceWm2)) {
        return QStringLiteral("the %1 irradiance %2 W/m² lies outside 0 to %3 W/m²")
            .arg(QLatin1String(what))
            .arg(value)
            .arg(kMaxIrradianceWm2);
    }
    return QString();
}

QString CheckIrradiances(const Irradiance& r, bool epw) {
    QString why = CheckIrradiance(r.globalHorizontal, "global horizontal", epw);
    if (why.isEmpty()) {
        why = CheckIrradiance(r.beamNormal, "direct normal", epw);
    }
    if (why.isEmpty()) {
        why = CheckIrradiance(r.diffuseHorizontal, "diffuse horizontal", epw);
    }
    return why;
}

// Why a place cannot be one; empty when it can.
QString CheckPlace(const WeatherPlace& p) {
    if (!(p.latitudeDeg >= -90 && p.latitudeDeg <= 90)) {
        return QStringLiteral("the latitude %1 lies outside -90 to 90 degrees").arg(p.latitudeDeg);
    }
    if (!(p.longitudeDeg >= -180 && p.longitudeDeg <= 180)) {
        return QStringLiteral("the longitude %1 lies outside -180 to 180 degrees")
            .arg(p.longitudeDeg);
    }
    return QString();
}

// The hours of the year as rows fill them. Every row is placed by the minute of the typical year
// at which its hour begins in UT; the rows of one file lie a whole number of hours apart, so the
// first row's minute past the hour is every row's, and the hour it begins is its slot.
class YearOfHours {
public:
    // unit names what a row's number counts: "line" in a text, "hour" in a JSON list.
    YearOfHours(QString name, const char* unit)
        : name_(std::move(name)),
          unit_(unit),
          lines_(kHoursPerTypicalYear, 0),
          values_(kHoursPerTypicalYear) {}

    // Places a row whose hour begins at minuteOfDay (which may lie before 0 or past a day: a
    // time zone moves it) on that month and day; empty when placed, else why not. A leap year's
    // 29 February is passed over.
    QString Add(int line, int month, int day, int minuteOfDay, const Irradiance& values) {
        if (month < 1 || month > 12) {
            return QStringLiteral("the month %1 is not 1 to 12").arg(month);
        }
        if (month == 2 && day == 29) {
            return QString();
        }
        if (day < 1 || day > kDaysInMonth[month - 1]) {
            return QStringLiteral("the day %1 is not one of month %2").arg(day).arg(month);
        }
        const int minute = static_cast<int>(
            sky::FloorMod(MinuteOfTypicalYear(month, day, 0) + static_cast<long long>(minuteOfDay),
                          kMinutesPerTypicalYear));
        if (offset_ < 0) {
            offset_ = minute % 60;
        }
        if (minute % 60 != offset_) {
            return QStringLiteral(
                       "the hour beginning %1 UT does not lie a whole number of hours "
                       "from the first row's")
                .arg(HourName(minute));
        }
        const int slot = minute / 60;
        if (lines_[slot] != 0) {
            return QStringLiteral("a second row for the hour beginning %1 UT (the first is %2 %3)")
                .arg(HourName(minute), QLatin1String(unit_))
                .arg(lines_[slot]);
        }
        lines_[slot] = line;
        values_[slot] = values;
        return QString();
    }

    // The year in UT order, or the first hour that no row gave refused.
    void Finish(WeatherFile& file) const {
        for (int slot = 0; slot < kHoursPerTypicalYear; ++slot) {
            if (lines_[slot] == 0) {
                file.error = Refusal(name_, 0,
                                     QStringLiteral("no row for the hour beginning %1 UT")
                                         .arg(HourName(slot * 60 + std::max(offset_, 0))));
                return;
            }
        }
        file.hours.reserve(kHoursPerTypicalYear);
        for (int slot = 0; slot < kHoursPerTypicalYear; ++slot) {
            const int minute = slot * 60 + offset_;
            int day = minute / kMinutesPerDay;
            int month = 0;
            while (day >= kDaysInMonth[month]) {
                day -= kDaysInMonth[month];
                ++month;
            }
            const Irradiance& v = values_[slot];
            file.hours.push_back({month + 1, day + 1, minute % kMinutesPerDay, v.beamNormal,
                                  v.diffuseHorizontal, v.globalHorizontal});
        }
    }

private:
    QString name_;
    const char* unit_;
    int offset_ = -1;
    std::vector<int> lines_;  // the row of each hour; 0 for none yet
    std::vector<Irradiance> values_;
};

// A line without the carriage return of a file saved with Windows' line ends.
QByteArrayView LineAt(const QList<QByteArray>& lines, qsizetype i) {
    QByteArrayView line = lines[i];
    if (line.endsWith('\r')) {
        line.chop(1);
    }
    return line;
}

QList<QByteArrayView> CommaFields(QByteArrayView line) {
    QList<QByteArrayView> fields;
    qsizetype start = 0;
    for (qsizetype k = 0; k <= line.size(); ++k) {
        if (k == line.size() || line[k] == ',') {
            fields.append(line.sliced(start, k - start));
            start = k + 1;
        }
    }
    return fields;
}

bool IsBlank(QByteArrayView line) {
    return line.trimmed().isEmpty();
}

// A whole number read from a field, within bounds; empty when it is one, else why not.
QString ReadWhole(QByteArrayView field, const char* what, int low, int high, int& value) {
    double v = 0;
    if (!ReadNumber(field, v) || v != std::floor(v) || v < low || v > high) {
        return QStringLiteral("the %1 '%2' is not a whole number from %3 to %4")
            .arg(QLatin1String(what), Shown(field))
            .arg(low)
            .arg(high);
    }
    value = static_cast<int>(v);
    return QString();
}

QString ReadField(QByteArrayView field, const char* what, double& value) {
    if (!ReadNumber(field, value)) {
        return QStringLiteral("the %1 '%2' is not a number").arg(QLatin1String(what), Shown(field));
    }
    return QString();
}

// EnergyPlus's weather file: its first line LOCATION,city,state,country,source,WMO,latitude,
// longitude,time zone (hours east of UTC, standard time),elevation; seven more header lines; then
// a row an hour: year,month,day,hour,minute,flags,... with the global horizontal, direct normal
// and diffuse horizontal irradiance the 14th, 15th and 16th fields. A row's hour (1 to 24) is the
// hour of local standard time that ends then; the minute field is 0 or 60 in hourly files and
// places nothing.
void ParseEpw(const QByteArray& bytes, const QString& name, WeatherFile& file) {
    constexpr int kHeaderLines = 8;
    const QList<QByteArray> lines = bytes.split('\n');
    const QList<QByteArrayView> location = CommaFields(LineAt(lines, 0));
    if (location.size() < 10) {
        file.error = Refusal(name, 1,
                             QStringLiteral("the LOCATION line has %1 fields, not the 10 of "
                                            "LOCATION,city,state,country,source,WMO,latitude,"
                                            "longitude,time zone,elevation")
                                 .arg(location.size()));
        return;
    }
    WeatherPlace place;
    double zoneHours = 0;
    QString why = ReadField(location[6], "latitude", place.latitudeDeg);
    if (why.isEmpty()) {
        why = ReadField(location[7], "longitude", place.longitudeDeg);
    }
    if (why.isEmpty()) {
        why = ReadField(location[8], "time zone", zoneHours);
    }
    if (why.isEmpty()) {
        why = ReadField(location[9], "elevation", place.elevationM);
    }
    if (why.isEmpty()) {
        why = CheckPlace(place);
    }
    // The world's standard times run from 12 hours behind UTC to 14 ahead.
    if (why.isEmpty() && !(zoneHours >= -12 && zoneHours <= 14)) {
        why = QStringLiteral("the time zone %1 lies outside -12 to +14 hours").arg(zoneHours);
    }
    if (!why.isEmpty()) {
        file.error = Refusal(name, 1, why);
        return;
    }
    file.place = place;
    const int zoneMinutes = static_cast<int>(std::lround(zoneHours * 60));

    YearOfHours year(name, "line");
    for (qsizetype i = kHeaderLines; i < lines.size(); ++i) {
        const QByteArrayView line = LineAt(lines, i);
        if (IsBlank(line)) {
            continue;
        }
        const int lineNumber = static_cast<int>(i) + 1;
        const QList<QByteArrayView> fields = CommaFields(line);
        if (fields.size() < 16) {
            file.error = Refusal(name, lineNumber,
                                 QStringLiteral("a row of %1 fields; the irradiances are fields "
                                                "14 to 16")
                                     .arg(fields.size()));
            return;
        }
        int month = 0;
        int day = 0;
        int hour = 0;
        Irradiance values;
        why = ReadWhole(fields[1], "month", 1, 12, month);
        if (why.isEmpty()) {
            why = ReadWhole(fields[2], "day", 1, 31, day);
        }
        if (why.isEmpty()) {
            why = ReadWhole(fields[3], "hour", 1, 24, hour);
        }
        if (why.isEmpty()) {
            why = ReadField(fields[13], "global horizontal irradiance", values.globalHorizontal);
        }
        if (why.isEmpty()) {
            why = ReadField(fields[14], "direct normal irradiance", values.beamNormal);
        }
        if (why.isEmpty()) {
            why = ReadField(fields[15], "diffuse horizontal irradiance", values.diffuseHorizontal);
        }
        if (why.isEmpty()) {
            why = CheckIrradiances(values, true);
        }
        if (why.isEmpty()) {
            why = year.Add(lineNumber, month, day, (hour - 1) * 60 - zoneMinutes, values);
        }
        if (!why.isEmpty()) {
            file.error = Refusal(name, lineNumber, why);
            return;
        }
    }
    year.Finish(file);
}

// PVGIS's stamp yyyymmdd:hhmm in UTC; empty when it is one, else why not.
QString ReadStamp(QByteArrayView text, int& month, int& day, int& minuteOfDay) {
    const QByteArrayView t = text.trimmed();
    bool digits = t.size() == 13 && t[8] == ':';
    for (qsizetype k = 0; digits && k < t.size(); ++k) {
        digits = k == 8 || (t[k] >= '0' && t[k] <= '9');
    }
    const auto number = [&t](qsizetype at, qsizetype n) { return t.sliced(at, n).toInt(); };
    if (!digits || number(9, 2) > 23 || number(11, 2) > 59) {
        return QStringLiteral("the time '%1' is not yyyymmdd:hhmm").arg(Shown(text));
    }
    month = number(4, 2);
    day = number(6, 2);
    minuteOfDay = number(9, 2) * 60 + number(11, 2);
    return QString();
}

// PVGIS's time stamps stand at the middle of the hour they describe: its hour begins half an hour
// before its stamp. (PVGIS may name a further irradiance time offset in its notes; as that note's
// layout is not fixed, a file is read by the stamps alone.)
constexpr int kPvgisStampAfterStart = 30;

// A PVGIS header line "Latitude (decimal degrees): 45.000": the number after the ':' when the line
// starts with the key.
bool HeaderValue(QByteArrayView line, QByteArrayView key, QByteArrayView& value) {
    if (!line.startsWith(key)) {
        return false;
    }
    const qsizetype colon = line.indexOf(':');
    if (colon < 0) {
        return false;
    }
    value = line.sliced(colon + 1);
    return true;
}

// PVGIS's typical year as CSV: lines of the place, perhaps the months' years, the table's header
// time(UTC),T2m,RH,G(h),Gb(n),Gd(h),... and a row an hour under it up to a blank line or the notes.
void ParsePvgisCsv(const QByteArray& bytes, const QString& name, WeatherFile& file) {
    const QList<QByteArray> lines = bytes.split('\n');
    WeatherPlace place;
    int placeParts = 0;
    qsizetype header = 0;
    for (; header < lines.size(); ++header) {
        const QByteArrayView line = LineAt(lines, header);
        if (line.startsWith("time(UTC),")) {
            break;
        }
        struct Key {
            const char* start;
            const char* what;
            int part;
        };
        static const std::array<Key, 3> kKeys = {{{"Latitude", "latitude", 0},
                                                  {"Longitude", "longitude", 1},
                                                  {"Elevation", "elevation", 2}}};
        for (const auto& [key, what, part] : kKeys) {
            QByteArrayView value;
            if (!HeaderValue(line, key, value)) {
                continue;
            }
            double* const target = part == 0   ? &place.latitudeDeg
                                   : part == 1 ? &place.longitudeDeg
                                               : &place.elevationM;
            const QString why = ReadField(value, what, *target);
            if (!why.isEmpty()) {
                file.error = Refusal(name, static_cast<int>(header) + 1, why);
                return;
            }
            placeParts |= 1 << part;
        }
    }
    if ((placeParts & 3) == 3) {
        if (const QString why = CheckPlace(place); !why.isEmpty()) {
            file.error = Refusal(name, 0, why);
            return;
        }
        file.place = place;
    }
    const int headerLine = static_cast<int>(header) + 1;
    const QList<QByteArrayView> names = CommaFields(LineAt(lines, header));
    qsizetype ghi = -1;
    qsizetype dni = -1;
    qsizetype dhi = -1;
    for (qsizetype k = 0; k < names.size(); ++k) {
        const QByteArrayView n = names[k].trimmed();
        ghi = n == "G(h)" ? k : ghi;
        dni = n == "Gb(n)" ? k : dni;
        dhi = n == "Gd(h)" ? k : dhi;
    }
    if (ghi < 0 || dni < 0 || dhi < 0) {
        file.error = Refusal(name, headerLine,
                             QStringLiteral("the table's header lacks G(h), Gb(n) or Gd(h)"));
        return;
    }
    const qsizetype needed = std::max({ghi, dni, dhi}) + 1;
    YearOfHours year(name, "line");
    for (qsizetype i = header + 1; i < lines.size(); ++i) {
        const QByteArrayView line = LineAt(lines, i);
        // The notes under the table explain its columns ("T2m: 2-m air temperature ..."); every
        // row starts with the digits of its stamp. A row cut short ends up as a missing hour.
        if (IsBlank(line) || !(line[0] >= '0' && line[0] <= '9')) {
            break;
        }
        const int lineNumber = static_cast<int>(i) + 1;
        const QList<QByteArrayView> fields = CommaFields(line);
        QString why;
        if (fields.size() < needed) {
            why = QStringLiteral("a row of %1 fields; the header names %2")
                      .arg(fields.size())
                      .arg(names.size());
        }
        int month = 0;
        int day = 0;
        int minute = 0;
        Irradiance values;
        if (why.isEmpty()) {
            why = ReadStamp(fields[0], month, day, minute);
        }
        if (why.isEmpty()) {
            why = ReadField(fields[ghi], "G(h)", values.globalHorizontal);
        }
        if (why.isEmpty()) {
            why = ReadField(fields[dni], "Gb(n)", values.beamNormal);
        }
        if (why.isEmpty()) {
            why = ReadField(fields[dhi], "Gd(h)", values.diffuseHorizontal);
        }
        if (why.isEmpty()) {
            why = CheckIrradiances(values, false);
        }
        if (why.isEmpty()) {
            why = year.Add(lineNumber, month, day, minute - kPvgisStampAfterStart, values);
        }
        if (!why.isEmpty()) {
            file.error = Refusal(name, lineNumber, why);
            return;
        }
    }
    year.Finish(file);
}

// The line of the n-th (from 0) "time(UTC)" key from the offset on: where the n-th hour stands.
int LineOfHour(const QByteArray& bytes, qsizetype from, qsizetype n) {
    qsizetype at = from;
    for (qsizetype k = 0; k <= n && at >= 0; ++k) {
        at = bytes.indexOf("\"time(UTC)\"", at + 1);
    }
    if (at < 0) {
        at = bytes.size();
    }
    return static_cast<int>(bytes.left(at).count('\n')) + 1;
}

// PVGIS's typical year as JSON: inputs.location (latitude, longitude, elevation) and
// outputs.tmy_hourly, a list of {"time(UTC)": "yyyymmdd:hhmm", "G(h)": ..., "Gb(n)": ...,
// "Gd(h)": ..., ...}.
void ParsePvgisJson(const QByteArray& bytes, const QString& name, WeatherFile& file) {
    QJsonParseError parse{};
    const QJsonDocument doc = QJsonDocument::fromJson(bytes, &parse);
    if (parse.error != QJsonParseError::NoError) {
        const int line = static_cast<int>(bytes.left(parse.offset).count('\n')) + 1;
        file.error = Refusal(
            name, line, QStringLiteral("not JSON as PVGIS writes it: %1").arg(parse.errorString()));
        return;
    }
    const QJsonObject root = doc.object();
    const QJsonObject location = root.value(QStringLiteral("inputs"))
                                     .toObject()
                                     .value(QStringLiteral("location"))
                                     .toObject();
    const QJsonValue latitude = location.value(QStringLiteral("latitude"));
    const QJsonValue longitude = location.value(QStringLiteral("longitude"));
    if (latitude.isDouble() && longitude.isDouble()) {
        const WeatherPlace place{latitude.toDouble(), longitude.toDouble(),
                                 location.value(QStringLiteral("elevation")).toDouble()};
        if (const QString why = CheckPlace(place); !why.isEmpty()) {
            file.error = Refusal(name, 0, why);
            return;
        }
        file.place = place;
    }
    const QJsonValue hourly =
        root.value(QStringLiteral("outputs")).toObject().value(QStringLiteral("tmy_hourly"));
    if (!hourly.isArray()) {
        file.error = Refusal(name, 0, QStringLiteral("no list outputs.tmy_hourly in the JSON"));
        return;
    }
    // The list's first hour comes after its key; PVGIS's "meta" may name the key again, but not
    // before a '['.
    qsizetype listAt = -1;
    for (qsizetype at = bytes.indexOf("\"tmy_hourly\""); at >= 0 && listAt < 0;
         at = bytes.indexOf("\"tmy_hourly\"", at + 1)) {
        const QByteArrayView after = QByteArrayView(bytes).sliced(at + 12).trimmed();
        if (after.startsWith(':') && after.sliced(1).trimmed().startsWith('[')) {
            listAt = at;
        }
    }
    const QJsonArray rows = hourly.toArray();
    YearOfHours year(name, "hour");
    for (qsizetype i = 0; i < rows.size(); ++i) {
        const QJsonObject o = rows[i].toObject();
        const QJsonValue stamp = o.value(QStringLiteral("time(UTC)"));
        const QJsonValue g = o.value(QStringLiteral("G(h)"));
        const QJsonValue b = o.value(QStringLiteral("Gb(n)"));
        const QJsonValue d = o.value(QStringLiteral("Gd(h)"));
        QString why;
        int month = 0;
        int day = 0;
        int minute = 0;
        Irradiance values;
        if (!stamp.isString() || !g.isDouble() || !b.isDouble() || !d.isDouble()) {
            why = QStringLiteral("lacks a time(UTC) text or a number G(h), Gb(n) or Gd(h)");
        } else {
            values = {b.toDouble(), d.toDouble(), g.toDouble()};
            why = ReadStamp(stamp.toString().toUtf8(), month, day, minute);
        }
        if (why.isEmpty()) {
            why = CheckIrradiances(values, false);
        }
        if (why.isEmpty()) {
            why = year.Add(static_cast<int>(i) + 1, month, day, minute - kPvgisStampAfterStart,
                           values);
        }
        if (!why.isEmpty()) {
            file.error = Refusal(name, LineOfHour(bytes, std::max<qsizetype>(listAt, 0), i),
                                 QStringLiteral("hour %1 of tmy_hourly: %2").arg(i + 1).arg(why));
            return;
        }
    }
    year.Finish(file);
}

constexpr char kUtf8Bom[] = "\xEF\xBB\xBF";

}  // namespace

int MinuteOfTypicalYear(int month, int day, int minuteOfDay) {
    int days = day - 1;
    for (int m = 1; m < month; ++m) {
        days += kDaysInMonth[m - 1];
    }
    return days * kMinutesPerDay + minuteOfDay;
}

WeatherFile ParseWeather(const QByteArray& raw, const QString& name) {
    // An editor's byte order mark is no part of any of the formats.
    const QByteArray bytes = raw.startsWith(kUtf8Bom) ? raw.mid(3) : raw;
    WeatherFile file;
    if (bytes.trimmed().startsWith('{')) {
        file.format = WeatherFormat::PvgisJson;
        file.description = QStringLiteral("PVGIS typical year %1").arg(name);
        ParsePvgisJson(bytes, name, file);
    } else if (bytes.startsWith("LOCATION,")) {
        file.format = WeatherFormat::Epw;
        file.description = QStringLiteral("EPW file %1").arg(name);
        ParseEpw(bytes, name, file);
    } else if (bytes.startsWith("time(UTC),") || bytes.contains("\ntime(UTC),")) {
        file.format = WeatherFormat::PvgisCsv;
        file.description = QStringLiteral("PVGIS typical year %1").arg(name);
        ParsePvgisCsv(bytes, name, file);
    } else {
        file.description = name;
        file.error = Refusal(name, 0,
                             QStringLiteral("not a weather file: neither EPW (a first line "
                                            "LOCATION,...), PVGIS's typical year as JSON nor its "
                                            "table (a header line time(UTC),...)"));
    }
    if (!file.ok()) {
        file.hours.clear();
        file.place.reset();
    }
    return file;
}

WeatherFile ReadWeatherFile(const QString& path) {
    const QString shown = platform::ShownFileName(path);
    WeatherFile refused;
    refused.description = shown;
    if (platform::KindOfNode(path) == platform::NodeKind::Folder) {
        refused.error = Refusal(shown, 0, QStringLiteral("is a folder, not a weather file"));
        return refused;
    }
    QFile file;
    if (const auto reason = platform::OpenToRead(file, path)) {
        refused.error = Refusal(shown, 0, QStringLiteral("cannot be read: %1").arg(*reason));
        return refused;
    }
    // Read in pieces up to the bound, so that a pipe is read just once and an endless one is not
    // read for ever.
    QByteArray bytes;
    while (bytes.size() <= kMaxWeatherFileBytes) {
        const QByteArray piece = file.read(kMaxWeatherFileBytes + 1 - bytes.size());
        if (piece.isEmpty()) {
            break;
        }
        bytes += piece;
    }
    if (file.error() != QFileDevice::NoError) {
        refused.error =
            Refusal(shown, 0, QStringLiteral("cannot be read: %1").arg(file.errorString()));
        return refused;
    }
    if (bytes.size() > kMaxWeatherFileBytes) {
        refused.error = Refusal(shown, static_cast<int>(bytes.count('\n')),
                                QStringLiteral("the file runs on past %1 MiB")
                                    .arg(kMaxWeatherFileBytes / (1024 * 1024)));
        return refused;
    }
    return ParseWeather(bytes, shown);
}

}  // namespace tavrino::site
