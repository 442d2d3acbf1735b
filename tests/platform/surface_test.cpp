/*
 * Checks how a Surface manages its memory: its size and row length, the colour table behind its
 * one-byte pixels, the QImage laid over them, and what clearing, resizing and a failed allocation
 * leave behind. Each test builds its own Surface, changes it through the public calls, and reads
 * the result back through CountOf, pixel() or the raw bytes. Strides, bad sizes and kinds of
 * drawing come from tables, so a new case is a new row. One test lowers a limit of the whole
 * process and has to restore it before it goes on.
 */
#include "platform/surface.h"

#include <sys/resource.h>

#include <fstream>
#include <functional>
#include <ostream>
#include <string>

#include <gtest/gtest.h>

#include "support/pixels.h"

namespace tavrino::platform {
namespace {

using namespace tavrino::testing;

TEST(Surface, StartsInItsBackColourAsAnIndexedImageOverItsOwnMemory) {
    Surface s(600, 300, qRgb(224, 224, 224));
    EXPECT_EQ(s.width(), 600);
    EXPECT_EQ(s.height(), 300);
    EXPECT_EQ(CountOf(s, qRgb(224, 224, 224)), 600u * 300u);

    const QImage image = s.image();
    EXPECT_EQ(image.format(), QImage::Format_Indexed8);
    EXPECT_EQ(image.size(), QSize(600, 300));
    // Compare with constBits(), not bits(): the latter may detach a QImage into a deep copy, whose
    // address would differ.
    EXPECT_EQ(image.constBits(), s.constBits()) << "the image must wrap, not copy";
    EXPECT_EQ(image.bytesPerLine(), s.bytesPerLine());
    EXPECT_EQ(image.pixel(599, 299), qRgb(224, 224, 224));

    // Later drawings reach the memory of an image taken before them; its colour table, though,
    // is the one of that moment, so a repaint takes a fresh image().
    s.setFillStyle(Fill::Solid);
    s.setFillColor(kWhite);
    s.Circle(10, 10, 1, kWhite);
    EXPECT_EQ(s.image().pixel(10, 10), kWhite);
    // The old image's own table may lack white, so its raw byte is looked up in the surface's
    // present table: row 10, column 10 is byte 10 * 600 + 10 = 6010.
    EXPECT_EQ(image.constBits()[10 * image.bytesPerLine() + 10], s.colorTable().indexOf(kWhite));
}

TEST(Surface, EmptyUntilItGetsASize) {
    Surface s(0, 0, kPink);
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.constBits(), nullptr);
    EXPECT_TRUE(s.image().isNull());
    EXPECT_EQ(s.BackColor(), kPink);
    s.Circle(0, 0, 3, kWhite);  // draws nowhere, and does not crash
    s.Line(0, 0, 10, 0, kGrey);
    // Zero cannot be mistaken for a drawn black, since qRgb() sets the alpha to 255.
    EXPECT_EQ(s.pixel(0, 0), 0u);

