// Saving the largest image (6000 x 3000) as a BMP file, replaced atomically and synced to disk,
// against the floor under it: a plain write() + fsync() of the same number of bytes to a file in
// the same folder. Both run in the temporary folder made in the current folder, so run the
// program from the disk that should be measured. Wall-clock time: most of a save is spent
// waiting for the disk, which a processor clock does not see.

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <unistd.h>

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QImageWriter>
#include <QTemporaryDir>

#include "drawing/panorama.h"
#include "platform/bmp.h"
#include "platform/files.h"
#include "sky/angles.h"
#include "sky/sun.h"

namespace {

using namespace tavrino;

// The largest image the program makes, with a day's path on it (contents do not change the size
// of an uncompressed file, but they make the encoder do its real work).
const drawing::Panorama& LargestImage() {
    static drawing::Panorama* panorama = [] {
        auto* p = new drawing::Panorama;
        p->ImgWidth = 6000;
        p->ClearImages();
        const double start = sky::DayNumber(2024, 6, 21);
        for (double d = start; d <= start + 1; d += 1.0 / 24) {
            p->PlotSun(sky::SunAzAlt(d, 48.25 * sky::Rads, 16.33 * sky::Rads));
        }
        return p;
    }();
    return *panorama;
}

QTemporaryDir& Folder() {
    static QTemporaryDir dir(QDir::current().filePath(QStringLiteral("save_bench-XXXXXX")));
    return dir;
}

qsizetype EncodedSize() {
    static const qsizetype size = platform::EncodeBmp(LargestImage().Picture1.image()).size();
    return size;
}

void BM_SaveBmp(benchmark::State& state) {
    const QString path = Folder().filePath(QStringLiteral("sky.BMP"));
    for (auto _ : state) {
        if (const auto error = platform::SaveBmp(path, LargestImage().Picture1.image())) {
            state.SkipWithError(error->toStdString().c_str());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * EncodedSize());
}
BENCHMARK(BM_SaveBmp)->Unit(benchmark::kMillisecond)->UseRealTime();

// The floor: the same bytes written once and synced, replacing a file in place (not atomic).
void BM_PlainWriteAndFsync(benchmark::State& state) {
    const QByteArray path = QFile::encodeName(Folder().filePath(QStringLiteral("plain.bin")));
    const QByteArray bytes(EncodedSize(), 'x');
    for (auto _ : state) {
        const int fd = ::open(path.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        const bool ok = fd >= 0 && ::write(fd, bytes.constData(), bytes.size()) == bytes.size() &&
                        ::fsync(fd) == 0;
        if (fd >= 0) {
            ::close(fd);
        }
        if (!ok) {
            state.SkipWithError("the plain write failed");
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * EncodedSize());
}
BENCHMARK(BM_PlainWriteAndFsync)->Unit(benchmark::kMillisecond)->UseRealTime();

// The two parts of a save on their own: the atomic replacement of already encoded bytes...
void BM_WriteFileAtomically(benchmark::State& state) {
    const QString path = Folder().filePath(QStringLiteral("atomic.BMP"));
    const QByteArray bytes = platform::EncodeBmp(LargestImage().Picture1.image());
    for (auto _ : state) {
        if (const auto error = platform::WriteFileAtomically(path, bytes)) {
            state.SkipWithError(error->toStdString().c_str());
            break;
        }
    }
    state.SetBytesProcessed(state.iterations() * EncodedSize());
}
BENCHMARK(BM_WriteFileAtomically)->Unit(benchmark::kMillisecond)->UseRealTime();

// ... and the encoding into memory.
void BM_EncodeBmp(benchmark::State& state) {
    for (auto _ : state) {
        benchmark::DoNotOptimize(platform::EncodeBmp(LargestImage().Picture1.image()));
    }
    state.SetBytesProcessed(state.iterations() * EncodedSize());
}
BENCHMARK(BM_EncodeBmp)->Unit(benchmark::kMillisecond)->UseRealTime();

// Qt's own BMP writer on the same image, which writes the same kind of 4-bit file: the reason
// encodeBmp packs the pixels itself.
void BM_EncodeWithQtWriter(benchmark::State& state) {
    for (auto _ : state) {
        QByteArray bytes;
        QBuffer buffer(&bytes);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "bmp");
        if (!writer.write(LargestImage().Picture1.image())) {
            state.SkipWithError("Qt's writer failed");
            break;
        }
        benchmark::DoNotOptimize(bytes);
    }
    state.SetBytesProcessed(state.iterations() * EncodedSize());
}
BENCHMARK(BM_EncodeWithQtWriter)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
