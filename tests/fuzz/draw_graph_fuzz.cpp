// The Draw command fed six arbitrary texts, without animation: it either draws or shows its one
// message, and always comes back.
//
// The input is split into the six texts with FuzzedDataProvider: each text runs up to a
// backslash followed by any other character ("\\" stands for one backslash).

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <string>

#include <fuzzer/FuzzedDataProvider.h>

#include "drawing/draw_checks.h"
#include "drawing/draw_graph.h"
#include "fuzz/fuzz_check.h"
#include "sky/angles.h"
#include "sky/sun.h"
#include "support/fake_runtime.h"

namespace {

using namespace tavrino;

// The most discs one drawing can make: 9999 hours at 0.1 hours, plus the start, plus the few a
// running sum can gain by rounding.
constexpr int kMostPoints = 99991 + 10;

QString nextText(FuzzedDataProvider& provider) {
    const std::string bytes = provider.ConsumeRandomLengthString();
    return QString::fromUtf8(bytes.data(), static_cast<qsizetype>(bytes.size()));
}

bool AnyWhite(const platform::Surface& surface) {
    for (int y = 0; y < surface.height(); ++y) {
        for (int x = 0; x < surface.width(); ++x) {
            if (surface.pixel(x, y) == qRgb(255, 255, 255)) {
                return true;
            }
        }
    }
    return false;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider provider(data, size);
    drawing::DrawInputs inputs;
    inputs.TextLocationL = nextText(provider);
    inputs.TextLocationB = nextText(provider);
    inputs.TextDate = nextText(provider);
    inputs.TextTime = nextText(provider);
    inputs.TextInterval = nextText(provider);
    inputs.TextDuration = nextText(provider);

    // The smallest width the New command allows keeps each run quick; the work per input is
    // bounded by the checks (at most kMostPoints discs).
    static drawing::Panorama panorama;
    panorama.ImgWidth = 600;
    FUZZ_CHECK(panorama.ClearImages());

    testing::FakeRuntime runtime;
    const auto startPointer = static_cast<platform::Pointer>(99);  // neither default nor busy
    runtime.pointer = startPointer;
    const drawing::DrawResult result = drawing::DrawGraph(inputs, panorama, runtime);

    FUZZ_CHECK(runtime.pointer == startPointer);
    FUZZ_CHECK(result.outcome != drawing::DrawOutcome::Stopped);
    // The drawing tells nobody anything itself: a refusal comes back as its lines.
    FUZZ_CHECK(runtime.boxes.empty() && runtime.beeps == 0);
    if (result.outcome == drawing::DrawOutcome::Rejected) {
        FUZZ_CHECK(result.points == 0);
        FUZZ_CHECK(!result.errors.isEmpty() && result.errors.size() <= 7);
        for (const QString& line : result.errors) {
            FUZZ_CHECK(line.startsWith(QStringLiteral("Error in ")));
        }
        return 0;
    }
    FUZZ_CHECK(result.errors.isEmpty());
    FUZZ_CHECK(result.points >= 1 && result.points <= kMostPoints);
    // Every position lies on the panorama, so a drawn path always shows.
    FUZZ_CHECK(AnyWhite(panorama.Picture1));
    FUZZ_CHECK(AnyWhite(panorama.Picture2));

    // The first position of an accepted input is a real direction.
    const drawing::DrawValues v = drawing::ReadDrawInputs(inputs);
    const double R = sky::Rads;
    const sky::SkyPoint first =
        sky::SunAzAlt(sky::DayNumber(v.year, v.month, v.day), v.latitude * R, v.longitude * R);
    FUZZ_CHECK(first.Azimuth >= 0 && first.Azimuth <= sky::Pi2);
    FUZZ_CHECK(std::fabs(first.Altitude) <= sky::Pi / 2);
    return 0;
}
