#pragma once

// Typical-year weather files: the hourly sunlight of a place as EnergyPlus's EPW or PVGIS's
// typical meteorological year (CSV or JSON) gives it, read into one record for every hour of a
// year, placed in UT with the file's own year set aside.

#include <optional>
#include <vector>

#include <QByteArray>
#include <QString>

namespace tavrino::site {

enum class WeatherFormat {
    Epw,        // 8 header lines (LOCATION first), then a row an hour in local standard time
    PvgisCsv,   // "Latitude (decimal degrees): ..." lines, a time(UTC) table, notes under it
    PvgisJson,  // inputs.location and outputs.tmy_hourly
};

// The bounds a file is held to. A typical year in any of the formats is a few MB.
inline constexpr qint64 kMaxWeatherFileBytes = 64 * 1024 * 1024;
inline constexpr int kDaysPerTypicalYear = 365;
inline constexpr int kHoursPerTypicalYear = kDaysPerTypicalYear * 24;
inline constexpr int kMinutesPerTypicalYear = kHoursPerTypicalYear * 60;
// Sunlight outside the air never exceeds about 1413 W/m² (the solar constant at perihelion), so
// no hour's mean beam on a surface facing the sun can; the global on level ground, brightened by
// clouds' edges, passes it for minutes but not over an hour, and the diffuse stays far below. An
// hour's mean above 1500 W/m² in any of the three is not sunlight but a broken or missing value.
inline constexpr double kMaxIrradianceWm2 = 1500;

// One hour of the year as the file gives it, placed in UT. month and day are the UT date on which
// the hour begins, on a year of 365 days: 29 February is never one of them (a leap year's 29
// February is passed over; a later step lends it the 28th's hours).
struct WeatherHour {
    int month = 1;                    // 1..12
    int day = 1;                      // 1..31
    int startMinute = 0;              // minutes into that UT day at which the hour begins, 0..1439
    double beamNormalWm2 = 0;         // the hour's mean direct normal irradiance (DNI)
    double diffuseHorizontalWm2 = 0;  // the hour's mean diffuse horizontal irradiance (DHI)
    double globalHorizontalWm2 = 0;   // the hour's mean global horizontal irradiance (GHI)
};

// The place a file says it describes.
struct WeatherPlace {
    double latitudeDeg = 0;   // north positive
    double longitudeDeg = 0;  // east positive
    double elevationM = 0;    // above sea level
};

// A weather file as read: every hour of its year, or why it was refused.
struct WeatherFile {
    // kHoursPerTypicalYear records, in the order of their UT start from 1 January 00:00 on; a
    // file whose rows start at a minute past the hour (PVGIS's :10 stamps, a time zone of +5:30)
    // begins with the hour that starts first after 1 January 00:00 UT. None when refused.
    std::vector<WeatherHour> hours;
    std::optional<WeatherPlace> place;  // when the file gives one
    WeatherFormat format = WeatherFormat::Epw;
    QString description;  // for messages: "EPW file X.epw", "PVGIS typical year X.csv"
    QString error;        // "FILE:LINE: what is wrong" (the file alone where no line applies)
    bool ok() const { return error.isEmpty(); }
};

// Minutes from 1 January 00:00 of a year of 365 days to the given UT date and minute of the day:
// where an hour stands in the year, the file's year set aside.
int MinuteOfTypicalYear(int month, int day, int minuteOfDay);

// Reads a weather file: a regular file, a pipe or a device (read once, up to
// kMaxWeatherFileBytes); a folder or a file that cannot be opened is refused with its name, which
// is opened by its bytes and shown as ShownFileName shows it. The format is told by the content:
// JSON for a text starting with '{', EPW for a first line starting "LOCATION,", PVGIS's table for
// a line starting "time(UTC),". The year must give every hour exactly once, each irradiance a
// number from 0 to kMaxIrradianceWm2; a missing hour is named, a second row for an hour, a row
// that is not one and a value out of bounds (EPW's 9999 for a missing value among them) are
// refused with their line.
WeatherFile ReadWeatherFile(const QString& path);

// The same on bytes already read; name stands for the file in the messages.
WeatherFile ParseWeather(const QByteArray& bytes, const QString& name);

}  // namespace tavrino::site
