#include "cli/csv_table.h"

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstring>

#include "cli/time_ut.h"
#include "sky/angles.h"

namespace tavrino::cli {
namespace {

// 64 KB: the largest table (about 10 MB) goes out in some 160 writes, and the buffer stays in
// the processor's cache and takes few fresh pages; a megabyte was measured a fifth slower.
constexpr std::size_t kBufferBytes = std::size_t{1} << 16;

// Every number below fits in the room kMaxCsvLine leaves it, so to_chars cannot fail.
char* WriteShortest(char* out, double value) {
    return std::to_chars(out, out + 32, value).ptr;
}

char* WriteInt(char* out, int value) {
    return std::to_chars(out, out + 16, value).ptr;
}

}  // namespace

// The scaled value is at most 6e-8 off the exact product below 1e9, so it is rounded as a whole
// number unless it lies so near a half that the direction could be wrong; those few, and
// anything out of range, go to to_chars itself.
char* WriteFixed6(char* out, double value) {
    const double scaled = std::fabs(value) * 1e6;
    const double below = std::floor(scaled);
    if (!(scaled < 1e9) || std::fabs(scaled - below - 0.5) < 1e-6) {
        return std::to_chars(out, out + 32, value, std::chars_format::fixed, 6).ptr;
    }
    auto micro = static_cast<unsigned long long>(below) + (scaled - below > 0.5 ? 1 : 0);
    if (std::signbit(value)) {
        *out++ = '-';
    }
    out = std::to_chars(out, out + 24, micro / 1000000).ptr;
    *out++ = '.';
    micro %= 1000000;
    for (int i = 5; i >= 0; --i) {
        out[i] = static_cast<char>('0' + micro % 10);
        micro /= 10;
    }
    return out + 6;
}

char* WriteCsvLine(char* out, int path, int step, double dayNumber, const sky::SkyPoint& point,
                   sky::DayCount count, LocalTimeWriter* local) {
    out = WriteInt(out, path);
    *out++ = ',';
    out = WriteInt(out, step);
    *out++ = ',';
    out = WriteTimeUt(dayNumber, count, out);
    *out++ = ',';
    if (local != nullptr) {
        out = local->write(dayNumber, out);
        *out++ = ',';
    }
    out = WriteShortest(out, dayNumber);
    *out++ = ',';
    out = WriteFixed6(out, point.Azimuth * sky::kDegPerRad);
    *out++ = ',';
    out = WriteFixed6(out, point.Altitude * sky::kDegPerRad);
    *out++ = ',';
    out = WriteShortest(out, point.Azimuth);
    *out++ = ',';
    out = WriteShortest(out, point.Altitude);
    *out++ = '\n';
    return out;
}

CsvTable::CsvTable(std::FILE* out, sky::DayCount count, LocalTimeWriter* local)
    : out_(out),
      count_(count),
      local_(local),
      buffer_(new char[kBufferBytes]),
      capacity_(kBufferBytes) {}

CsvTable::~CsvTable() = default;

void CsvTable::header() {
    const char* header = local_ != nullptr ? kCsvHeaderLocal : kCsvHeader;
    const std::size_t length = std::strlen(header);
    if (capacity_ - used_ < length) {
        flush();
    }
    std::memcpy(buffer_.get() + used_, header, length);
    used_ += length;
}

// After the first failure nothing more is written: a table with a gap would look whole.
void CsvTable::flush() {
    if (used_ > 0 && errorNumber_ == 0 && std::fwrite(buffer_.get(), 1, used_, out_) != used_) {
        failed();
    }
    used_ = 0;
}

void CsvTable::failed() {
    errorNumber_ = errno != 0 ? errno : EIO;
}

void CsvTable::text(const char* data, std::size_t size) {
    if (size <= capacity_ - used_) {
        std::memcpy(buffer_.get() + used_, data, size);
        used_ += size;
        return;
    }
    flush();
    if (size > 0 && errorNumber_ == 0 && std::fwrite(data, 1, size, out_) != size) {
        failed();
    }
}

bool CsvTable::finish() {
    flush();
    if (errorNumber_ == 0 && std::fflush(out_) != 0) {
        failed();
    }
    return errorNumber_ == 0;
}

}  // namespace tavrino::cli
