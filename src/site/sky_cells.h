#pragma once

// The cells a photo is traced in (trace_sky.h): small squares of pixels, each scored by how much
// it looks like sky, the threshold that parts them, and the ground that reaches above an edge.

#include <cstdint>
#include <vector>

#include <QImage>

#include "platform/large_vector.h"
#include "site/surround.h"

namespace tavrino::site {

inline constexpr int kSkyScores = 256;

// The cells of a picture, size x size pixels (the last ones of a row or a column smaller), and
// their scores row by row: the mean over the cell's pixels of 2B - R (-255 to 510) mapped onto 0
// to 255. Sky, blue, white or grey, scores high; the ground's greens, browns and shadows, which
// hold less blue than red, score low.
struct SkyCells {
    int size = 1;
    int columns = 0;
    int rows = 0;
    platform::LargeVector<std::uint8_t> score;
    int at(int x, int y) const { return score[static_cast<std::size_t>(y) * columns + x]; }
    bool ground(int x, int y, int threshold) const { return at(x, y) < threshold; }
};

SkyCells ScoreSkyCells(const QImage& image, int size);

// Otsu's threshold over the cells, each weighted by the solid angle it stands for, so that the
// rows stretched out near the zenith and the nadir do not outweigh the horizon: the score that
// parts them into two classes of the least spread. Ground scores below it.
int OtsuThreshold(const SkyCells& cells, const Surround& surround);

// Raises the edge of each cell column (edge[x]: the cell row where its ground begins) to the top
// of the ground that stands above it and reaches the ground below the edge, in this column or
// another: the sides of a tree's crown that overhang the sky beside its trunk, which an edge that
// weighs the sky under them leaves out. Ground here is the cells below the threshold that a
// square of thin x thin of them covers, so that the wires, poles and twigs the edge passed over
// do not lead it up again.
void RaiseToReachingGround(const SkyCells& cells, int threshold, int thin, std::vector<int>& edge);

}  // namespace tavrino::site
