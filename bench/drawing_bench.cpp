// What drawing costs against the floors under it, each measured as a ratio in one run:
// - the largest path (interval 0.1 h over 9999 h: 99,991 positions) drawn on both images at
//   ImgWidth 6000, against computing its positions alone (target: within 1.5x);
// - ClearImages at ImgWidth 6000 against a memset of the same bytes (target: within 2x);
// - the peak resident memory of a process that holds the 6000-wide image and draws that path
//   (target: under 64 MB), next to that of the same process holding no image;
// - the processor time of the animated wait, with a host whose event pumping blocks as the
//   window's does (target: well under 0.1 s per second of waiting).

#include <benchmark/benchmark.h>
#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "cli/csv_table.h"
#include "drawing/draw_graph.h"
#include "drawing/sun_path.h"
#include "largest_path.h"
#include "platform/work_split.h"
#include "quiet_runtime.h"
#include "sky/angles.h"
#include "sky/direct_sun.h"
#include "sky/events.h"
#include "sky/horizon_profile.h"
#include "sky/sun.h"

namespace {

using namespace tavrino;
using Clock = std::chrono::steady_clock;

constexpr std::string_view kHoldImage = "--hold-largest-image";
constexpr std::string_view kHoldNothing = "--hold-nothing";

using bench::QuietRuntime;

drawing::DrawInputs LargestPath() {
    drawing::DrawInputs in;
    in.TextLocationL = QStringLiteral("16.33");
    in.TextLocationB = QStringLiteral("48.25");
    in.TextDate = QStringLiteral("20050720");
    in.TextTime = QStringLiteral("0000");
    in.TextInterval = QStringLiteral("0.1");
    in.TextDuration = QStringLiteral("9999");
    return in;
}

// The positions of the largest path alone, stepped exactly as the Draw command steps them.
int ComputePositionsOnly() {
    const double R = sky::Rads;
    const double latitude = 48.25 * R;
    const double longitude = 16.33 * R;
    const double start = sky::DayNumber(2005, 7, 20);
    const double end = start + 9999.0 / 24;
    const double step = 0.1 / 24;
    int n = 0;
    for (double counter = start; counter <= end; counter += step) {
        benchmark::DoNotOptimize(sky::SunAzAlt(counter, latitude, longitude));
        ++n;
    }
    return n;
}

// The fastest of several runs: on a shared machine other work only ever adds to a time, so the
// minimum is the closest to the cost itself.
struct Fastest {
    double seconds = std::numeric_limits<double>::infinity();
    void add(double s) { seconds = std::min(seconds, s); }
};

// Processor time of this thread: other work on a shared machine stays out of the ratios.
double ThreadSeconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The positions of the largest path, kept, for the benchmarks of the drawing alone.
std::vector<sky::SkyPoint> LargestPathPositions() {
    const double R = sky::Rads;
    const double start = sky::DayNumber(2005, 7, 20);
    const double end = start + 9999.0 / 24;
    std::vector<sky::SkyPoint> out;
    for (double counter = start; counter <= end; counter += 0.1 / 24) {
        out.push_back(sky::SunAzAlt(counter, 48.25 * R, 16.33 * R));
    }
    return out;
}

// The discs alone, on one surface of the given width (radius 5 at 6000, 3 at 600).
void BM_DiscsAlone(benchmark::State& state) {
    const auto width = static_cast<int>(state.range(0));
    const float radius = width == 6000 ? 5 : 3;
    const std::vector<sky::SkyPoint> points = LargestPathPositions();
    platform::Surface surface(width, width / 2, qRgb(0, 0, 0));
    surface.setFillStyle(platform::Fill::Solid);
    surface.setFillColor(qRgb(255, 255, 255));
    const double k = width / sky::Pi2;
    Fastest fastest;
    for (auto _ : state) {
        const double t0 = ThreadSeconds();
        for (const sky::SkyPoint& p : points) {
            surface.Circle(static_cast<float>(k * p.Azimuth),
                           static_cast<float>(width / 4 - k * p.Altitude), radius,
                           qRgb(255, 255, 255));
        }
        benchmark::ClobberMemory();
        fastest.add(ThreadSeconds() - t0);
    }
    state.counters["fastest_ms"] = fastest.seconds * 1e3;
}
BENCHMARK(BM_DiscsAlone)->Arg(6000)->Arg(600)->Unit(benchmark::kMillisecond);

void BM_LargestDrawingAgainstPositionsAlone(benchmark::State& state) {
    drawing::Panorama panorama;
    panorama.ImgWidth = 6000;
    panorama.ClearImages();
    QuietRuntime runtime;
    const drawing::DrawInputs inputs = LargestPath();
    Fastest positions;
    Fastest drawn;
    int points = 0;
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        benchmark::DoNotOptimize(ComputePositionsOnly());
        positions.add(ThreadSeconds() - t0);
        t0 = ThreadSeconds();
        points = drawing::DrawGraph(inputs, panorama, runtime).points;
        const double drawing = ThreadSeconds() - t0;
        drawn.add(drawing);
        state.SetIterationTime(drawing);
    }
    state.counters["points"] = points;
    state.counters["positions_ms"] = positions.seconds * 1e3;
    state.counters["drawing_ms"] = drawn.seconds * 1e3;
    state.counters["ratio"] = drawn.seconds / positions.seconds;
}
BENCHMARK(BM_LargestDrawingAgainstPositionsAlone)->UseManualTime()->Unit(benchmark::kMillisecond);

