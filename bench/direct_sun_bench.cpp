// A year of hours of direct sun at Vienna on the program's own sun: behind a skyline of 360
// points (a hill every few degrees), against the level skyline that gives the length of the
// day, and against the year's ordinary events. The command line's --sun-hours --daily is these
// searches plus its start and its writing.

#include <cmath>
#include <vector>

#include <benchmark/benchmark.h>

#include "sky/angles.h"
#include "sky/direct_sun.h"
#include "sky/events.h"
#include "sky/sun.h"

namespace {

using namespace tavrino;

sky::SunAtMoment Vienna() {
    const double R = sky::Rads;
    return [R](double d) { return sky::SunAzAlt(d, 48.25 * R, 16.33 * R); };
}

sky::HorizonProfile Hills() {
    std::vector<sky::HorizonPoint> points;
    for (int a = 0; a < 360; ++a) {
        points.push_back({static_cast<double>(a), 6 + 5 * std::sin(a * 0.21) + 2 * std::cos(a)});
    }
    return sky::HorizonProfile(std::move(points));
}

void Year(benchmark::State& state, const sky::HorizonProfile& profile) {
    const sky::SunAtMoment sun = Vienna();
    const double first = sky::DayNumber(2024, 1, 1);
    for (auto _ : state) {
        double minutes = 0;
        for (int d = 0; d < 366; ++d) {
            minutes += sky::FindDirectSun(sun, first + d, first + d + 1, profile).minutes();
        }
        benchmark::DoNotOptimize(minutes);
    }
    state.SetItemsProcessed(state.iterations() * 366);
}

void BM_YearOfDirectSunBehindHills(benchmark::State& state) {
    Year(state, Hills());
}
BENCHMARK(BM_YearOfDirectSunBehindHills)->Unit(benchmark::kMillisecond);

void BM_YearOfDirectSunLevel(benchmark::State& state) {
    Year(state, sky::HorizonProfile(0));
}
BENCHMARK(BM_YearOfDirectSunLevel)->Unit(benchmark::kMillisecond);

void BM_YearOfEvents(benchmark::State& state) {
    const sky::SunAtMoment sun = Vienna();
    const double first = sky::DayNumber(2024, 1, 1);
    for (auto _ : state) {
        std::size_t n = 0;
        for (int d = 0; d < 366; ++d) {
            n += sky::FindSunEvents(sun, first + d, first + d + 1).size();
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * 366);
}
BENCHMARK(BM_YearOfEvents)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
