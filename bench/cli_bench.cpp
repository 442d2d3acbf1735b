// tavrino-path as a whole process on the largest path the checks admit (interval 0.1 h over
// 9999 h: 99,991 points), against the arithmetic alone, the same points computed in this process,
// measured in the same run: with a 6000-wide image saved and no table, and with the table (about
// 10 MB) written to a file; the charts against the BMP image; a year of hours of direct sun
// behind a skyline against the level horizon. The ratios are printed at the end.

#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "child_process.h"
#include "drawing/sun_path.h"
#include "largest_path.h"

namespace {

using tavrino::drawing::DrawValues;
using tavrino::drawing::SunPath;

std::string g_program;
std::string g_printOnly;
std::string g_folder;

const std::vector<std::string> kLargestPath = {"--interval", "0.1",    "--duration",
                                               "9999",       "--date", "20240101"};

void RunProcess(benchmark::State& state, const std::vector<std::string>& args,
                const std::string& outPath, const std::string& extraEnv = {},
                const std::string& program = g_program) {
    double cpuSeconds = 0;
    for (auto _ : state) {
        const tavrino::bench::ChildCost cost =
            tavrino::bench::RunChild(program, args, outPath, extraEnv);
        cpuSeconds += cost.cpuSeconds;
        if (cost.status != 0) {
            state.SkipWithError("the program failed");
            return;
        }
    }
    state.counters["cpu_ms_per_run"] = cpuSeconds * 1000 / static_cast<double>(state.iterations());
}

// The floor: the 99,991 SunAzAlt calls of the same path, walked as the program walks it.
void BM_Arithmetic(benchmark::State& state) {
    const DrawValues v = tavrino::bench::LargestPathValues(2024, 1, 1);
    const SunPath path = tavrino::drawing::SunPathOf(v);
    for (auto _ : state) {
        const int points =
            tavrino::drawing::WalkSunPath(path, [](double, const tavrino::sky::SkyPoint& point) {
                benchmark::DoNotOptimize(point);
                return true;
            });
        benchmark::DoNotOptimize(points);
    }
}
BENCHMARK(BM_Arithmetic)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(2);

// A process that starts, prints its version and ends: what any run pays before its work.
void BM_ProcessStartOnly(benchmark::State& state) {
    RunProcess(state, {"--version"}, "/dev/null");
}
BENCHMARK(BM_ProcessStartOnly)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// --help, which loads no graphics library, against a program that only prints, with Qt Core.
void BM_ProcessHelp(benchmark::State& state) {
    RunProcess(state, {"--help"}, "/dev/null");
}
BENCHMARK(BM_ProcessHelp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

void BM_PrintOnlyWithQtCore(benchmark::State& state) {
    RunProcess(state, {}, "/dev/null", {}, g_printOnly);
}
BENCHMARK(BM_PrintOnlyWithQtCore)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

std::vector<std::string> ImageArgs() {
    std::vector<std::string> args = kLargestPath;
    args.insert(args.end(), {"--quiet", "--width", "6000", "--image", g_folder + "path.bmp"});
    return args;
}

void BM_ProcessImage6000NoTable(benchmark::State& state) {
    RunProcess(state, ImageArgs(), "/dev/null");
}
BENCHMARK(BM_ProcessImage6000NoTable)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The same run with glibc's malloc asked to back large blocks with huge pages: what is left when
// the first touch of the image's 18 MB and the encoded file's 9 MB costs next to nothing. Where
// page faults are dear (a virtual machine), most of the difference is theirs.
void BM_ProcessImage6000NoTableHugePages(benchmark::State& state) {
    RunProcess(state, ImageArgs(), "/dev/null", "GLIBC_TUNABLES=glibc.malloc.hugetlb=1");
}
BENCHMARK(BM_ProcessImage6000NoTableHugePages)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);

void BM_ProcessTableToFile(benchmark::State& state) {
    RunProcess(state, kLargestPath, g_folder + "path.csv");
}
BENCHMARK(BM_ProcessTableToFile)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// Charts against the BMP image of the same command (--chart FILE in place of --image FILE, the
// default widths): the monthly chart (12 paths, hourly) and the largest path.
std::vector<std::string> WithOutput(std::vector<std::string> args, const char* option,
                                    const char* name) {
    args.insert(args.end(), {"--quiet", option, g_folder + name});
    return args;
}
const std::vector<std::string> kMonthly = {"--monthly", "2024", "--tz", "Europe/Vienna"};

void BM_MonthlyImageBmp(benchmark::State& state) {
    RunProcess(state, WithOutput(kMonthly, "--image", "monthly.bmp"), "/dev/null");
}
void BM_MonthlyChartPng(benchmark::State& state) {
    RunProcess(state, WithOutput(kMonthly, "--chart", "monthly.png"), "/dev/null");
}
void BM_MonthlyChartSvg(benchmark::State& state) {
    RunProcess(state, WithOutput(kMonthly, "--chart", "monthly.svg"), "/dev/null");
}
void BM_LargestImageBmp(benchmark::State& state) {
    RunProcess(state, WithOutput(kLargestPath, "--image", "largest.bmp"), "/dev/null");
}
void BM_LargestChartPng(benchmark::State& state) {
    RunProcess(state, WithOutput(kLargestPath, "--chart", "largest.png"), "/dev/null");
}
void BM_LargestChartSvg(benchmark::State& state) {
    RunProcess(state, WithOutput(kLargestPath, "--chart", "largest.svg"), "/dev/null");
    if (std::FILE* f = std::fopen((g_folder + "largest.svg").c_str(), "rb")) {
        std::fseek(f, 0, SEEK_END);
        state.counters["svg_bytes"] = static_cast<double>(std::ftell(f));
        std::fclose(f);
    }
}

// The architects' chart: the monthly stereographic chart with hour lines in standard time (PNG),
// against the panorama chart of the same command without them (BM_MonthlyChartPng).
void BM_MonthlyStereographicHourLinesPng(benchmark::State& state) {
    std::vector<std::string> args = kMonthly;
    args.insert(args.end(), {"--projection", "stereographic", "--hour-lines"});
    RunProcess(state, WithOutput(args, "--chart", "monthly-hour-lines.png"), "/dev/null");
}
BENCHMARK(BM_MonthlyImageBmp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_MonthlyChartPng)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_MonthlyChartSvg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_MonthlyStereographicHourLinesPng)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime()
    ->MinTime(3);
