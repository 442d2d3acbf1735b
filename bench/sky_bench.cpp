// The cost of one sun position, of the largest path the program admits (interval 0.1 h over
// 9999 h: 99,991 positions), and the floor under both: the same number of calls to the
// double-precision sin/cos/atan/sqrt that one position makes (7 sin, 5 cos, 4 atan, 2 sqrt).

#include <benchmark/benchmark.h>

#include <cmath>

#include "sky/angles.h"
#include "sky/sun.h"

namespace {

using namespace tavrino::sky;

constexpr int kLargestPath = 99991;

void BM_SunAzAlt(benchmark::State& state) {
    const double R = Rads;
    double d = DayNumber(2024, 6, 21);
    for (auto _ : state) {
        benchmark::DoNotOptimize(SunAzAlt(d, 48.25 * R, 16.33 * R));
        d += 0.1 / 24;
    }
}
BENCHMARK(BM_SunAzAlt);

void BM_LargestPath(benchmark::State& state) {
    const double R = Rads;
    const double start = DayNumber(2024, 1, 1);
    const double step = 0.1 / 24;
    const double end = start + 9999.0 / 24;
    for (auto _ : state) {
        int n = 0;
        for (double counter = start; counter <= end; counter += step) {
            benchmark::DoNotOptimize(SunAzAlt(counter, 48.25 * R, 16.33 * R));
            ++n;
        }
        benchmark::DoNotOptimize(n);
    }
    state.SetItemsProcessed(state.iterations() * kLargestPath);
}
BENCHMARK(BM_LargestPath)->Unit(benchmark::kMillisecond);

// The math library calls of the largest path alone, on arguments of the same sizes.
void BM_LargestPathMathCallsOnly(benchmark::State& state) {
    for (auto _ : state) {
        double acc = 0;
        double a = 0.3;
        for (int i = 0; i < kLargestPath; ++i) {
            a += 0.0123;
            const double x = a - std::floor(a);  // in [0, 1)
            acc += std::sin(a) + std::sin(a + 1) + std::sin(a + 2) + std::sin(a + 3) +
                   std::sin(a + 4) + std::sin(a + 5) + std::sin(a + 6);
            acc +=
                std::cos(a) + std::cos(a + 1) + std::cos(a + 2) + std::cos(a + 3) + std::cos(a + 4);
            acc += std::atan(a) + std::atan(x) + std::atan(-a) + std::atan(x + 1);
            acc += std::sqrt(1 - x * x) + std::sqrt(x + 2);
        }
        benchmark::DoNotOptimize(acc);
    }
    state.SetItemsProcessed(state.iterations() * kLargestPath);
}
BENCHMARK(BM_LargestPathMathCallsOnly)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
