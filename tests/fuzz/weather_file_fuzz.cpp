// A weather file, whatever bytes it holds, in any of its three formats: it is read into every
// hour of the year, an hour apart in UT order with irradiances within the bounds, or refused with
// a message naming the file (and a line where one applies) and nothing else kept.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "fuzz/fuzz_check.h"
#include "site/weather_file.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrino;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const site::WeatherFile file = site::ParseWeather(bytes, QStringLiteral("fuzz"));
    if (!file.ok()) {
        FUZZ_CHECK(file.error.startsWith(QStringLiteral("fuzz:")));
        FUZZ_CHECK(file.hours.empty());
        FUZZ_CHECK(!file.place.has_value());
        return 0;
    }
    FUZZ_CHECK(file.hours.size() == static_cast<std::size_t>(site::kHoursPerTypicalYear));
    int previous = -1;
    for (const site::WeatherHour& h : file.hours) {
        FUZZ_CHECK(h.month >= 1 && h.month <= 12 && h.day >= 1 && h.day <= 31);
        FUZZ_CHECK(h.startMinute >= 0 && h.startMinute < 24 * 60);
        const int minute = site::MinuteOfTypicalYear(h.month, h.day, h.startMinute);
        FUZZ_CHECK(previous < 0 ? minute < 60 : minute == previous + 60);
        previous = minute;
        for (const double w : {h.beamNormalWm2, h.diffuseHorizontalWm2, h.globalHorizontalWm2}) {
            FUZZ_CHECK(w >= 0 && w <= site::kMaxIrradianceWm2);
        }
    }
    if (file.place) {
        FUZZ_CHECK(file.place->latitudeDeg >= -90 && file.place->latitudeDeg <= 90);
        FUZZ_CHECK(file.place->longitudeDeg >= -180 && file.place->longitudeDeg <= 180);
    }
    return 0;
}
