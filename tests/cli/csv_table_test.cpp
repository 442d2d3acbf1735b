#include "cli/csv_table.h"

#include <cerrno>
#include <cstdio>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "sky/angles.h"

namespace tavrino::cli {
namespace {

std::string lineOf(int path, int step, double dayNumber, sky::SkyPoint point) {
    char text[kMaxCsvLine];
    return std::string(text, WriteCsvLine(text, path, step, dayNumber, point));
}

TEST(WriteCsvLine, TheWorkedPosition) {
    const double R = sky::Rads;
    const double d = sky::DayNumber(2005, 7, 20 + 10.0 / 24);
    const sky::SkyPoint p = sky::SunAzAlt(d, 48.25 * R, 16.33 * R);
    EXPECT_EQ(lineOf(1, 0, d, p),
              "1,0,2005-07-20T10:00:00Z,2026.9166666666279,150.711462,59.748454,"
              "2.630411239035457,1.0428072445436833\n");
}

std::vector<std::string> fieldsOf(const std::string& line) {
    std::vector<std::string> fields;
    std::size_t from = 0;
    for (std::size_t comma; (comma = line.find(',', from)) != std::string::npos; from = comma + 1) {
        fields.push_back(line.substr(from, comma - from));
    }
    fields.push_back(line.substr(from));
    return fields;
}

double read(const std::string& field) {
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
        const std::string line = lineOf(12, 99990, d, p);
        SCOPED_TRACE(line);
        ASSERT_EQ(line.back(), '\n');
        const std::vector<std::string> fields = fieldsOf(line.substr(0, line.size() - 1));
        ASSERT_EQ(fields.size(), 8u);
        EXPECT_EQ(read(fields[3]), d);
        EXPECT_EQ(read(fields[6]), p.Azimuth);
        EXPECT_EQ(read(fields[7]), p.Altitude);
    }
    EXPECT_EQ(lineOf(1, 0, 0, {1e-9, -3.0e-7}),
              "1,0,2000-01-01T12:00:00Z,0,0.000000,-0.000017,1e-09,-3e-07\n");
}

std::string contentsOf(std::FILE* file) {
    std::rewind(file);
    std::string text;
    char block[4096];
    for (std::size_t n; (n = std::fread(block, 1, sizeof block, file)) > 0;) {
        text.append(block, n);
    }
    return text;
}

// More lines than one buffer holds come out whole and in order.
TEST(CsvTable, WritesEveryLineThroughItsBuffer) {
    std::FILE* file = std::tmpfile();
    ASSERT_NE(file, nullptr);
    std::string expected = kCsvHeader;
    {
        CsvTable table(file);
        table.header();
        for (int step = 0; step < 30000; ++step) {
            const double d = step * 0.25;
            const sky::SkyPoint p{step * 1e-4, -step * 1e-5};
            table.line(3, step, d, p);
            expected += lineOf(3, step, d, p);
        }
        EXPECT_TRUE(table.finish());
        EXPECT_EQ(table.errorNumber(), 0);
    }
    EXPECT_GT(expected.size(), std::size_t{2} << 20);
    EXPECT_EQ(contentsOf(file), expected);
    std::fclose(file);
}

TEST(CsvTable, AFullDiskIsReported) {
    std::FILE* full = std::fopen("/dev/full", "w");
    if (full == nullptr) {
        GTEST_SKIP() << "no /dev/full here";
    }
    CsvTable table(full);
    table.header();
    table.line(1, 0, 0, {});
    EXPECT_FALSE(table.finish());
    EXPECT_EQ(table.errorNumber(), ENOSPC);
    std::fclose(full);
}

}  // namespace
}  // namespace tavrino::cli
