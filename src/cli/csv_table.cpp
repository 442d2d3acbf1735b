#include "cli/csv_table.h"

#include <cerrno>
#include <charconv>
#include <cstring>

#include "cli/time_ut.h"
#include "sky/angles.h"

namespace tavrino::cli {
namespace {

// Large enough that the largest path (about 10 MB) goes out in a handful of writes.
constexpr std::size_t kBufferBytes = std::size_t{1} << 20;

constexpr double kDegreesPerRadian = 180 / sky::Pi;

// Every number below fits in the room kMaxCsvLine leaves it, so to_chars cannot fail.
char* writeShortest(char* out, double value) {
    return std::to_chars(out, out + 32, value).ptr;
}

char* writeDegrees(char* out, double radians) {
    return std::to_chars(out, out + 32, radians * kDegreesPerRadian, std::chars_format::fixed, 6)
        .ptr;
}

char* writeInt(char* out, int value) {
    return std::to_chars(out, out + 16, value).ptr;
}

}  // namespace

char* WriteCsvLine(char* out, int path, int step, double dayNumber, const sky::SkyPoint& point) {
    out = writeInt(out, path);
    *out++ = ',';
    out = writeInt(out, step);
    *out++ = ',';
    out = WriteTimeUt(dayNumber, out);
    *out++ = ',';
    out = writeShortest(out, dayNumber);
    *out++ = ',';
    out = writeDegrees(out, point.Azimuth);
    *out++ = ',';
    out = writeDegrees(out, point.Altitude);
    *out++ = ',';
    out = writeShortest(out, point.Azimuth);
    *out++ = ',';
    out = writeShortest(out, point.Altitude);
    *out++ = '\n';
    return out;
}

CsvTable::CsvTable(std::FILE* out)
    : m_out(out), m_buffer(new char[kBufferBytes]), m_capacity(kBufferBytes) {}

CsvTable::~CsvTable() = default;

void CsvTable::header() {
    const std::size_t length = sizeof kCsvHeader - 1;
    if (m_capacity - m_used < length) {
        flush();
    }
    std::memcpy(m_buffer.get() + m_used, kCsvHeader, length);
    m_used += length;
}

// After the first failure nothing more is written: a table with a gap would look whole.
void CsvTable::flush() {
    if (m_used > 0 && m_errorNumber == 0 &&
        std::fwrite(m_buffer.get(), 1, m_used, m_out) != m_used) {
        failed();
    }
    m_used = 0;
}

void CsvTable::failed() {
    m_errorNumber = errno != 0 ? errno : EIO;
}

bool CsvTable::finish() {
    flush();
    if (m_errorNumber == 0 && std::fflush(m_out) != 0) {
        failed();
    }
    return m_errorNumber == 0;
}

}  // namespace tavrino::cli
