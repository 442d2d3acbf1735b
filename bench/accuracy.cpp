// Measures how far the program's sun lies from the true one and prints the table for the
// documentation: per half-century, the median and the largest angular separation between
// SunAzAlt and the VSOP87 sun that libnova gives, over places from pole to pole and around the
// world and moments spread over every year from 1800 to 2100.
//
// The same survey follows for --precise, the sun from ERFA.
//
// Usage: accuracy   (no arguments; the tables go to standard output, a summary to standard error)

#include <erfa.h>
#include <erfam.h>

#include <chrono>
#include <cmath>
#include <cstdio>

#include "precise/apparent_sun.h"
#include "precise/precise_sun.h"
#include "support/sun_accuracy.h"

namespace {

// tavrino-path's --precise sun at the same instant, at the place as typed (the survey hands over
// degrees times the program's factor; they are turned back into degrees first). One table of
// daily apparent places serves every place of a moment. The reference is geocentric, so the
// place's distance from the Earth's centre is left out here (seen from the place, the sun
// stands up to 8.8" lower: the diurnal parallax, which --precise includes).
tavrino::sky::SkyPoint PreciseSunAt(double d, double latRad, double lonRad) {
    static tavrino::precise::ApparentSunTable table;
    const double R = tavrino::sky::Rads;
    const double lat = latRad / R * ERFA_DD2R;
    const double lon = lonRad / R * ERFA_DD2R;
    return tavrino::precise::TopocentricAzAlt(table.At(d), d, lon, std::sin(lat), std::cos(lat), 0,
                                              0);
}

}  // namespace

int main() {
    using namespace tavrino::testing;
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

    const auto preciseStart = std::chrono::steady_clock::now();
    const std::vector<PeriodStats> precise = Survey(grid, PreciseSunAt);
    const std::chrono::duration<double> preciseTook =
        std::chrono::steady_clock::now() - preciseStart;
    std::puts("\n--precise, geocentric:\n");
    std::fputs(MarkdownTable(precise).c_str(), stdout);
    std::fprintf(stderr, "--precise: %.2f s\n", preciseTook.count());
    return 0;
}
