#pragma once

// A drawing surface with a kept image and no window: what the panorama draws on. The image holds
// a handful of colours, so it is kept as one byte per pixel, an index into a small colour table;
// QImage::Format_Indexed8 wraps that memory without copying it for display and for saving.
//
// Coordinates are pixels, origin at the top left corner, y growing downwards, and the pixel
// (i, j) sits at the coordinate (i, j). Nothing drawn wraps around an edge: what falls outside
// the surface is cut off.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <vector>

#include <QImage>
#include <QList>
#include <QRgb>

#include "platform/image_memory.h"

namespace tavrino::platform {

// How a closed figure is filled: solid in the fill colour, or not at all (its outline only).
enum class Fill { Solid, Transparent };

// A disc's centre in pixels, as Circle takes it.
struct DiscAt {
    float x = 0;
    float y = 0;
};

// The resolution written into saved images: 96 dots per inch.
inline constexpr int kDotsPerMeter = 3780;

class Surface {
public:
    // A surface of that size, every pixel of it in backColor. A size of 0 (or below) gives an
    // empty surface that holds no memory until it is resized.
    Surface(int width, int height, QRgb backColor);
    ~Surface();
    Surface(const Surface&) = delete;
    Surface& operator=(const Surface&) = delete;

    int width() const { return width_; }
    int height() const { return height_; }
    bool isEmpty() const { return bits_ == nullptr; }

    // Gives the surface a new size. The memory is allocated once per size: the same size keeps
    // the image as it is; another size starts a fresh image in the back colour. False, leaving
    // the surface empty (0 x 0, no memory), when a side is 0 or below or the memory cannot be
    // had; the old image is gone then too, since a new size would have replaced it anyway.
    bool resize(int width, int height);

    // Setting the back colour clears the whole image to it.
    QRgb BackColor() const { return backColor_; }
    void setBackColor(QRgb color);

    // How Circle fills: Fill::Solid in FillColor, or Fill::Transparent (outline only, the
    // default).
    Fill FillStyle() const { return fillStyle_; }
    void setFillStyle(Fill style) { fillStyle_ = style; }
    QRgb FillColor() const { return fillColor_; }
    void setFillColor(QRgb color) { fillColor_ = color; }

    // A line one pixel wide from (x1, y1) up to, not including, (x2, y2). Each end goes to its
    // nearest pixel, a half to the lower one, so that a line at the height 250.5 of a surface
    // 501 pixels high takes row 250, its middle row.
    void Line(float x1, float y1, float x2, float y2, QRgb color);

    // A disc centred at (cx, cy): every pixel whose coordinate lies within r + 0.5 of the
    // centre. Its outline, the pixels further than r - 0.5 from the centre, takes color; the
    // pixels inside take FillColor when FillStyle is solid and are left alone otherwise. The
    // pixel nearest the centre is always covered when it lies on the surface, however small r.
    // Filled row by row, one span each.
    void Circle(float cx, float cy, float r, QRgb color);

    // Many discs of one radius and colour, each exactly as Circle draws it: a pixel is covered
    // or not whatever the order of the discs, so the image is the same as after one Circle per
    // centre in order. From kMinDiscsToSplit discs on (and with two threads, see WorkThreads)
    // the rows are split between two threads, each going through every disc and filling only its
    // own rows.
    void Circles(const std::vector<DiscAt>& centres, float r, QRgb color);
    // From about this many discs a second thread saves more than it costs (drawing_bench's
    // BM_SplitDiscs at width 6000: two threads take 0.96x the time of one at 250 discs, 0.73x at
    // 1000).
    static constexpr std::size_t kMinDiscsToSplit = 1000;

    // The kept image: Format_Indexed8 over the surface's own memory (no copy) with the colour
    // table of this moment; a null image when the surface is empty. Its memory stays valid until
    // the surface is resized or destroyed and takes every later drawing, but a colour added later
    // is missing from its table: take a fresh image() for each repaint, copy() it to keep it.
    QImage image() const;

    // The memory itself, for fast checks: bytesPerLine() bytes per row (a multiple of 4), one
    // colour index per pixel; null when the surface is empty.
    const std::uint8_t* constBits() const { return bits_.get(); }
    std::ptrdiff_t bytesPerLine() const { return stride_; }
    const QList<QRgb>& colorTable() const { return colors_; }
    // The colour of one pixel, for tests and checks; 0 outside the surface.
    QRgb pixel(int x, int y) const;

private:
    // The colour indices of a disc, found before any drawing so that the drawing itself never
    // changes the colour table.
    struct DiscInk {
        std::uint8_t outline;
        std::uint8_t fill;
        bool solid;
    };
    std::uint8_t indexOf(QRgb color);
    DiscInk inkOf(QRgb color);
    // Circle's pixels in the rows firstRow to lastRow alone; reads and writes nothing else of
    // the surface's state.
    void circleInRows(float cx, float cy, float r, DiscInk ink, int firstRow, int lastRow);
    int balancedRow(const std::vector<DiscAt>& centres) const;

    ImageMemory bits_;
    int width_ = 0;
    int height_ = 0;
    std::ptrdiff_t stride_ = 0;
    // True while every pixel is the back colour (index 0) because nothing was drawn since the
    // image was made or cleared; every drawing sets it false before it writes a pixel.
    bool blank_ = false;
    // At most 256 entries; setBackColor starts it afresh with the back colour alone.
    QList<QRgb> colors_;
    qsizetype lastIndex_ = 0;  // the entry found last
    QRgb backColor_;
    Fill fillStyle_ = Fill::Transparent;
    QRgb fillColor_ = qRgb(0, 0, 0);
};

}  // namespace tavrino::platform
