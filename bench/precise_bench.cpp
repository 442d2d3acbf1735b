// The precise sun (--precise) on the largest path the checks admit (interval 0.1 h over 9999 h:
// 99,991 positions) against the program's own sun on the same moments, in the same run. The
// precise path starts from an empty table each time, so the daily ERFA reductions (about 420
// of them) are in its figure. The target: at most 5 times the program's own sun.

#include <benchmark/benchmark.h>

#include "precise/apparent_sun.h"
#include "precise/precise_sun.h"
#include "sky/angles.h"
#include "sky/calendar.h"
#include "sky/sun.h"

namespace {

using namespace tavrino;

constexpr int kLargestPath = 99991;

void BM_LargestPathDefaultSun(benchmark::State& state) {
    const double R = sky::Rads;
    const double start = sky::DayNumber(2024, 1, 1);
    const double step = 0.1 / 24;
    const double end = start + 9999.0 / 24;
    for (auto _ : state) {
        int n = 0;
        for (double counter = start; counter <= end; counter += step) {
            benchmark::DoNotOptimize(sky::SunAzAlt(counter, 48.25 * R, 16.33 * R));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kLargestPath);
}
BENCHMARK(BM_LargestPathDefaultSun)->Unit(benchmark::kMillisecond);

void BM_LargestPathPreciseSun(benchmark::State& state) {
    const double start = sky::DayNumber(2024, 1, 1);
    const double step = 0.1 / 24;
    const double end = start + 9999.0 / 24;
    for (auto _ : state) {
        precise::PreciseSun sun(48.25, 16.33);
        int n = 0;
        for (double counter = start; counter <= end; counter += step) {
            benchmark::DoNotOptimize(sun.At(sky::GregorianDayNumber(counter)));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kLargestPath);
}
BENCHMARK(BM_LargestPathPreciseSun)->Unit(benchmark::kMillisecond);

// One full ERFA reduction of the apparent place: what a node costs.
void BM_ApparentSunNode(benchmark::State& state) {
    double d = 9000;
    for (auto _ : state) {
        benchmark::DoNotOptimize(precise::ApparentSunCirs(d));
        d += 1;
    }
}
BENCHMARK(BM_ApparentSunNode)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
