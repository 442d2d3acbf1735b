// Every disc against a plain reading of its rule, pixel for pixel: the fast paths through
// Circle (a sun disc wholly on the surface, discs cut off at an edge, discs with an outline of
// their own) must cover exactly the pixels the rule gives, wherever the centre falls between
// pixels.

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/surface.h"
#include "support/pixels.h"

namespace tavrino::platform {
namespace {

using namespace tavrino::testing;

enum class Style { Sun, OwnFill, OutlineOnly };

struct Style_ {
    Style style;
    const char* name;
};

// What the rule gives each pixel of a surface that starts black: the outline in white, the
// inside in grey for a solid grey fill, white for a solid white fill, untouched otherwise.
std::vector<QRgb> ExpectedDisc(int w, int h, float cx, float cy, float r, Style style) {
    std::vector<QRgb> out(static_cast<std::size_t>(w * h), kBlack);
    const double x0 = cx;
    const double y0 = cy;
    const double radius = std::max(static_cast<double>(r), 0.0);
    const double outer = radius + 0.5;
    const double inner = radius - 0.5;
    const QRgb inside = style == Style::Sun ? kWhite : style == Style::OwnFill ? kGrey : kBlack;
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const double d2 = (i - x0) * (i - x0) + (j - y0) * (j - y0);
            if (d2 <= outer * outer) {
                out[static_cast<std::size_t>(j * w + i)] =
                    inner >= 0 && d2 <= inner * inner ? inside : kWhite;
            }
        }
    }
    const double ni = std::ceil(x0 - 0.5);  // the nearest pixel, a half to the lower one
    const double nj = std::ceil(y0 - 0.5);
    if (ni >= 0 && ni < w && nj >= 0 && nj < h) {
        QRgb& p = out[static_cast<std::size_t>(nj * w + ni)];
        if (p == kBlack &&
            !(inner >= 0 && (ni - x0) * (ni - x0) + (nj - y0) * (nj - y0) <= inner * inner)) {
            p = kWhite;
        }
    }
    return out;
}

std::string Describe(float cx, float cy, float r, const char* style) {
    char text[160];
    std::snprintf(text, sizeof text, "%s disc at (%.9g, %.9g) r %.9g", style, cx, cy, r);
    return text;
}

// Draws the disc and compares; false (with the first wrong pixel reported) when they differ.
bool DrawsAsTheRule(int w, int h, float cx, float cy, float r, const Style_& style) {
    Surface s(w, h, kBlack);
    s.setFillStyle(style.style == Style::OutlineOnly ? Fill::Transparent : Fill::Solid);
    s.setFillColor(style.style == Style::OwnFill ? kGrey : kWhite);
    s.Circle(cx, cy, r, kWhite);
    const std::vector<QRgb> expected = ExpectedDisc(w, h, cx, cy, r, style.style);
    for (int j = 0; j < h; ++j) {
        for (int i = 0; i < w; ++i) {
            const QRgb want = expected[static_cast<std::size_t>(j * w + i)];
            if (s.pixel(i, j) != want) {
                ADD_FAILURE() << Describe(cx, cy, r, style.name) << " on " << w << " x " << h
                              << ": pixel (" << i << ", " << j << ") is " << std::hex
                              << s.pixel(i, j) << ", the rule gives " << want;
                return false;
            }
        }
    }
    return true;
}

const Style_ kStyles[] = {
    {Style::Sun, "sun"}, {Style::OwnFill, "grey-filled"}, {Style::OutlineOnly, "outline-only"}};

// Fractional parts where a pixel sits exactly on, or a float's step either side of, the edge
// of a disc or the middle between two pixels.
std::vector<float> AwkwardFractions() {
    std::vector<float> out;
    for (const float f : {0.0f, 0.5f, 0.25f, 0.75f, 0.125f, 0.1f, 0.3f, 0.7f, 0.9f}) {
        out.push_back(f);
        out.push_back(std::nextafter(f, 1.0f));
        if (f > 0) {
            out.push_back(std::nextafter(f, 0.0f));
        }
    }
    return out;
}