    // The back colour given at construction outlasts the time without pixels and fills the first
    // real size.
    ASSERT_TRUE(s.resize(8, 4));
    EXPECT_EQ(CountOf(s, kPink), 32u);
}

struct StrideCase {
    const char* name;
    int width;
    std::ptrdiff_t stride;
};

class SurfaceStrideTest : public ::testing::TestWithParam<StrideCase> {};

// QImage expects rows of 8-bit pixels to be 32-bit aligned unless told otherwise. The stride is
// the width rounded up to a multiple of 4: 601 becomes 604, 600 stays.
TEST_P(SurfaceStrideTest, RowsStartOnFourByteBoundaries) {
    const StrideCase& c = GetParam();
    Surface s(c.width, 3, kBlack);
    EXPECT_EQ(s.bytesPerLine(), c.stride);
    EXPECT_EQ(s.image().bytesPerLine(), c.stride);
    EXPECT_EQ(s.image().constBits(), s.constBits());
}

const StrideCase kStrides[] = {
    {"One", 1, 4},           {"Three", 3, 4},          {"Four", 4, 4},
    {"Five", 5, 8},          {"SixHundred", 600, 600}, {"SixHundredAndOne", 601, 604},
    {"Odd6001", 6001, 6004},
};
INSTANTIATE_TEST_SUITE_P(Table, SurfaceStrideTest, ::testing::ValuesIn(kStrides),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadSizeCase {
    const char* name;
    int width, height;
};

class SurfaceBadSizeTest : public ::testing::TestWithParam<BadSizeCase> {};

// The surface starts with a valid size, so this also shows that a refused resize gives up the old
// pixels instead of keeping them.
TEST_P(SurfaceBadSizeTest, IsRefusedAndLeavesTheSurfaceEmpty) {
    const BadSizeCase& c = GetParam();
    Surface s(20, 10, kBlack);
    EXPECT_FALSE(s.resize(c.width, c.height));
    EXPECT_TRUE(s.isEmpty());
    EXPECT_EQ(s.width(), 0);
    EXPECT_EQ(s.height(), 0);
    EXPECT_TRUE(s.image().isNull());
    EXPECT_TRUE(s.resize(20, 10)) << "an empty surface can be sized again";
}

const BadSizeCase kBadSizes[] = {
    {"ZeroWidth", 0, 10},       {"ZeroHeight", 20, 0}, {"NegativeWidth", -600, 10},
    {"NegativeHeight", 20, -1}, {"BothZero", 0, 0},
};
INSTANTIATE_TEST_SUITE_P(Table, SurfaceBadSizeTest, ::testing::ValuesIn(kBadSizes),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Surface, KeepsItsMemoryForTheSameSizeAndStartsAfreshForAnother) {
    Surface s(20, 10, kBlack);
    s.setFillStyle(Fill::Solid);
    s.setFillColor(kWhite);
    s.Circle(5, 5, 1, kWhite);
    const std::uint8_t* before = s.constBits();
    ASSERT_TRUE(s.resize(20, 10));
    EXPECT_EQ(s.constBits(), before);
    // The white 3 x 3 block is still there, so the same size neither moves nor clears the memory.
    EXPECT_EQ(CountOf(s, kWhite), 9u);

    s.setBackColor(kGrey);
    ASSERT_TRUE(s.resize(21, 10));
    EXPECT_EQ(CountOf(s, kGrey), 210u) << "a new size is all back colour";
}

// Caps this process's address space a little above what it uses now, for as long as it lives,
// so that a large allocation fails for certain instead of being promised by the system.
class AddressSpaceCap {
public:
    explicit AddressSpaceCap(std::size_t headroomBytes) {
        std::ifstream statm("/proc/self/statm");
        std::size_t pages = 0;
        // The first field of statm is the process's whole address space in pages. If it or the old
        // limit cannot be read, active_ stays false and the destructor changes nothing.
        if (!(statm >> pages) || getrlimit(RLIMIT_AS, &old_) != 0) {
            return;
        }
        rlimit capped = old_;
        // Only the soft limit is lowered. The hard limit stays, so that an unprivileged process
        // may raise the soft one again in the destructor.
        capped.rlim_cur = pages * 4096 + headroomBytes;
        active_ = setrlimit(RLIMIT_AS, &capped) == 0;
    }
    ~AddressSpaceCap() {
        if (active_) {
            setrlimit(RLIMIT_AS, &old_);
        }
    }
    bool active() const { return active_; }

private:
    rlimit old_{};
    bool active_ = false;
};

TEST(Surface, ReportsAnImageTooLargeToHoldInsteadOfCrashing) {
#if defined(__SANITIZE_ADDRESS__)
    GTEST_SKIP() << "the address sanitizer reserves more address space than any cap allows";
#endif
    Surface s(20, 10, kBlack);
    {
        // At one byte a pixel the image needs 200,000,000 bytes, about three times the 67,108,864
        // of headroom. The inner block ends the cap before the last resize, which must succeed.
        AddressSpaceCap cap(64 << 20);
        if (!cap.active()) {
            GTEST_SKIP() << "cannot cap the address space here";
        }
        EXPECT_FALSE(s.resize(20000, 10000));  // 200 MB
        EXPECT_TRUE(s.isEmpty());
        EXPECT_TRUE(s.image().isNull());
    }
    EXPECT_TRUE(s.resize(20, 10));
}

TEST(Surface, SettingTheBackColourClearsEverything) {
    Surface s(30, 12, kPink);
    s.setFillStyle(Fill::Solid);
    s.setFillColor(kWhite);
    s.Circle(10, 6, 3, kWhite);
    s.Line(0, 6, 30, 6, kGrey);
    s.setBackColor(kBlack);
    EXPECT_EQ(CountOf(s, kBlack), 30u * 12u);
    // Pink, the former back colour, has to go as well as white and grey.
    EXPECT_EQ(s.colorTable(), QList<QRgb>{kBlack}) << "colours no pixel has are dropped";
}

// A clear leaves memory alone while nothing has been drawn since the last one (a new image's
// pages stay untouched): every kind of drawing must make the next clear a real one.
struct DrawingCase {
    const char* name;
    std::function<void(Surface&)> draw;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of
// DrawingCase. Without it a failure would show the struct's raw bytes.
void PrintTo(const DrawingCase& c, std::ostream* os) {
    *os << c.name;
}

class SurfaceClearAfterDrawingTest : public ::testing::TestWithParam<DrawingCase> {};

TEST_P(SurfaceClearAfterDrawingTest, ClearsWhatWasDrawnEveryTime) {
    Surface s(40, 20, kBlack);
    s.setFillStyle(Fill::Solid);
    s.setFillColor(kWhite);
    // The second round draws after a clear, so it fails if a clear leaves the surface unable to
    // notice later drawing.
    for (int round = 0; round < 2; ++round) {
        GetParam().draw(s);
        // Without this check a drawing that did nothing would pass the clear test below.
        ASSERT_LT(CountOf(s, kBlack), 40u * 20u) << "round " << round << " drew nothing";
        s.setBackColor(kBlack);
        EXPECT_EQ(CountOf(s, kBlack), 40u * 20u) << "round " << round;
        s.setBackColor(kBlack);  // nothing drawn in between
        EXPECT_EQ(CountOf(s, kBlack), 40u * 20u) << "round " << round;
    }
    // The same size keeps the drawing, and the clear after it still clears.
    GetParam().draw(s);
    // Resizing to the same size must not forget that something was drawn, or the grey clear would
    // be skipped and leave the old pixels.
    ASSERT_TRUE(s.resize(40, 20));
    s.setBackColor(kGrey);
    EXPECT_EQ(CountOf(s, kGrey), 40u * 20u);
}

const DrawingCase kDrawings[] = {
    {"Line", [](Surface& s) { s.Line(0, 10, 40, 10, kWhite); }},
    {"Circle", [](Surface& s) { s.Circle(20, 10, 4, kWhite); }},
    {"Circles",
     [](Surface& s) {
         s.Circles({{5, 5}, {30, 15}}, 3, kWhite);
     }},
};
INSTANTIATE_TEST_SUITE_P(Table, SurfaceClearAfterDrawingTest, ::testing::ValuesIn(kDrawings),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(Surface, AFullColourTableFallsBackToTheNearestColour) {
    Surface s(300, 1, kBlack);
    for (int i = 0; i < 300; ++i) {
        // Radius 0 colours one pixel per step. Black is in the table from the start, so the
        // colours (0, 0, 7) to (254, 0, 7) fill its 256 places. From then on new colours find no
        // room: i = 299 asks for (43, 1, 7) and gets (43, 0, 7), one step of green away.
        s.Circle(static_cast<float>(i), 0, 0, qRgb(i % 256, i / 256, 7));
    }
    EXPECT_EQ(s.colorTable().size(), 256);
    EXPECT_EQ(s.pixel(299, 0), qRgb(43, 0, 7)) << "nearest to (43, 1, 7)";
    EXPECT_EQ(s.image().colorCount(), 256);
}

}  // namespace
}  // namespace tavrino::platform

namespace tavrino::platform {
namespace {

// Without a screen Qt assumes 100 dpi, under X the screen's 96: a saved file must not care.
TEST(Surface, ImageHasAFixedResolutionWhateverTheScreen) {
    Surface surface(8, 4, qRgb(0, 0, 0));
    const QImage image = surface.image();
    // QImage writes its resolution into formats that store one, such as PNG, so it would show in
    // the saved bytes.
    EXPECT_EQ(image.dotsPerMeterX(), kDotsPerMeter);
    EXPECT_EQ(image.dotsPerMeterY(), kDotsPerMeter);
}

}  // namespace
}  // namespace tavrino::platform
