#include "drawing/draw_graph.h"

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <utility>

#include "drawing/draw_checks.h"
#include "drawing/sun_path.h"

namespace tavrino::drawing {
namespace {

constexpr double kAnimationWaitSeconds = 0.5;

// Lets the window's events run until more than half a second has passed, handing each pumping
// the time still left so that nothing spins while it waits. False as soon as the program is
// ending: the window, its images and its fields may be on their way out, so the drawing must not
// touch them again.
bool AnimationWait(platform::BusyHost& runtime) {
    const double begin = runtime.monotonicSeconds();
    double elapsed = 0;
    do {
        // Rounded up past the half second, so that one pumping usually covers the whole wait.
        const auto left =
            static_cast<long long>(std::floor((kAnimationWaitSeconds - elapsed) * 1000));
        runtime.pumpEvents(std::chrono::milliseconds(std::max(left, 0LL) + 1));
        if (runtime.isEnding()) {
            return false;
        }
        elapsed = runtime.monotonicSeconds() - begin;
    } while (!(elapsed > kAnimationWaitSeconds));
    return true;
}

int NextPathId() {
    static std::atomic<int> next{1};
    return next++;
}

}  // namespace

DrawResult DrawGraph(const DrawInputs& inputs, Panorama& panorama, platform::BusyHost& runtime,
                     DrawListener* listener) {
    const DrawValues v = ReadDrawInputs(inputs);
    QStringList errors = CheckDrawValues(v);
    if (!errors.isEmpty()) {
        return {DrawOutcome::Rejected, 0, std::move(errors)};
    }

    // Kept apart from the record, which the window may rebuild while a wait lets it run.
    const std::function<bool()> checkAnim = inputs.CheckAnim;
    const platform::Pointer savedPointer = runtime.mousePointer();
    runtime.setMousePointer(platform::Pointer::Busy);

    PathHeader header;
    if (listener) {
        header = PathHeaderOf(v);
        header.id = NextPathId();
        listener->pathBegun(header);
    }
    DrawResult result;
    result.outcome = DrawOutcome::Drawn;
    result.points = WalkSunPath(SunPathOf(v), [&](double counter, const sky::SkyPoint& point) {
        panorama.PlotSun(point);
        if (listener) {
            listener->stepDrawn(header, {counter, point});
        }
        if (checkAnim && checkAnim() && !AnimationWait(runtime)) {
            result.outcome = DrawOutcome::Stopped;
            return false;
        }
        return true;
    });

    runtime.setMousePointer(savedPointer);
    return result;
}

}  // namespace tavrino::drawing
