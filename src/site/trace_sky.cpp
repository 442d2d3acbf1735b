#include "site/trace_sky.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <vector>

#include "platform/image_memory.h"
#include "platform/large_vector.h"
#include "platform/work_split.h"
#include "site/sky_cells.h"

namespace tavrino::site {
namespace {

// The side of a cell: fine enough that the skyline is placed well within the quarter degree of
// its points, coarse enough to average a JPEG's noise away.
constexpr double kCellDeg = 0.1;
// Ground narrower than this is no part of the skyline: wires, poles, twigs, a bird.
constexpr double kThinDeg = 0.3;
// How far above and below the first edge the threshold is chosen again.
constexpr double kNearDeg = 15;
// How far above and below a row the reading of a side is smoothed over.
constexpr double kBandDeg = 0.6;
// Work over blocks or columns of cells is shared between two threads from this many on: a
// photo's hundreds or thousands, not a test's few.
constexpr std::size_t kMinBlockRowsToSplit = 64;
constexpr std::size_t kMinColumnsToSplit = 256;
// The rows of blocks counted together before they are written down their columns.
constexpr int kBandRows = 32;

// Cells gathered into square blocks of k a side (the last ones of a row or column smaller): the
// ground cells of each, block column by block column.
struct Blocks {
    int k = 1;
    int columns = 0;
    int rows = 0;
    platform::LargeVector<std::uint16_t> ground;  // column by column
    platform::LargeVector<std::uint16_t> cells;   // the cells of each block, in the same order

