// A year of hours of direct sun at Vienna on the program's own sun: behind a skyline of 360
// points (a hill every few degrees), against the level skyline that gives the length of the
// day, and against the year's ordinary events. The command line's --sun-hours --daily is these
// searches plus its start and its writing.

#include <cmath>
#include <cstdint>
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

double HillDeg(double a) {
    return 6 + 5 * std::sin(a * 0.21) + 2 * std::cos(a);
}

sky::HorizonProfile Hills() {
    std::vector<sky::HorizonPoint> points;
    for (int a = 0; a < 360; ++a) {
        points.push_back({static_cast<double>(a), HillDeg(a)});
    }
    return sky::HorizonProfile(std::move(points));
}

// The same hills as the reader's largest skyline, 100,000 points, as a traced photo gives them:
// smooth, or rough with trees and roofs (up to 0.3 degrees either way from point to point, by a
// fixed sequence). The smooth one must cost no more than a few times the 360 points: the sun
// meets the same skyline. The rough one costs what its many more spells of sun do.
sky::HorizonProfile DenseHills(double roughnessDeg) {
    constexpr int kPoints = 100000;
    std::vector<sky::HorizonPoint> points;
    std::uint32_t state = 12345;
    for (int k = 0; k < kPoints; ++k) {
        const double a = 360.0 * k / kPoints;
        state = state * 1664525u + 1013904223u;  // a linear congruential sequence
        const double rough = roughnessDeg * (2.0 * state / 4294967296.0 - 1);
        points.push_back({a, HillDeg(a) + rough});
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

void BM_YearOfDirectSunBehindDenseHills(benchmark::State& state) {
    Year(state, DenseHills(0));
}
BENCHMARK(BM_YearOfDirectSunBehindDenseHills)->Unit(benchmark::kMillisecond);

void BM_YearOfDirectSunBehindRoughHills(benchmark::State& state) {
    Year(state, DenseHills(0.3));
}
BENCHMARK(BM_YearOfDirectSunBehindRoughHills)->Unit(benchmark::kMillisecond);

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