double WallSeconds() {
    return std::chrono::duration<double>(Clock::now().time_since_epoch()).count();
}

// The command line's drawing of the same path: the steps' times, their positions on both cores,
// the discs with the image's rows shared between them (with one processor, or
// TAVRINO_THREADS=1, all on one thread), against its positions alone on one thread. Wall time:
// what two threads save is the time waited, not the processor time spent.
void BM_LargestDrawingOnBothCoresAgainstPositionsAlone(benchmark::State& state) {
    drawing::Panorama panorama;
    panorama.ImgWidth = 6000;
    panorama.ClearImages();
    const drawing::DrawValues v = tavrino::bench::LargestPathValues(2005, 7, 20);
    const drawing::SunPath path = drawing::SunPathOf(v);
    const auto makeSun = [&path] {
        return [&path](double d) { return sky::SunAzAlt(d, path.latitudeRad, path.longitudeRad); };
    };
    Fastest positions;
    Fastest drawn;
    for (auto _ : state) {
        double t0 = WallSeconds();
        benchmark::DoNotOptimize(ComputePositionsOnly());
        positions.add(WallSeconds() - t0);
        t0 = WallSeconds();
        panorama.PlotSuns(drawing::PositionsAt(drawing::StepTimesOf(path), makeSun));
        const double drawing = WallSeconds() - t0;
        drawn.add(drawing);
        state.SetIterationTime(drawing);
    }
    state.counters["threads"] = platform::WorkThreads();
    state.counters["positions_ms"] = positions.seconds * 1e3;
    state.counters["drawing_ms"] = drawn.seconds * 1e3;
    state.counters["ratio"] = drawn.seconds / positions.seconds;
}
BENCHMARK(BM_LargestDrawingOnBothCoresAgainstPositionsAlone)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

// What a second thread costs to start and join, against which the thresholds for splitting
// (positions, discs, table lines) are set: split work pays from about twice this in saved time.
void BM_SecondThreadStartAndJoin(benchmark::State& state) {
    for (auto _ : state) {
        platform::RunBoth(
            true, [] {}, [] {});
    }
}
BENCHMARK(BM_SecondThreadStartAndJoin)->Unit(benchmark::kMicrosecond)->UseRealTime();

// Where a second thread starts to pay, for the work the program splits: the same count items on
// one thread and split in two (SplitInTwo with no threshold of its own, TAVRINO_THREADS 1 and
// 2), wall time, the fastest of the runs. "ratio" is two threads over one: below 1 the split pays.
// The thresholds in drawing/sun_path.h, platform/surface.h and cli/table_output.cpp come from
// these figures.
template <typename Work>
void SplitAgainstOneThread(benchmark::State& state, std::size_t count, const Work& work) {
    Fastest one;
    Fastest two;
    for (auto _ : state) {
        for (const char* threads : {"1", "2"}) {
            setenv(platform::kThreadsVariable, threads, 1);
            const double t0 = WallSeconds();
            platform::SplitInTwo(count, 1, work);
            (threads[0] == '1' ? one : two).add(WallSeconds() - t0);
        }
    }
    unsetenv(platform::kThreadsVariable);
    state.counters["one_us"] = one.seconds * 1e6;
    state.counters["two_us"] = two.seconds * 1e6;
    state.counters["ratio"] = two.seconds / one.seconds;
}

// Positions: one SunAzAlt per step, as PositionsAt computes them.
void BM_SplitPositions(benchmark::State& state) {
    const double start = sky::DayNumber(2005, 7, 20);
    std::vector<sky::SkyPoint> positions(static_cast<std::size_t>(state.range(0)));
    SplitAgainstOneThread(state, positions.size(), [&](int, std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k) {
            positions[k] = sky::SunAzAlt(start + static_cast<double>(k) * 0.1 / 24,
                                         48.25 * sky::Rads, 16.33 * sky::Rads);
        }
    });
    benchmark::DoNotOptimize(positions.data());
}
BENCHMARK(BM_SplitPositions)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000)->Arg(8000);

