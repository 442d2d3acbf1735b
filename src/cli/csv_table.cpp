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
char* writeShortest(char* out, double value) {
    return std::to_chars(out, out + 32, value).ptr;
}

char* writeInt(char* out, int value) {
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
    out = writeInt(out, path);
    *out++ = ',';
    out = writeInt(out, step);
    *out++ = ',';
    out = WriteTimeUt(dayNumber, count, out);
    *out++ = ',';
    if (local != nullptr) {
        out = local->write(dayNumber, out);
        *out++ = ',';
    }
    out = writeShortest(out, dayNumber);
    *out++ = ',';
    out = WriteFixed6(out, point.Azimuth * sky::kDegPerRad);
    *out++ = ',';
    out = WriteFixed6(out, point.Altitude * sky::kDegPerRad);
    *out++ = ',';
    out = writeShortest(out, point.Azimuth);
    *out++ = ',';
    out = writeShortest(out, point.Altitude);
    *out++ = '\n';
    return out;
}

CsvTable::CsvTable(std::FILE* out, sky::DayCount count, LocalTimeWriter* local)
    : m_out(out),
      m_count(count),
      m_local(local),
      m_buffer(new char[kBufferBytes]),
      m_capacity(kBufferBytes) {}

CsvTable::~CsvTable() = default;

void CsvTable::header() {
    const char* header = m_local != nullptr ? kCsvHeaderLocal : kCsvHeader;
    const std::size_t length = std::strlen(header);
    if (m_capacity - m_used < length) {
        flush();
    }
    std::memcpy(m_buffer.get() + m_used, header, length);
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

void CsvTable::text(const char* data, std::size_t size) {
    if (size <= m_capacity - m_used) {
        std::memcpy(m_buffer.get() + m_used, data, size);
        m_used += size;
        return;
    }
    flush();
    if (size > 0 && m_errorNumber == 0 && std::fwrite(data, 1, size, m_out) != size) {
        failed();
    }
}

bool CsvTable::finish() {
    flush();
    if (m_errorNumber == 0 && std::fflush(m_out) != 0) {
        failed();
    }
    return m_errorNumber == 0;
}

}  // namespace tavrino::cli
