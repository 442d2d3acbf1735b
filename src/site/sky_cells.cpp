#include "site/sky_cells.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "platform/work_split.h"
#include "sky/angles.h"

namespace tavrino::site {
namespace {

// Work over the rows of cells is shared between two threads from this many rows on: a photo's
// thousands of rows, not a test's few.
constexpr std::size_t kMinRowsToSplit = 256;

// Calls row(y) for every row y of 0 to rows, the rows shared between two threads: for work where
// each row's result stands on its own.
template <class Row>
void ForEachRow(int rows, const Row& row) {
    platform::SplitInTwo(static_cast<std::size_t>(std::max(0, rows)), kMinRowsToSplit,
                         [&row](int, std::size_t begin, std::size_t end) {
                             for (auto y = static_cast<int>(begin); y < static_cast<int>(end);
                                  ++y) {
                                 row(y);
                             }
                         });
}

// Adds each pixel's 2B - R of one row of the picture to the sum of its column.
void AddRow(const QRgb* line, int width, std::int32_t* sums) {
    for (int x = 0; x < width; ++x) {
        const QRgb p = line[x];
        sums[x] +=
            2 * static_cast<std::int32_t>(p & 0xFF) - static_cast<std::int32_t>((p >> 16) & 0xFF);
    }
}

// A map of cells, 1 set and 0 not, rows x columns as the cells lie.
struct CellMap {
    int columns = 0;
    int rows = 0;
    platform::LargeVector<std::uint8_t> set;
    std::uint8_t* row(int y) { return set.data() + static_cast<std::size_t>(y) * columns; }
    const std::uint8_t* row(int y) const {
        return set.data() + static_cast<std::size_t>(y) * columns;
    }
};

// The ground cells of the rows from the top down.
CellMap GroundCells(const SkyCells& c, int threshold, int rows) {
    CellMap map{c.columns, rows,
                platform::LargeVector<std::uint8_t>(static_cast<std::size_t>(c.columns) * rows)};
    ForEachRow(rows, [&](int y) {
        const int columns = c.columns;  // read once: the loop's byte stores may alias anything
        const int below = threshold;
        const std::uint8_t* score = c.score.data() + static_cast<std::size_t>(y) * columns;
        std::uint8_t* set = map.row(y);
        for (int x = 0; x < columns; ++x) {
            set[x] = score[x] < below ? 1 : 0;
        }
    });
    return map;
}

// Opens a map by a run of thin cells along its rows (across) or down its columns: a cell stays
// set where such a run of set cells covers it. First each cell is kept where the thin cells from
// it on are all set, then set where any of the thin cells up to it was kept. Row by row, in loops
// the compiler can vectorise.
// The first step of Open for one row: out[x] kept where the thin cells from in[x] on (across) or
// from row y on (down) are all set. The sizes come as values, so that the loops, which store
// bytes (which may alias anything), need not read them again at every cell.
void KeepRow(const CellMap& map, int y, int thin, bool across, std::uint8_t* out) {
    const int w = map.columns;
    const std::uint8_t* in = map.row(y);
    if (across) {
        std::fill(out, out + w, 0);
        const int n = w - thin + 1;
        if (n <= 0) {
            return;
        }
        std::copy(in, in + n, out);
        for (int j = 1; j < thin; ++j) {
            for (int x = 0; x < n; ++x) {
                out[x] &= in[x + j];
            }
        }
    } else if (y + thin > map.rows) {
        std::fill(out, out + w, 0);
    } else {
        std::copy(in, in + w, out);
        for (int j = 1; j < thin; ++j) {
            const std::uint8_t* below = map.row(y + j);
            for (int x = 0; x < w; ++x) {
                out[x] &= below[x];
            }
        }
    }
}

// The second step for one row: set where any of the thin cells up to it was kept.
void SetRow(const std::uint8_t* kept, int w, int y, int thin, bool across, std::uint8_t* out) {
    const std::uint8_t* in = kept + static_cast<std::size_t>(y) * w;
    std::copy(in, in + w, out);
    for (int j = 1; j < thin; ++j) {
        if (across) {
            for (int x = j; x < w; ++x) {
                out[x] |= in[x - j];
            }
        } else if (y - j >= 0) {
            const std::uint8_t* above = kept + static_cast<std::size_t>(y - j) * w;
            for (int x = 0; x < w; ++x) {
                out[x] |= above[x];
            }
        }
    }
}

// Opens a map by a run of thin cells along its rows (across) or down its columns: a cell stays
// set where such a run of set cells covers it. First each cell is kept where the thin cells from
// it on are all set, then set where any of the thin cells up to it was kept. Row by row, in loops
// the compiler can vectorise.
void Open(CellMap& map, int thin, bool across) {
    const int w = map.columns;
    platform::LargeVector<std::uint8_t> kept(map.set.size());
    ForEachRow(map.rows, [&](int y) {
        KeepRow(map, y, thin, across, kept.data() + static_cast<std::size_t>(y) * w);
    });
    ForEachRow(map.rows, [&](int y) { SetRow(kept.data(), w, y, thin, across, map.row(y)); });
}

}  // namespace

SkyCells ScoreSkyCells(const QImage& image, int size) {
    SkyCells cells;
    cells.size = size;
    cells.columns = (image.width() + size - 1) / size;
    cells.rows = (image.height() + size - 1) / size;
    cells.score.resize(static_cast<std::size_t>(cells.columns) * cells.rows);
    // The sums of each column of pixels down a row of cells, then of the cells across; the rows
    // of cells shared between two threads, each with sums of its own.
    const int side = size;  // a local, which the loops' byte stores cannot change
    platform::SplitInTwo(cells.rows, kMinRowsToSplit, [&](int, std::size_t begin, std::size_t end) {
        const int size = side;
        std::vector<std::int32_t> sums(static_cast<std::size_t>(image.width()));
        for (int cy = static_cast<int>(begin); cy < static_cast<int>(end); ++cy) {
            std::fill(sums.begin(), sums.end(), 0);
            const int y0 = cy * size;
            const int y1 = std::min(image.height(), y0 + size);
            for (int y = y0; y < y1; ++y) {
                AddRow(reinterpret_cast<const QRgb*>(image.constScanLine(y)), image.width(),
                       sums.data());
            }
            std::uint8_t* out = cells.score.data() + static_cast<std::size_t>(cy) * cells.columns;
            // The mean, (sum + 255 n) / 3n rounded down, by a product rather than a division in
            // each cell: half a unit added keeps the product off the integers it could round below.
            const auto mean = [](std::int32_t sum, int n, double inverse) {
                return static_cast<std::uint8_t>((sum + 255 * n + 0.5) * inverse);
            };
            const int full = image.width() / size;
            const int n = (y1 - y0) * size;
            const double inverse = 1.0 / (3 * n);
            if (size == 1) {  // the common sizes in loops the compiler can vectorise
                for (int cx = 0; cx < full; ++cx) {
                    out[cx] = mean(sums[cx], n, inverse);
                }
            } else if (size == 2) {
                for (int cx = 0; cx < full; ++cx) {
                    out[cx] = mean(sums[2 * cx] + sums[2 * cx + 1], n, inverse);
                }
            } else {
                for (int cx = 0; cx < full; ++cx) {
                    const std::int32_t* column = sums.data() + static_cast<std::size_t>(cx) * size;
                    std::int32_t sum = 0;
                    for (int x = 0; x < size; ++x) {
                        sum += column[x];
                    }
                    out[cx] = mean(sum, n, inverse);
                }
            }
            if (full < cells.columns) {
                std::int32_t sum = 0;
                for (int x = full * size; x < image.width(); ++x) {
                    sum += sums[x];
                }
                const int last = (y1 - y0) * (image.width() - full * size);
                out[full] = mean(sum, last, 1.0 / (3 * last));
            }
        }
    });
    return cells;
}

int OtsuThreshold(const SkyCells& cells, const Surround& surround) {
    // Each row's cells are counted first, then weighed: a row's cells share their weight. The
    // counting, the work, is shared between two threads a stretch of rows at a time; the weighing
    // adds the rows in order, so that the sums are the same whoever counted.
    constexpr int kStretch = 512;
    std::array<double, kSkyScores> histogram{};
    std::vector<std::array<std::uint32_t, kSkyScores>> counts(
        static_cast<std::size_t>(std::min(cells.rows, kStretch)));
    for (int first = 0; first < cells.rows; first += kStretch) {
        const int rows = std::min(kStretch, cells.rows - first);
        ForEachRow(rows, [&](int r) {
            // Two counts, alternate cells in each, so that a run of equal scores (a clear sky)
            // does not wait on one counter.
            std::array<std::array<std::uint32_t, kSkyScores>, 2> twice{};
            const std::uint8_t* row =
                cells.score.data() + static_cast<std::size_t>(first + r) * cells.columns;
            int cx = 0;
            for (; cx + 1 < cells.columns; cx += 2) {
                ++twice[0][row[cx]];
                ++twice[1][row[cx + 1]];
            }
            if (cx < cells.columns) {
                ++twice[0][row[cx]];
            }
            for (int score = 0; score < kSkyScores; ++score) {
                counts[r][score] = twice[0][score] + twice[1][score];
            }
        });
        for (int r = 0; r < rows; ++r) {
            const double altitude = AltitudeAt(surround, (first + r + 0.5) * cells.size);
            const double weight = std::max(0.0, std::cos(altitude * sky::kRadPerDeg));
            for (int score = 0; score < kSkyScores; ++score) {
                histogram[score] += weight * counts[r][score];
            }
        }
    }
    double total = 0;
    double totalSum = 0;
    for (int s = 0; s < kSkyScores; ++s) {
        total += histogram[s];
        totalSum += s * histogram[s];
    }
    double below = 0;
    double belowSum = 0;
    double bestSpread = -1;
    int best = kSkyScores / 2;
    for (int t = 1; t < kSkyScores; ++t) {
        below += histogram[t - 1];
        belowSum += (t - 1) * histogram[t - 1];
        const double above = total - below;
        if (below <= 0 || above <= 0) {
            continue;
        }
        const double gap = belowSum / below - (totalSum - belowSum) / above;
        const double between = below * above * gap * gap;
        if (between > bestSpread) {
            bestSpread = between;
            best = t;
        }
    }
    return best;
}

void RaiseToReachingGround(const SkyCells& c, int threshold, int thin, std::vector<int>& edge) {
    const std::vector<int> start = edge;
    // Only the cells above the lowest edge can raise one; the squares may reach below it.
    const int lowest = *std::max_element(start.begin(), start.end());
    thin = std::max(1, thin);
    const int rows = std::min(c.rows, lowest + thin);
    if (lowest <= 0) {
        return;
    }
    // Above the edges: 1 an opened ground cell, 3 a ground cell the opening took off, 2 a cell
    // reached; 0 anything else. The opened ground: the cells that a square of thin x thin ground
    // cells covers, thinner parts left out.
    CellMap opened = GroundCells(c, threshold, rows);
    Open(opened, thin, true);
    Open(opened, thin, false);
    platform::LargeVector<std::uint8_t>& cell = opened.set;
    const int w = c.columns;
    const auto i = [w](int x, int y) { return static_cast<std::size_t>(y) * w + x; };
    // The cells the opening took off count only in a run of thin ground cells or more down the
    // column (which may reach below the rows): a crown's narrow side, or a twig's foot, not a wire
    // that leaves a wall.
    CellMap tall = GroundCells(c, threshold, std::min(c.rows, rows + thin));
    Open(tall, thin, false);
    ForEachRow(rows, [&](int y) {
        const std::uint8_t* isTall = tall.row(y);
        std::uint8_t* v = opened.row(y);
        const int* top = start.data();
        for (int x = 0, width = w; x < width; ++x) {
            v[x] = y >= top[x] ? 0 : v[x] == 1 ? 1 : isTall[x] != 0 ? 3 : 0;
        }
    });
    const auto is = [&](int x, int y, std::uint8_t value) {
        return x >= 0 && x < w && y >= 0 && y < rows && cell[i(x, y)] == value;
    };
    std::vector<std::size_t> reached;
    // Spreads from the cells reached from index from on to the cells of that value beside them.
    // Reaches the cells of that value beside reached cell k.
    const auto reachBeside = [&](std::size_t k, std::uint8_t value) {
        const int x = static_cast<int>(reached[k] % w);
        const int y = static_cast<int>(reached[k] / w);
        const int next[4][2] = {{x - 1, y}, {x + 1, y}, {x, y - 1}, {x, y + 1}};
        for (const auto& [nx, ny] : next) {
            if (is(nx, ny, value)) {
                cell[i(nx, ny)] = 2;
                reached.push_back(i(nx, ny));
            }
        }
    };
    const auto spread = [&](std::size_t from, std::uint8_t value) {
        const std::size_t end = reached.size();
        for (std::size_t k = from; k < end; ++k) {
            reachBeside(k, value);
        }
        return end;
    };
    // The cells of a value that touch the ground below an edge (in their own column, the cell
    // just above the edge; beside it, those as low as the edge of the column beside) or a cell
    // reached before: only the cells about the edges, and about those reached, are looked at.
    // Which are reached in the end does not hang on the order they are found in.
    const auto seed = [&](std::uint8_t value) {
        const std::size_t from = reached.size();
        for (int x = 0; x < w; ++x) {
            int high = start[x] - 1;
            if (x > 0) {
                high = std::min(high, start[x - 1]);
            }
            if (x + 1 < w) {
                high = std::min(high, start[x + 1]);
            }
            for (int y = std::max(0, high); y < std::min(start[x], rows); ++y) {
                if (cell[i(x, y)] == value) {
                    cell[i(x, y)] = 2;
                    reached.push_back(i(x, y));
                }
            }
        }
        for (std::size_t k = 0; k < from; ++k) {
            reachBeside(k, value);
        }
    };
    // First the opened ground that touches the ground below an edge, as far as it reaches; then
    // the thin ends the opening took off it (where a crown narrows to its side), up to thin
    // cells out, but no further: a wire or a twig gains no more than that.
    seed(1);
    for (std::size_t from = 0; from < reached.size();) {
        from = spread(from, 1);
    }
    std::size_t from = reached.size();
    seed(3);
    for (int step = 1; step < thin; ++step) {
        from = spread(from, 3);
    }
    for (const std::size_t k : reached) {
        const int x = static_cast<int>(k % w);
        edge[x] = std::min(edge[x], static_cast<int>(k / w));
    }
}

}  // namespace tavrino::site
