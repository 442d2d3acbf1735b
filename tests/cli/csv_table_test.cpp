#include "cli/csv_table.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sky/angles.h"
#include "support/command_line.h"

namespace tavrino::cli {
namespace {

std::string LineOf(int path, int step, double dayNumber, sky::SkyPoint point) {
    char text[kMaxCsvLine];
    return std::string(text,
                       WriteCsvLine(text, path, step, dayNumber, point, sky::DayCount::Elapsed));
}

TEST(WriteCsvLine, TheWorkedPosition) {
    const double R = sky::Rads;
    const double d = sky::DayNumber(2005, 7, 20 + 10.0 / 24);
    const sky::SkyPoint p = sky::SunAzAlt(d, 48.25 * R, 16.33 * R);
    EXPECT_EQ(LineOf(1, 0, d, p),
              "1,0,2005-07-20T10:00:00Z,2026.9166666666279,150.711462,59.748454,"
              "2.630411239035457,1.0428072445436833\n");
}

std::vector<std::string> FieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1) {
        fields.push_back(line.substr(from, comma - from));
    }
    fields.push_back(line.substr(from));
    return fields;
}

double Read(const std::string& field) {
    std::size_t used = 0;
    const double value = std::stod(field, &used);
    EXPECT_EQ(used, field.size()) << field;
    return value;
}

// The shortest form may take an exponent, and a tiny negative altitude keeps its sign in the
// degrees; whatever the form, the day number and the radians read back to the very same doubles.
TEST(WriteCsvLine, RadiansAndDayNumbersReadBackExactly) {
    const sky::SkyPoint points[] = {
        {0, 0}, {sky::Pi2 - 1e-15, -sky::Pi / 2}, {1e-9, -3.0e-7}, {0.1 + 0.2, sky::Pi / 2}};
    const double d = -73048.5 + 0.1 / 24;
    for (const sky::SkyPoint& p : points) {
        const std::string line = LineOf(12, 99990, d, p);
        SCOPED_TRACE(line);
        ASSERT_EQ(line.back(), '\n');
        const std::vector<std::string> fields = FieldsOf(line.substr(0, line.size() - 1));
        ASSERT_EQ(fields.size(), 8u);
        EXPECT_EQ(Read(fields[3]), d);
        EXPECT_EQ(Read(fields[6]), p.Azimuth);
        EXPECT_EQ(Read(fields[7]), p.Altitude);
    }
    EXPECT_EQ(LineOf(1, 0, 0, {1e-9, -3.0e-7}),
              "1,0,2000-01-01T12:00:00Z,0,0.000000,-0.000017,1e-09,-3e-07\n");
}

std::string Fixed6(double value) {
    char text[32];
    return std::string(text, WriteFixed6(text, value));
}

std::string ToCharsFixed6(double value) {
    char text[64];
    return std::string(
        text, std::to_chars(text, text + sizeof text, value, std::chars_format::fixed, 6).ptr);
}

// The fast path must agree with to_chars everywhere, at the halves above all: a million random
// angles, the doubles on and next to every half of a millionth over a spread of magnitudes,
// exact halves (odd multiples of 1/128 are halves of a millionth), signed zeros, and values out
// of the degrees' range.
TEST(WriteFixed6, WritesWhatToCharsWrites) {
    std::vector<double> values = {
        0.0,    -0.0,        -1e-9,           1e-9,       -4.999999e-7, 4.9999999e-7, 5e-7,
        -5e-7,  359.9999995, 359.99999949999, -90,        90,           1e9,          -3e12,
        9.9e19, 0.0078125,   -0.0234375,      123.4609375};
    std::mt19937_64 random(20240621);
    std::uniform_real_distribution<double> angle(-400, 400);
    for (int i = 0; i < 1000000; ++i) {
        values.push_back(angle(random));
    }
    for (long long micro = 1; micro < 400000000; micro = micro * 3 + 7) {
        const double half = (static_cast<double>(micro) + 0.5) / 1e6;
        double v = half;
        for (int i = 0; i < 3; ++i) {
            v = std::nextafter(v, 0.0);
        }
        for (int i = 0; i < 7; ++i, v = std::nextafter(v, 1e9)) {
            values.push_back(v);
            values.push_back(-v);
        }
    }
    for (int k = -46080; k <= 46080; k += 2) {  // every odd 128th from -360 to 360
        values.push_back((k + 1) / 128.0);
    }
    for (const double v : values) {
        ASSERT_EQ(Fixed6(v), ToCharsFixed6(v)) << std::hexfloat << v;
    }
}

using testing::ContentsOf;

// More lines than one buffer holds come out whole and in order.
TEST(CsvTable, WritesEveryLineThroughItsBuffer) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::string expected = kCsvHeader;
    {
        CsvTable table(file, sky::DayCount::Elapsed);
        table.header();
        for (int step = 0; step < 30000; ++step) {
            const double d = step * 0.25;
            const sky::SkyPoint p{step * 1e-4, -step * 1e-5};
            table.line(3, step, d, p);
            expected += LineOf(3, step, d, p);
        }
        EXPECT_TRUE(table.finish());
        EXPECT_EQ(table.errorNumber(), 0);
    }
    EXPECT_GT(expected.size(), std::size_t{2} << 20);
    EXPECT_EQ(ContentsOf(file), expected);
    std::fclose(file);
}

TEST(CsvTable, AFullDiskIsReported) {
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) {
        GTEST_SKIP() << "no /dev/full here";
    }
    CsvTable table(full, sky::DayCount::Elapsed);
    table.header();
    table.line(1, 0, 0, {});
    EXPECT_FALSE(table.finish());
    EXPECT_EQ(table.errorNumber(), ENOSPC);
    std::fclose(full);
}

}  // namespace
}  // namespace tavrino::cli
