// A skyline file, whatever bytes it holds, in any of its three formats: it is read into a profile
// of points within the bounds, or refused with a message naming the file and a line, and the
// profile answers every azimuth with an elevation within those bounds.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "fuzz/fuzz_check.h"
#include "site/horizon_file.h"
#include "sky/horizon_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrino;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const site::SkylineFile file = site::ParseSkyline(bytes, QStringLiteral("fuzz"));
    if (!file.ok()) {
        FUZZ_CHECK(!file.error.isEmpty());
        FUZZ_CHECK(file.error.startsWith(QStringLiteral("fuzz:")));
        return 0;
    }
    FUZZ_CHECK(file.error.isEmpty());
    const sky::HorizonProfile& profile = *file.profile;
    FUZZ_CHECK(!profile.points().empty());
    FUZZ_CHECK(profile.points().size() <= static_cast<std::size_t>(site::kMaxSkylinePoints));
    for (const sky::HorizonPoint& p : profile.points()) {
        FUZZ_CHECK(std::isfinite(p.azimuthDeg));
        FUZZ_CHECK(p.elevationDeg >= site::kMinSkylineElevationDeg &&
                   p.elevationDeg <= site::kMaxSkylineElevationDeg);
    }
    for (double azimuth = -10; azimuth < 370; azimuth += 7.3) {
        const double e = profile.elevationAt(azimuth);
        FUZZ_CHECK(e >= site::kMinSkylineElevationDeg - 1e-9 &&
                   e <= site::kMaxSkylineElevationDeg + 1e-9);
    }
    return 0;
}