BENCHMARK(BM_LargestImageBmp)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_LargestChartPng)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_LargestChartSvg)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// A year of hours of direct sun, one path a day: behind a skyline of 360 points (one a degree:
// hills, and a block of buildings to the south-east) against the level horizon of the same run
// without --horizon.
const std::vector<std::string> kDaily = {"--sun-hours", "--daily", "2024"};

// The skyline at points azimuths apart: hills, and the block's two walls.
void WriteSkyline(const std::string& path, int points) {
    std::FILE* f = std::fopen(path.c_str(), "w");
    if (f == nullptr) {
        return;
    }
    for (int k = 0; k < points; ++k) {
        const double azimuth = 360.0 * k / points;
        const double hills = 4 + 3 * std::sin(azimuth * 0.05) + 2 * std::sin(azimuth * 0.21);
        const double block = azimuth >= 120 && azimuth < 150 ? 18 : 0;
        std::fprintf(f, "%.4f %.4f\n", azimuth, hills + block);
    }
    std::fclose(f);
}

void BM_SunHoursDailyLevel(benchmark::State& state) {
    RunProcess(state, kDaily, "/dev/null");
}
void BM_SunHoursDailySkyline360(benchmark::State& state) {
    std::vector<std::string> args = kDaily;
    args.insert(args.end(), {"--horizon", g_folder + "skyline360.txt"});
    RunProcess(state, args, "/dev/null");
}
// The same skyline as the reader's largest file, 100,000 points: the sun meets the same hills, so
// the year should cost a few times the 360 points' at most.
void BM_SunHoursDailySkyline100k(benchmark::State& state) {
    std::vector<std::string> args = kDaily;
    args.insert(args.end(), {"--horizon", g_folder + "skyline100k.txt"});
    RunProcess(state, args, "/dev/null");
}
BENCHMARK(BM_SunHoursDailyLevel)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_SunHoursDailySkyline360)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);
BENCHMARK(BM_SunHoursDailySkyline100k)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(3);

