#pragma once

// The table tavrino-path prints: one CSV line per point, formatted without locale or streams and
// written in large blocks.

#include <cstddef>
#include <cstdio>
#include <memory>

#include "cli/time_local.h"
#include "sky/calendar.h"
#include "sky/sun.h"

namespace tavrino::cli {

inline constexpr char kCsvHeader[] =
    "path,step,time_ut,day_number,azimuth_deg,altitude_deg,azimuth_rad,altitude_rad\n";
// With a time zone (--tz), the local time follows the Universal Time.
inline constexpr char kCsvHeaderLocal[] =
    "path,step,time_ut,time_local,day_number,azimuth_deg,altitude_deg,azimuth_rad,"
    "altitude_rad\n";

// Writes one line for a point into out, which must have room for kMaxCsvLine characters, and
// returns its end. path counts the paths from 1, step the points of a path from 0. Degrees have
// 6 decimals (180 / pi per radian); the day number and the radians are in their shortest form
// that reads back to the same double ("." always, an exponent where that is shorter). time_ut
// is the instant the day number stands for by count (see WriteTimeUt). With a writer of local
// time, the time_local column follows time_ut.
inline constexpr std::size_t kMaxCsvLine = 256;
char* WriteCsvLine(char* out, int path, int step, double dayNumber, const sky::SkyPoint& point,
                   sky::DayCount count, LocalTimeWriter* local = nullptr);

// Writes value with 6 decimals exactly as std::to_chars(fixed, 6) does ("-0.000000" for a
// negative value that rounds to zero), in a fraction of its time; returns the end. For
// magnitudes below 1e20, which take at most 28 characters; out must have room for 32.
char* WriteFixed6(char* out, double value);

// The header and the lines, gathered in a buffer that goes out with one fwrite whenever it is
// nearly full, and at finish.
class CsvTable {
public:
    // count: which instant the day numbers stand for. local: the zone of a time_local column,
    // none without one; it must outlive the table.
    CsvTable(std::FILE* out, sky::DayCount count, LocalTimeWriter* local = nullptr);
    ~CsvTable();
    CsvTable(const CsvTable&) = delete;
    CsvTable& operator=(const CsvTable&) = delete;

    void header();
    void line(int path, int step, double dayNumber, const sky::SkyPoint& point) {
        if (capacity_ - used_ < kMaxCsvLine) {
            flush();
        }
        used_ = static_cast<std::size_t>(
            WriteCsvLine(buffer_.get() + used_, path, step, dayNumber, point, count_, local_) -
            buffer_.get());
    }
    // Text made elsewhere, lines formatted as line() formats them, written after everything
    // before it.
    void text(const char* data, std::size_t size);
    // Writes out what is left and flushes the file. False when any write failed (a full disk, a
    // closed pipe): the table is then incomplete, and errorNumber() tells why.
    bool finish();
    int errorNumber() const { return errorNumber_; }

private:
    void flush();
    void failed();

    std::FILE* out_;
    sky::DayCount count_;
    LocalTimeWriter* local_;
    std::unique_ptr<char[]> buffer_;
    std::size_t capacity_;
    std::size_t used_ = 0;
    int errorNumber_ = 0;  // errno of the first failed write; 0 while none failed
};

}  // namespace tavrino::cli