// Discs on the 6000-wide image: the items split are the image's two halves of rows, each drawn
// with every disc and filling only its own rows, as Surface::Circles shares them.
void BM_SplitDiscs(benchmark::State& state) {
    const std::vector<sky::SkyPoint> all = LargestPathPositions();
    const std::vector<sky::SkyPoint> points(all.begin(), all.begin() + state.range(0));
    const int width = 6000;
    std::vector<platform::DiscAt> centres;
    const double k = width / sky::Pi2;
    for (const sky::SkyPoint& p : points) {
        centres.push_back(
            {static_cast<float>(k * p.Azimuth), static_cast<float>(width / 4 - k * p.Altitude)});
    }
    std::array<platform::Surface, 2> halves{platform::Surface(width, width / 4, qRgb(0, 0, 0)),
                                            platform::Surface(width, width / 4, qRgb(0, 0, 0))};
    SplitAgainstOneThread(state, halves.size(), [&](int, std::size_t begin, std::size_t end) {
        for (std::size_t half = begin; half < end; ++half) {
            const auto top = static_cast<float>(half * width / 4);
            for (const platform::DiscAt& c : centres) {
                halves[half].Circle(c.x, c.y - top, 5, qRgb(255, 255, 255));
            }
        }
    });
}
BENCHMARK(BM_SplitDiscs)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000);

// Lines of the position table: a position and its line each, into each part's own text.
void BM_SplitTableLines(benchmark::State& state) {
    const double start = sky::DayNumber(2005, 7, 20);
    std::array<std::string, 2> texts;
    SplitAgainstOneThread(
        state, static_cast<std::size_t>(state.range(0)),
        [&](int part, std::size_t begin, std::size_t end) {
            std::string& text = texts[static_cast<std::size_t>(part)];
            text.clear();
            char line[cli::kMaxCsvLine];
            for (std::size_t k = begin; k < end; ++k) {
                const double d = start + static_cast<double>(k) * 0.1 / 24;
                const sky::SkyPoint p = sky::SunAzAlt(d, 48.25 * sky::Rads, 16.33 * sky::Rads);
                const char* lineEnd = cli::WriteCsvLine(line, 1, static_cast<int>(k) + 1, d, p,
                                                        sky::DayCount::Elapsed);
                text.append(line, static_cast<std::size_t>(lineEnd - line));
            }
        });
}
BENCHMARK(BM_SplitTableLines)->Arg(250)->Arg(500)->Arg(1000)->Arg(2000)->Arg(4000);

// One day's search per path, as --events and --sun-hours share their paths between two threads:
// dayWork(day) for consecutive days at one place, on one thread and on two.
template <typename DayWork>
void SplitDaysAgainstOneThread(benchmark::State& state, const DayWork& dayWork) {
    const double first = sky::DayNumber(2005, 7, 20);
    std::vector<double> results(static_cast<std::size_t>(state.range(0)));
    SplitAgainstOneThread(state, results.size(), [&](int, std::size_t begin, std::size_t end) {
        for (std::size_t k = begin; k < end; ++k) {
            results[k] = dayWork(first + static_cast<double>(k));
        }
    });
    benchmark::DoNotOptimize(results.data());
}

const sky::SunAtMoment kSunAtVienna = [](double d) {
    return sky::SunAzAlt(d, 48.25 * sky::Rads, 16.33 * sky::Rads);
};

// The day's events: sunrise, noon, sunset and the twilights.
void BM_SplitEventDays(benchmark::State& state) {
    SplitDaysAgainstOneThread(state, [](double day) {
        return static_cast<double>(sky::FindSunEvents(kSunAtVienna, day, day + 1).size());
    });
}
BENCHMARK(BM_SplitEventDays)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16);

// The day's minutes of direct sun over a skyline.
void BM_SplitDirectSunDays(benchmark::State& state) {
    const sky::HorizonProfile skyline({{0, 5}, {90, 12}, {180, 3}, {270, 20}});
    SplitDaysAgainstOneThread(state, [&](double day) {
        return sky::FindDirectSun(kSunAtVienna, day, day + 1, skyline).minutes();
    });
}
BENCHMARK(BM_SplitDirectSunDays)->Arg(1)->Arg(2)->Arg(4)->Arg(8)->Arg(16);