// The console report, and at its end each run's wall and processor time as a multiple of the
// arithmetic's. On a shared machine the processor times are the steadier figures.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                const auto child = r.counters.find("cpu_ms_per_run");
                times_[r.run_name.function_name] = {
                    r.GetAdjustedRealTime(),
                    child != r.counters.end() ? child->second.value : r.GetAdjustedCPUTime()};
            }
        }
    }
    void Finalize() override {
        ConsoleReporter::Finalize();
        printAgainstArithmetic();
        printAgainstFloors();
    }

private:
    void printAgainstArithmetic() const {
        const auto floor = times_.find("BM_Arithmetic");
        if (floor == times_.end()) {
            return;
        }
        const Times base = floor->second;
        std::printf("\nAs multiples of the arithmetic alone (wall %.1f ms, processor %.1f ms):\n",
                    base.wallMs, base.cpuMs);
        std::printf("  %-46s %9s %6s %9s %6s\n", "", "wall ms", "x", "cpu ms", "x");
        for (const auto& [name, t] : times_) {
            std::printf("  %-46s %9.1f %6.2f %9.1f %6.2f\n", name.c_str(), t.wallMs,
                        t.wallMs / base.wallMs, t.cpuMs, t.cpuMs / base.cpuMs);
        }
    }

    // Each run against its own floor: --help against a program that only prints, the charts
    // against the BMP image of the same command.
    void printAgainstFloors() const {
        const auto ratio = [this](const std::string& run, const std::string& floor,
                                  const char* label) {
            const auto r = times_.find(run);
            const auto f = times_.find(floor);
            if (r != times_.end() && f != times_.end()) {
                std::printf("  %-34s wall %.2f, processor %.2f\n", label,
                            r->second.wallMs / f->second.wallMs, r->second.cpuMs / f->second.cpuMs);
            }
        };
        std::printf("\nAgainst their floors:\n");
        ratio("BM_ProcessHelp", "BM_PrintOnlyWithQtCore", "--help / print only (Qt Core)");
        for (const char* what : {"Monthly", "Largest"}) {
            for (const char* format : {"Png", "Svg"}) {
                const std::string label = std::string(what) + " chart " + format + " / its BMP";
                ratio(std::string("BM_") + what + "Chart" + format,
                      std::string("BM_") + what + "ImageBmp", label.c_str());
            }
        }
        const auto level = times_.find("BM_SunHoursDailyLevel");
        const auto skyline = times_.find("BM_SunHoursDailySkyline360");
        if (level != times_.end() && skyline != times_.end()) {
            std::printf(
                "\n--sun-hours --daily 2024 behind 360 points against the level horizon: "
                "wall %.2f, processor %.2f\n",
                skyline->second.wallMs / level->second.wallMs,
                skyline->second.cpuMs / level->second.cpuMs);
        }
        const auto dense = times_.find("BM_SunHoursDailySkyline100k");
        if (skyline != times_.end() && dense != times_.end()) {
            std::printf(
                "--sun-hours --daily 2024 behind 100,000 points against 360: wall %.2f, "
                "processor %.2f\n",
                dense->second.wallMs / skyline->second.wallMs,
                dense->second.cpuMs / skyline->second.cpuMs);
        }
    }

    struct Times {
        double wallMs;
        double cpuMs;  // the child's user and system time for a process
    };
    std::map<std::string, Times> times_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    g_program = TAVRINO_PATH_PROGRAM;
    g_printOnly = self.substr(0, self.find_last_of('/') + 1) + "print_only";
    char folderTemplate[] = "/tmp/tavrino-path-bench-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) {
        return 1;
    }
    g_folder = std::string(folderTemplate) + "/";

    WriteSkyline(g_folder + "skyline360.txt", 360);
    WriteSkyline(g_folder + "skyline100k.txt", 100000);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    std::remove((g_folder + "path.bmp").c_str());
    std::remove((g_folder + "path.csv").c_str());
    for (const char* name : {"monthly.bmp", "monthly.png", "monthly.svg", "largest.bmp",
                             "largest.png", "largest.svg", "skyline360.txt"}) {
        std::remove((g_folder + name).c_str());
    }
    std::remove(folderTemplate);
    return 0;
}