// An index into the 12 whole parts below for any number, negative ones included (the radius -1
// makes some): C++'s % keeps the sign.
std::size_t Wrapped(int n) {
    return static_cast<std::size_t>((n % 12 + 12) % 12);
}

TEST(SurfaceDiscRule, AwkwardCentresAndRadiiOnEveryPath) {
    // 40 x 30 holds every disc up to radius 8 wholly inside when centred; the integer parts
    // walk the centre from well off the left and top edges to beyond the right and bottom ones.
    constexpr int kW = 40;
    constexpr int kH = 30;
    const std::vector<float> fractions = AwkwardFractions();
    const float radii[] = {-1,    0,    0.1f, 0.2f, 0.25f, 0.5f, 0.7071f, 1,     1.5f,
                           2,     2.5f, 3,    3.2f, 3.5f,  4,    4.5f,    5,     5.5f,
                           5.99f, 6,    6.5f, 7,    7.49f, 7.5f, 7.51f,   7.75f, 8};
    const int wholes[] = {-10, -3, -1, 0, 2, 7, 19, 31, 38, 39, 41, 48};
    for (const Style_& style : kStyles) {
        for (const float r : radii) {
            for (const float fx : fractions) {
                for (const float fy : fractions) {
                    const int xi =
                        wholes[Wrapped(static_cast<int>(fx * 97) + static_cast<int>(r * 7))];
                    const int yi =
                        wholes[Wrapped(static_cast<int>(fy * 89) + static_cast<int>(r * 3) + 5)];
                    for (const auto& [x, y] :
                         {std::pair{19 + fx, 14 + fy}, std::pair{xi + fx, yi + fy},
                          std::pair{-(xi + fx), 14 - fy}}) {
                        ASSERT_TRUE(DrawsAsTheRule(kW, kH, x, y, r, style));
                    }
                }
            }
        }
    }
}

TEST(SurfaceDiscRule, RandomCentresAndRadii) {
    std::mt19937 random(20050720);
    std::uniform_real_distribution<float> along(-12, 52);
    std::uniform_real_distribution<float> size(0, 9);
    std::uniform_int_distribution<int> side(1, 24);
    for (int n = 0; n < 20000; ++n) {
        const Style_& style = kStyles[n % 3];
        // Mostly the 40 x 30 surface, sometimes a narrow one where no disc fits.
        const bool narrow = n % 5 == 0;
        const int w = narrow ? side(random) : 40;
        const int h = narrow ? side(random) : 30;
        float r = size(random);
        if (n % 4 == 0) {
            r = std::round(r * 2) / 2;  // the whole and half radii the program draws with
        }
        ASSERT_TRUE(DrawsAsTheRule(w, h, along(random), along(random) * 0.75f, r, style));
    }
}

TEST(SurfaceDiscRule, CentresFarFromTheSurface) {
    // Far off the surface a disc either misses it or, when large, reaches in from afar.
    const float discs[][3] = {{-1e6f, 10, 8},
                              {1e6f, 10, 8},
                              {20, -1e6f, 8},
                              {-3.5f, 3.5f, 1e6f},
                              {20, 15, 1e30f},
                              {-100.5f, 15, 110},
                              {1e-30f, -1e-30f, 4.5f},
                              {-1e-30f, 29.5f, 0.2f},
                              {std::numeric_limits<float>::infinity(), 10, 3},
                              {20, 10, std::numeric_limits<float>::infinity()}};
    for (const Style_& style : kStyles) {
        for (const auto& d : discs) {
            if (std::isinf(d[0])) {  // drawn nowhere
                Surface s(40, 30, kBlack);
                s.Circle(d[0], d[1], d[2], kWhite);
                EXPECT_EQ(CountOf(s, kWhite), 0u);
                continue;
            }
            ASSERT_TRUE(DrawsAsTheRule(40, 30, d[0], d[1], d[2], style));
        }
    }
}

}  // namespace
}  // namespace tavrino::platform