void BM_ClearImagesAgainstMemset(benchmark::State& state) {
    drawing::Panorama panorama;
    panorama.ImgWidth = 6000;
    panorama.ClearImages();  // the images exist from here on, as they do after start-up
    const auto bytes1 = static_cast<std::size_t>(panorama.Picture1.bytesPerLine()) *
                        static_cast<std::size_t>(panorama.Picture1.height());
    const auto bytes2 = static_cast<std::size_t>(panorama.Picture2.bytesPerLine()) *
                        static_cast<std::size_t>(panorama.Picture2.height());
    std::vector<unsigned char> plain1(bytes1, 1);  // touched, as the images are
    std::vector<unsigned char> plain2(bytes2, 1);
    Fastest clear;
    Fastest plain;
    for (auto _ : state) {
        double t0 = ThreadSeconds();
        panorama.ClearImages();
        const double clearing = ThreadSeconds() - t0;
        clear.add(clearing);
        benchmark::ClobberMemory();
        t0 = ThreadSeconds();
        std::memset(plain1.data(), 0, bytes1);
        std::memset(plain2.data(), 0, bytes2);
        benchmark::ClobberMemory();
        plain.add(ThreadSeconds() - t0);
        state.SetIterationTime(clearing);
    }
    state.counters["bytes"] = static_cast<double>(bytes1 + bytes2);
    state.counters["clear_ms"] = clear.seconds * 1e3;
    state.counters["memset_ms"] = plain.seconds * 1e3;
    state.counters["ratio"] = clear.seconds / plain.seconds;
}
BENCHMARK(BM_ClearImagesAgainstMemset)->UseManualTime()->Unit(benchmark::kMillisecond);

// The peak resident memory of this process so far, in megabytes, as the system counts it for
// the program now running (a program started by exec begins afresh).
double PeakMegabytes() {
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (!status) {
        return -1;
    }
    char line[256];
    double kilobytes = -1;
    while (std::fgets(line, sizeof line, status)) {
        if (std::strncmp(line, "VmHWM:", 6) == 0) {
            kilobytes = std::strtod(line + 6, nullptr);
        }
    }
    std::fclose(status);
    return kilobytes / 1024;
}

// Runs this program again in one of its holding modes and reads the peak it reports.
double PeakMegabytesOf(std::string_view mode) {
    char self[4096];
    const ssize_t length = readlink("/proc/self/exe", self, sizeof self - 1);
    if (length <= 0) {
        return -1;
    }
    self[length] = 0;
    std::string command = "'";
    command.append(self).append("' ").append(mode);
    std::FILE* child = popen(command.c_str(), "r");
    if (!child) {
        return -1;
    }
    double megabytes = -1;
    if (std::fscanf(child, "%lf", &megabytes) != 1) {
        megabytes = -1;
    }
    return pclose(child) == 0 ? megabytes : -1;
}

void BM_PeakMemoryHoldingTheLargestImage(benchmark::State& state) {
    double withImage = 0;
    double without = 0;
    for (auto _ : state) {
        withImage = PeakMegabytesOf(kHoldImage);
        without = PeakMegabytesOf(kHoldNothing);
    }
    state.counters["peak_MB"] = withImage;
    state.counters["peak_without_image_MB"] = without;
}
BENCHMARK(BM_PeakMemoryHoldingTheLargestImage)->Iterations(1)->Unit(benchmark::kMillisecond);

double ProcessorSeconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    auto seconds = [](const timeval& t) { return t.tv_sec + t.tv_usec / 1e6; };
    return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Two animated points: two waits, a little over a second in all.
void BM_AnimatedWaitProcessorTime(benchmark::State& state) {
    drawing::Panorama panorama;
    panorama.ImgWidth = 600;
    panorama.ClearImages();
    QuietRuntime runtime;
    drawing::DrawInputs inputs = LargestPath();
    inputs.TextInterval = QStringLiteral("1");
    inputs.TextDuration = QStringLiteral("1");
    inputs.CheckAnim = [] { return true; };
    double waited = 0;
    double processor = 0;
    int points = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        const double p0 = ProcessorSeconds();
        points = drawing::DrawGraph(inputs, panorama, runtime).points;
        processor += ProcessorSeconds() - p0;
        waited += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.counters["points"] = points;
    state.counters["waited_s"] = waited / static_cast<double>(state.iterations());
    state.counters["cpu_s_per_waited_s"] = processor / waited;
}
BENCHMARK(BM_AnimatedWaitProcessorTime)->Iterations(2)->Unit(benchmark::kMillisecond);

// The process the memory figure is taken from: the panorama at its largest, the largest path
// drawn on it. Holding nothing gives what the process needs without the images.
int Hold(bool image) {
    if (image) {
        drawing::Panorama panorama;
        panorama.ImgWidth = 6000;
        QuietRuntime runtime;
        if (!panorama.ClearImages() ||
            drawing::DrawGraph(LargestPath(), panorama, runtime).points != 99991) {
            return 1;
        }
    }
    std::printf("%f\n", PeakMegabytes());
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc > 1 && (argv[1] == kHoldImage || argv[1] == kHoldNothing)) {
        return Hold(argv[1] == kHoldImage);
    }
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) {
        return 1;
    }
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
