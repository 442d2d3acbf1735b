// A skyline file, whatever bytes it holds, in any of its three formats: it is read into points
// within the bounds, or refused with a message naming the file and a line, and the profile made
// of the points answers every azimuth with an elevation within those bounds.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <vector>

#include <QByteArray>
#include <QString>

#include "fuzz/fuzz_check.h"
#include "platform/horizon_file.h"
#include "sky/horizon_profile.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace tavrino;
    const QByteArray bytes(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const platform::SkylineFile file = platform::ParseSkyline(bytes, QStringLiteral("fuzz"));
    if (!file.ok()) {
        FUZZ_CHECK(file.points.empty());
        FUZZ_CHECK(file.error.startsWith(QStringLiteral("fuzz:")));
        return 0;
    }
    FUZZ_CHECK(!file.points.empty());
    FUZZ_CHECK(file.points.size() <= static_cast<std::size_t>(platform::kMaxSkylinePoints));
    std::vector<sky::HorizonPoint> points;
    for (const platform::SkylinePoint& p : file.points) {
        FUZZ_CHECK(std::isfinite(p.azimuthDeg));
        FUZZ_CHECK(p.elevationDeg >= platform::kMinSkylineElevationDeg &&
                   p.elevationDeg <= platform::kMaxSkylineElevationDeg);
        points.push_back({p.azimuthDeg, p.elevationDeg});
    }
    const sky::HorizonProfile profile(std::move(points));
    for (double azimuth = -10; azimuth < 370; azimuth += 7.3) {
        const double e = profile.elevationAt(azimuth);
        FUZZ_CHECK(e >= platform::kMinSkylineElevationDeg - 1e-9 &&
                   e <= platform::kMaxSkylineElevationDeg + 1e-9);
    }
    return 0;
}
