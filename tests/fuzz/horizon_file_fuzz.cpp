// A skyline file, whatever bytes it holds, in any of its three formats: it is read into a profile
// of points within the bounds, or refused with a message naming the file and a line, and the
// profile answers every azimuth with an elevation within those bounds.

#include <cstddef>
#include <cstdint>

#include <QByteArray>
#include <QString>

#include "fuzz/fuzz_check.h"
#include "fuzz/skyline_check.h"
#include "site/horizon_file.h"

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
    fuzz::CheckSkyline(*file.profile);
    return 0;
}
