#pragma once

// How far the program's sun lies from the true one: a survey over places and moments from 1800
// to 2100, summed up per half-century. Shared by the accuracy tool (a fine grid, the table in
// the documentation) and its test (a coarse grid, a limit per half-century).

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "reference_sun.h"
#include "sky/angles.h"
#include "sky/sun.h"
#include "support/separation.h"

namespace tavrino::testing {

// The sun's mean apparent diameter, the unit users can picture.
inline constexpr double kSunDiameterDeg = 0.533;

using testing::Separation;

// Places in degrees as a user types them; every year from firstYear to lastYear in steps of
// yearStep gets momentsPerYear moments, spread over the months, the days and the hours.
struct Grid {
    int firstYear = 1800;
    int lastYear = 2100;
    int yearStep = 1;
    int momentsPerYear = 24;
    std::vector<double> latitudes;
    std::vector<double> longitudes;
};

// One moment as the Draw command forms it: a whole-minute start time and D = day + (hh + mm / 60)
// / 24. Days stop at 28 so that every month has them; months, days and hours are stepped by
// numbers prime to 12, 28 and 24 so that neither a season nor a time of day is favoured.
struct Moment {
    int year, month, day, hour, minute;
};
inline Moment MomentOf(int year, int index, int perYear) {
    return {year, 1 + index * 12 / perYear, 1 + (11 * index + 7 * year) % 28,
            (7 * index + 5 * year) % 24, (17 * index + year) % 60};
}

// The half-centuries of the table: 1800-1849, ..., 2000-2049, and 2050-2100 with 2100 itself.
inline constexpr int kPeriods = 6;
inline int PeriodOf(int year) {
    return std::min((year - 1800) / 50, kPeriods - 1);
}

struct PeriodStats {
    int firstYear = 0;
    int lastYear = 0;
    std::size_t positions = 0;  // compared
    std::size_t skipped = 0;    // left out: either side gave no number
    double medianDeg = 0;
    double largestDeg = 0;
};

// The position under test, as SunAzAlt takes its arguments.
using PositionFunction = std::function<sky::SkyPoint(double d, double latRad, double lonRad)>;

inline std::vector<PeriodStats> Survey(const Grid& grid,
                                       const PositionFunction& position = sky::SunAzAlt) {
    const double R = sky::Rads;
    std::vector<std::vector<double>> separations(kPeriods);
    std::vector<PeriodStats> stats(kPeriods);
    for (int p = 0; p < kPeriods; ++p) {
        stats[p].firstYear = 1800 + 50 * p;
        stats[p].lastYear = p == kPeriods - 1 ? 2100 : 1849 + 50 * p;
    }
    for (int year = grid.firstYear; year <= grid.lastYear; year += grid.yearStep) {
        const int p = PeriodOf(year);
        for (int i = 0; i < grid.momentsPerYear; ++i) {
            const Moment m = MomentOf(year, i, grid.momentsPerYear);
            const double D = m.day + (m.hour + m.minute / 60.0) / 24;
            const double d = sky::DayNumber(m.year, m.month, D);
            // The same instant on both sides: the program's day count, as a Julian day in UT.
            const ReferenceSky truth = ReferenceSkyAt(d + kJ2000);
            for (double lat : grid.latitudes) {
                for (double lon : grid.longitudes) {
                    const sky::SkyPoint ours = position(d, lat * R, lon * R);
                    const auto reference = ReferenceAzAlt(truth, lat, lon);
                    if (!reference || !std::isfinite(ours.Azimuth) ||
                        !std::isfinite(ours.Altitude)) {
                        ++stats[p].skipped;
                        continue;
                    }
                    separations[p].push_back(Separation(ours, *reference) / kRadPerDeg);
                }
            }
        }
    }
    for (int p = 0; p < kPeriods; ++p) {
        std::vector<double>& s = separations[p];
        stats[p].positions = s.size();
        if (s.empty()) {
            continue;
        }
        // Upper median for an even count: a bound, never an average of two.
        auto mid = s.begin() + static_cast<std::ptrdiff_t>(s.size() / 2);
        std::nth_element(s.begin(), mid, s.end());
        stats[p].medianDeg = *mid;
        stats[p].largestDeg = *std::max_element(s.begin(), s.end());
    }
    return stats;
}

// The table for the documentation, in Markdown.
inline std::string MarkdownTable(const std::vector<PeriodStats>& stats) {
    std::string out =
        "| Years | Positions | Median | Largest | Median, sun diameters | Largest, sun diameters "
        "|\n|---|---:|---:|---:|---:|---:|\n";
    char line[160];
    for (const PeriodStats& s : stats) {
        std::snprintf(line, sizeof line, "| %d–%d | %zu | %.4f° | %.4f° | %.2f | %.2f |\n",
                      s.firstYear, s.lastYear, s.positions, s.medianDeg, s.largestDeg,
                      s.medianDeg / kSunDiameterDeg, s.largestDeg / kSunDiameterDeg);
        out += line;
    }
    return out;
}

}  // namespace tavrino::testing