    Blocks(const SkyCells& c, int threshold, int side)
        : k(side), columns((c.columns + side - 1) / side), rows((c.rows + side - 1) / side) {
        const auto count = static_cast<std::size_t>(columns) * rows;
        ground.resize(count);  // every block set below
        cells.resize(count);
        // A band of block rows at a time: for each row of blocks, the ground cells of each column
        // of cells down it; then of the block columns across, written down each block column
        // for the band's rows together (the blocks lie column by column). The bands shared
        // between two threads.
        platform::SplitInTwo(
            static_cast<std::size_t>(rows), kMinBlockRowsToSplit,
            [&](int, std::size_t begin, std::size_t end) {
                const int width = c.columns;
                const int below = threshold;
                std::vector<std::uint16_t> down(static_cast<std::size_t>(kBandRows) * width);
                for (auto band = static_cast<int>(begin); band < static_cast<int>(end);
                     band += kBandRows) {
                    const int bandRows = std::min(kBandRows, static_cast<int>(end) - band);
                    for (int j = 0; j < bandRows; ++j) {
                        std::uint16_t* column = down.data() + static_cast<std::size_t>(j) * width;
                        std::fill(column, column + width, 0);
                        const int cy0 = (band + j) * k;
                        const int cy1 = std::min(c.rows, cy0 + k);
                        for (int cy = cy0; cy < cy1; ++cy) {
                            const std::uint8_t* score =
                                c.score.data() + static_cast<std::size_t>(cy) * width;
                            for (int cx = 0; cx < width; ++cx) {
                                column[cx] = static_cast<std::uint16_t>(
                                    column[cx] + (score[cx] < below ? 1 : 0));
                            }
                        }
                    }
                    for (int bx = 0; bx < columns; ++bx) {
                        const int cx0 = bx * k;
                        const int cx1 = std::min(width, cx0 + k);
                        const std::size_t first = static_cast<std::size_t>(bx) * rows + band;
                        for (int j = 0; j < bandRows; ++j) {
                            const std::uint16_t* column =
                                down.data() + static_cast<std::size_t>(j) * width;
                            int n = 0;
                            for (int cx = cx0; cx < cx1; ++cx) {
                                n += column[cx];
                            }
                            const int cy0 = (band + j) * k;
                            const int cy1 = std::min(c.rows, cy0 + k);
                            ground[first + j] = static_cast<std::uint16_t>(n);
                            cells[first + j] =
                                static_cast<std::uint16_t>((cx1 - cx0) * (cy1 - cy0));
                        }
                    }
                }
            });
    }
};

// The edge followed from block column to block column: for each, the block row where the ground
// begins (rows for none). In each column the edge costs the cells it leaves on the wrong side
// (ground above it, sky below), and each block it moves between two columns costs jumpCost; the
// edge of least cost over all columns is found by dynamic programming, the cheapest way into
// each row of a column from any row of the one before taken in two sweeps.
std::vector<int> FollowEdge(const Blocks& b, double jumpCost) {
    const int n = b.rows + 1;  // the edge's places in a column, 0 (all ground) to rows (none)
    std::vector<double> best(static_cast<std::size_t>(n));
    std::vector<double> reach(static_cast<std::size_t>(n));
    std::vector<int> reachFrom(static_cast<std::size_t>(n));
    std::vector<double> cost(static_cast<std::size_t>(n));
    platform::LargeVector<int> from(static_cast<std::size_t>(b.columns) * n);
    for (int bx = 0; bx < b.columns; ++bx) {
        const std::uint16_t* ground = b.ground.data() + static_cast<std::size_t>(bx) * b.rows;
        const std::uint16_t* cells = b.cells.data() + static_cast<std::size_t>(bx) * b.rows;
        double skyBelow = 0;
        for (int r = 0; r < b.rows; ++r) {
            skyBelow += cells[r] - ground[r];
        }
        double groundAbove = 0;
        for (int r = 0; r < n; ++r) {
            cost[r] = groundAbove + skyBelow;
            if (r < b.rows) {
                groundAbove += ground[r];
                skyBelow -= cells[r] - ground[r];
            }
        }
        for (int r = 0; r < n; ++r) {
            reach[r] = bx == 0 ? 0 : best[r];
            reachFrom[r] = r;
        }
        for (int r = 1; r < n; ++r) {
            if (reach[r - 1] + jumpCost < reach[r]) {
                reach[r] = reach[r - 1] + jumpCost;
                reachFrom[r] = reachFrom[r - 1];
            }
        }
        for (int r = n - 2; r >= 0; --r) {
            if (reach[r + 1] + jumpCost < reach[r]) {
                reach[r] = reach[r + 1] + jumpCost;
                reachFrom[r] = reachFrom[r + 1];
            }
        }
        for (int r = 0; r < n; ++r) {
            best[r] = cost[r] + reach[r];
            from[static_cast<std::size_t>(bx) * n + r] = reachFrom[r];
        }
    }
    std::vector<int> edge(static_cast<std::size_t>(b.columns));
    int r = static_cast<int>(std::min_element(best.begin(), best.end()) - best.begin());
    for (int bx = b.columns - 1; bx >= 0; --bx) {
        edge[bx] = r;
        r = from[static_cast<std::size_t>(bx) * n + r];
    }
    return edge;
}

// The threshold chosen again from the cells near the edge: those within near cells above it
// taken for sky, below it for ground, the score that misplaces the fewest of them (the middle of
// the scores that do so equally). The first threshold when either side holds none.
int NearEdgeThreshold(const SkyCells& c, const std::vector<int>& edge, int k, int near, int first) {
    // Counted by two threads over halves of the columns, each into counts of its own, then
    // added: whole numbers, the same sums in either order.
    std::array<std::array<double, kSkyScores>, 2> skyParts{};
    std::array<std::array<double, kSkyScores>, 2> groundParts{};
    platform::SplitInTwo(static_cast<std::size_t>(c.columns), kMinColumnsToSplit,
                         [&](int part, std::size_t begin, std::size_t end) {
                             std::array<double, kSkyScores>& sky = skyParts[part];
                             std::array<double, kSkyScores>& ground = groundParts[part];
                             for (auto cx = static_cast<int>(begin); cx < static_cast<int>(end);
                                  ++cx) {
                                 const int e = std::min(c.rows, edge[cx / k] * k);
                                 for (int cy = std::max(0, e - near); cy < e; ++cy) {
                                     sky[c.at(cx, cy)] += 1;
                                 }
                                 for (int cy = e; cy < std::min(c.rows, e + near); ++cy) {
                                     ground[c.at(cx, cy)] += 1;
                                 }
                             }
                         });
    std::array<double, kSkyScores> sky{};
    std::array<double, kSkyScores> ground{};
    for (int s = 0; s < kSkyScores; ++s) {
        sky[s] = skyParts[0][s] + skyParts[1][s];
        ground[s] = groundParts[0][s] + groundParts[1][s];
    }
    double misplaced = 0;  // with the threshold at 0: every ground cell counts as sky
    double skyCells = 0;
    for (int s = 0; s < kSkyScores; ++s) {
        misplaced += ground[s];
        skyCells += sky[s];
    }
    if (misplaced == 0 || skyCells == 0) {
        return first;
    }
    double fewest = misplaced;
    int low = 0;
    int high = 0;
    for (int t = 1; t <= kSkyScores; ++t) {
        misplaced += sky[t - 1] - ground[t - 1];
        if (misplaced < fewest) {
            fewest = misplaced;
            low = t;
            high = t;
        } else if (misplaced == fewest && high == t - 1) {
            high = t;
        }
    }
    return (low + high + 1) / 2;
}

// The edge of each cell column placed to the cell: within a block above and below the edges of
// its block column and the two beside it (so that it may follow a wall's side into either), the
// cell row that leaves the fewest cells of that stretch on the wrong side; the highest of equals.
std::vector<int> PlaceInCells(const SkyCells& c, int threshold, const std::vector<int>& edge, int k,
                              bool wraps) {
    const int blockColumns = static_cast<int>(edge.size());
    const auto edgeAt = [&](int bx) {
        if (wraps) {
            bx = (bx + blockColumns) % blockColumns;
        }
        return edge[std::clamp(bx, 0, blockColumns - 1)];
    };
    std::vector<int> placed(static_cast<std::size_t>(c.columns));
    for (int cx = 0; cx < c.columns; ++cx) {
        const int bx = cx / k;
        const auto [low, high] = std::minmax({edgeAt(bx - 1), edgeAt(bx), edgeAt(bx + 1)});
        const int top = std::clamp((low - 1) * k, 0, c.rows);
        const int bottom = std::clamp((high + 1) * k, 0, c.rows);
        int misplaced = 0;  // with the edge at the top: every sky cell lies below it
        for (int cy = top; cy < bottom; ++cy) {
            misplaced += c.at(cx, cy) >= threshold ? 1 : 0;
        }
        int fewest = misplaced;
        int at = top;
        for (int cy = top; cy < bottom; ++cy) {
            misplaced += c.at(cx, cy) < threshold ? 1 : -1;
            if (misplaced < fewest) {
                fewest = misplaced;
                at = cy + 1;
            }
        }
        placed[cx] = at;
    }
    return placed;
}

// How a pixel looks like sky, on the cells' scale (SkyCells): 2B - R, -255 to 510, mapped onto 0
// to 255, unrounded.
double SkyScore(QRgb p) {
    return (2.0 * (p & 0xFF) - static_cast<double>((p >> 16) & 0xFF) + 255) / 3;
}

// The value at 0 of the parabola fitted by least squares to points (d, y), from their sums: m[k]
// of d^k, v[k] of y d^k. The mean where the points are too few to fix a parabola.
double ParabolaAtZero(const std::array<double, 5>& m, const std::array<double, 3>& v) {
    const double det = m[0] * (m[2] * m[4] - m[3] * m[3]) - m[1] * (m[1] * m[4] - m[3] * m[2]) +
                       m[2] * (m[1] * m[3] - m[2] * m[2]);
    if (m[0] < 5 || !(std::abs(det) > 1e-9 * m[0] * m[2] * m[4])) {
        return v[0] / m[0];
    }
    return (v[0] * (m[2] * m[4] - m[3] * m[3]) - m[1] * (v[1] * m[4] - m[3] * v[2]) +
            m[2] * (v[1] * m[3] - m[2] * v[2])) /
           det;
}

// A side of the ground where the columns' tops jump: between columns boundary - 1 and boundary,
// the ground higher towards the left (-1) or the right (+1), over the rows from top to bottom.
// reach[r - top] is how far the ground reaches into the side's window in row r: in pixels, from
// the window's end on the high side; negative where the row does not show the side.
struct Side {
    int boundary = 0;
    int towards = 0;
    int top = 0;
    int bottom = 0;
    std::vector<double> reach;
};

// How a side is read: its window, reach pixels on either side of the boundary; how many pixels
// beside the boundary on either side the side may cut, which need not show the ground's colour or
// the sky's; how many rows above and below a row its reading is smoothed over.
struct SideWindow {
    int reach = 1;
    int clear = 1;
    int band = 1;
};

// Beyond either end of a window: the pixels that give the colours of the ground and of the sky,
// and of them, the nearest ones, which must show that colour for a row to show the side.
constexpr int kLevelPixels = 8;
constexpr int kNearPixels = 3;
// How far a pixel past those the side may cut may stand from its own side's colour, as a share of
// the way to the other's.
constexpr double kClearShare = 0.25;

// Reads a side across its rows (see PlaceSides): how far the ground reaches into its window.
void ReadSide(const QImage& image, int threshold, const SideWindow& window, bool wraps,
              Side& side) {
    const int width = image.width();
    const int reach = window.reach;
    const int span = reach + kLevelPixels;
    const int rows = side.bottom - side.top;
    // Pixel i of a row, from the high end: kLevelPixels of ground, the window's 2 reach,
    // kLevelPixels of sky; and its distance from the boundary, 0 for the two beside it.
    const int step = side.towards > 0 ? -1 : 1;
    const int first = side.boundary - step * span + (side.towards > 0 ? -1 : 0);
    const auto pixel = [&](const QRgb* line, int i) {
        const int x = first + i * step;
        return line[wraps ? (x % width + width) % width : x];
    };
    const auto fromSide = [&](int i) { return i < span ? span - 1 - i : i - span; };
    const auto lineOf = [&](int r) {
        return reinterpret_cast<const QRgb*>(image.constScanLine(side.top + r));
    };
    // Of each row: the sums of the red, green and blue of the ground beyond the window and their
    // count, the same of the sky; and whether its nearest pixels beyond show ground and sky.
    std::vector<std::array<double, 8>> sums(static_cast<std::size_t>(rows));
    std::vector<char> shows(static_cast<std::size_t>(rows), 0);
    for (int r = 0; r < rows; ++r) {
        const QRgb* line = lineOf(r);
        bool sideShows = true;
        for (int i = 0; i < 2 * span; ++i) {
            if (i == kLevelPixels) {
                i = 2 * span - kLevelPixels;  // past the window
            }
            const QRgb p = pixel(line, i);
            if ((SkyScore(p) < threshold) != (i < span)) {
                sideShows = sideShows && fromSide(i) >= reach + kNearPixels;
                continue;
            }
            const int at = i < span ? 0 : 4;
            sums[r][at] += qRed(p);
            sums[r][at + 1] += qGreen(p);
            sums[r][at + 2] += qBlue(p);
            sums[r][at + 3] += 1;
        }
        shows[r] = sideShows ? 1 : 0;
    }
    // The mean colour of the ground (at = 0) or the sky (at = 4) over the rows within reachRows
    // that show the side.
    const auto colour = [&](int r, int reachRows, int at) {
        std::array<double, 3> mean{};
        double n = 0;
        for (int q = std::max(0, r - reachRows); q <= std::min(rows - 1, r + reachRows); ++q) {
            if (shows[q] != 0) {
                for (int c = 0; c < 3; ++c) {
                    mean[c] += sums[q][at + c];
                }
                n += sums[q][at + 3];
            }
        }
        for (double& c : mean) {
            c /= n;
        }
        return mean;
    };
    // Each pixel taken for a mix of the two colours, its share of the ground is how far it stands
    // from the sky's colour along the line to the ground's; the window's shares add up to how far
    // the ground reaches into it. The ground's colour is the row's own (a roof over a wall), the
    // sky's that of the rows about it.
    std::vector<double> reached(static_cast<std::size_t>(rows), 0);
    std::vector<char> clear(static_cast<std::size_t>(rows), 0);
    for (int r = 0; r < rows; ++r) {
        if (shows[r] == 0) {
            continue;
        }
        const std::array<double, 3> ground = colour(r, 0, 0);
        const std::array<double, 3> sky = colour(r, window.band, 4);
        double length = 0;
        for (int c = 0; c < 3; ++c) {
            length += (sky[c] - ground[c]) * (sky[c] - ground[c]);
        }
        if (!(length > 0)) {
            continue;
        }
        const QRgb* line = lineOf(r);
        bool isClear = true;
        double total = 0;
        for (int i = kLevelPixels - kNearPixels; i < 2 * span - kLevelPixels + kNearPixels; ++i) {
            const QRgb p = pixel(line, i);
            const double share = ((sky[0] - qRed(p)) * (sky[0] - ground[0]) +
                                  (sky[1] - qGreen(p)) * (sky[1] - ground[1]) +
                                  (sky[2] - qBlue(p)) * (sky[2] - ground[2])) /
                                 length;
            if (fromSide(i) >= window.clear) {
                isClear = isClear && (i < span ? share >= 1 - kClearShare : share <= kClearShare);
            }
            if (i >= kLevelPixels && i < 2 * span - kLevelPixels) {
                total += share;
            }
        }
        reached[r] = total;
        clear[r] = isClear ? 1 : 0;
    }
    side.reach.assign(static_cast<std::size_t>(rows), -1);
    for (int r = 0; r < rows; ++r) {
        if (clear[r] == 0) {
            continue;
        }
        std::array<double, 5> m{};
        std::array<double, 3> v{};
        for (int q = std::max(0, r - window.band); q <= std::min(rows - 1, r + window.band); ++q) {
            if (clear[q] != 0) {
                const double d = q - r;
                m[0] += 1;
                m[1] += d;
                m[2] += d * d;
                m[3] += d * d * d;
                m[4] += d * d * d * d;
                v[0] += reached[q];
                v[1] += reached[q] * d;
                v[2] += reached[q] * d * d;
            }
        }
        side.reach[r] = std::clamp(ParabolaAtZero(m, v), 0.0, 2.0 * reach);
    }
}

// The sides of the ground placed to the pixel. A side the cells put a column or two off costs
// the side's whole height at that column; and where the side is a crown's flank its last column
// holds only part of a leaf-covered pixel, which the photo's threshold, set for the sky and the
// ground at large, calls for whichever it favours. So where the columns' tops jump by minJump
// rows or more, the side is read across its rows in a window about the jump: each pixel taken
// for a mix of the ground's colour and the sky's just beyond the window, its share of the ground
// is how far it stands from the one towards the other, and the window's shares add up to how far
// the ground reaches into it. A sum, so that a JPEG's smearing of the colours across the side,
// which moves the shares but keeps their total, moves it little. A row shows the side only where
// the window's pixels past those the side may cut are clearly ground on the one side and sky on
// the other, so that a wire leaving a wall, or a crown's flank curving away, shows none. The
// reach is smoothed over the rows about each by a parabola, which follows a crown's round flank
// out to its outermost point where a mean would fall short of it. Each column of a window is
// then ground in a row that shows the side where the ground reaches past its middle, and its top
// is the first row of a run of minJump such rows or more, a wire being thinner; rows that show no
// side leave a column as the cells traced it.
void PlaceSides(const QImage& image, int threshold, int minJump, const SideWindow& window,
                bool wraps, std::vector<int>& top) {
    const int width = image.width();
    const int span = window.reach + kLevelPixels;
    if (width < 2 * span + 1) {
        return;
    }
    const auto column = [&](int x) { return wraps ? (x % width + width) % width : x; };
    std::vector<Side> sides;
    for (int x = 0; x < (wraps ? width : width - 1); ++x) {
        const int left = top[x];
        const int right = top[column(x + 1)];
        if (std::abs(left - right) < minJump ||
            (!wraps && (x + 1 - span < 0 || x + 1 + span > width))) {
            continue;
        }
        Side side{x + 1, left < right ? -1 : 1, std::min(left, right), std::max(left, right), {}};
        ReadSide(image, threshold, window, wraps, side);
        sides.push_back(std::move(side));
    }
    // The windows' columns, column by column: of which side, and how far from its high end.
    struct InWindow {
        int x;
        int side;
        int at;
    };
    std::vector<InWindow> windows;
    for (int s = 0; s < static_cast<int>(sides.size()); ++s) {
        const Side& side = sides[s];
        for (int at = 0; at < 2 * window.reach; ++at) {
            const int x = side.towards > 0 ? side.boundary + window.reach - 1 - at
                                           : side.boundary - window.reach + at;
            windows.push_back({column(x), s, at});
        }
    }
    std::sort(windows.begin(), windows.end(),
              [](const InWindow& a, const InWindow& b) { return a.x < b.x; });
    const std::vector<int> traced = top;
    for (std::size_t from = 0, to = 0; from < windows.size(); from = to) {
        const int x = windows[from].x;
        int r = traced[x];
        for (to = from; to < windows.size() && windows[to].x == x; ++to) {
            r = std::min(r, sides[windows[to].side].top);
        }
        int run = 0;
        int runTop = image.height();
        for (; r < image.height() && run < minJump; ++r) {
            bool inSide = false;
            bool shown = false;
            bool ground = false;
            for (std::size_t k = from; k < to; ++k) {
                const Side& side = sides[windows[k].side];
                if (r >= side.top && r < side.bottom) {
                    inSide = true;
                    const double reach = side.reach[r - side.top];
                    shown = shown || reach >= 0;
                    ground = ground || windows[k].at + 0.5 < reach;
                }
            }
            if (inSide && !shown) {
                continue;  // no word on this row either way
            }
            if (inSide ? !ground : r < traced[x]) {
                run = 0;
                runTop = image.height();
            } else if (run++ == 0) {
                runTop = r;
            }
        }
        top[x] = runTop;
    }
}

}  // namespace

sky::HorizonProfile TraceByColour(const Surround& surround) {
    const QImage& image = surround.image;
    if (image.isNull() || !(surround.degreesPerColumn > 0)) {
        return sky::HorizonProfile(0);
    }
    // The passes' arrays of cells and blocks, each let go as the next is made, share memory.
    const platform::LargeBlockReuse reuse;
    const int size =
        std::max(1, static_cast<int>(std::floor(kCellDeg / surround.degreesPerColumn + 1e-9)));
    const SkyCells cells = ScoreSkyCells(image, size);
    const double cellDeg = size * surround.degreesPerColumn;
    const int k = std::max(1, static_cast<int>(std::floor(kThinDeg / cellDeg + 1e-9)));
    // A spike w blocks wide and h high gains w h k^2 cells and costs 2 h jumpCost: kept from
    // kThinDeg wide on.
    const double jumpCost = k * k * kThinDeg / (2 * k * cellDeg);
    int threshold = OtsuThreshold(cells, surround);
    std::vector<int> edge = FollowEdge(Blocks(cells, threshold, k), jumpCost);
    const int near = static_cast<int>(std::ceil(kNearDeg / cellDeg));
    threshold = NearEdgeThreshold(cells, edge, k, near, threshold);
    edge = FollowEdge(Blocks(cells, threshold, k), jumpCost);
    const bool wraps = image.width() * surround.degreesPerColumn >= 360 - 1e-9;
    std::vector<int> placed = PlaceInCells(cells, threshold, edge, k, wraps);
    RaiseToReachingGround(cells, threshold, static_cast<int>(std::ceil(kThinDeg / cellDeg)),
                          placed);
    std::vector<int> groundTop(static_cast<std::size_t>(image.width()));
    for (int x = 0; x < image.width(); ++x) {
        groundTop[x] = std::min(image.height(), placed[x / size] * size);
    }
    // A side may stand a cell off where the cells put it, and a JPEG smears it over a pixel or
    // two more.
    const double rowDeg =
        surround.degreesPerRow > 0 ? surround.degreesPerRow : surround.degreesPerColumn;
    const SideWindow window{size + 2, size,
                            std::max(1, static_cast<int>(std::lround(kBandDeg / rowDeg)))};
    PlaceSides(image, threshold, static_cast<int>(std::ceil(kThinDeg / rowDeg - 1e-9)), window,
               wraps, groundTop);
    return SkylineFromColumns(surround, groundTop);
}

sky::HorizonProfile TraceSkyline(const Surround& surround) {
    return surround.groundBy == GroundBy::Alpha ? TraceByAlpha(surround) : TraceByColour(surround);
}

}  // namespace tavrino::site
