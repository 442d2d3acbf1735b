// Measures how far the program's sun lies from the true one and prints the table for the
// documentation: per half-century, the median and the largest angular separation between
// SunAzAlt and the VSOP87 sun that libnova gives, over places from pole to pole and around the
// world and moments spread over every year from 1800 to 2100.
//
// Usage: accuracy   (no arguments; the table goes to standard output, a summary to standard error)

#include <chrono>
#include <cstdio>

#include "support/sun_accuracy.h"

int main() {
    using namespace tavrino::accuracy;
    Grid grid;
    grid.momentsPerYear = 24;
    for (int lat = -90; lat <= 90; lat += 15) {
        grid.latitudes.push_back(lat);
    }
    for (int lon = -180; lon <= 180; lon += 30) {
        grid.longitudes.push_back(lon);
    }

    const auto start = std::chrono::steady_clock::now();
    const std::vector<PeriodStats> stats = Survey(grid);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;

    std::size_t positions = 0;
    std::size_t skipped = 0;
    for (const PeriodStats& s : stats) {
        positions += s.positions;
        skipped += s.skipped;
    }
    std::fputs(MarkdownTable(stats).c_str(), stdout);
    std::fprintf(stderr,
                 "%zu positions: %zu latitudes x %zu longitudes x %d moments a year, %d..%d; "
                 "%zu left out; %.2f s\n",
                 positions, grid.latitudes.size(), grid.longitudes.size(), grid.momentsPerYear,
                 grid.firstYear, grid.lastYear, skipped, took.count());
    return 0;
}
