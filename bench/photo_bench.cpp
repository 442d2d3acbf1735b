// A 360-degree photo's skyline traced as a whole process (tavrino-path --horizon P --heading 180
// --write-horizon /dev/null --quiet) against djpeg decoding the same 8192 x 4096 JPEG, measured
// in the same run; and the peak memory of the trace against the decoded image at 4 bytes a pixel.
// The photo is README's garden, rendered by garden_photo. The ratios are printed at the end.

#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

#include "child_process.h"

namespace {

constexpr int kWidth = 8192;
constexpr int kHeight = kWidth / 2;

// Path of the rendered JPEG. main sets it before the benchmarks run, and both of them read it as
// their input.
std::string g_photo;

// Runs the program once per iteration and waits for its cost. Processor time is summed and later
// averaged, while memory keeps the highest peak of the runs: peaks of 300, 310 and 305 MB are
// reported as 310.
void RunProcess(benchmark::State& state, const std::string& program,
                const std::vector<std::string>& args) {
    double cpuSeconds = 0;
    long peakKb = 0;
    for (auto _ : state) {
        const tavrino::bench::ChildCost cost = tavrino::bench::RunChild(program, args, "/dev/null");
        // Returning here leaves both counters unset, so RatioReporter must pass over runs marked
        // as failed.
        if (cost.status != 0) {
            state.SkipWithError("the program failed");
            return;
        }
        cpuSeconds += cost.cpuSeconds;
        peakKb = std::max(peakKb, cost.peakResidentKb);
    }
    state.counters["cpu_ms_per_run"] = cpuSeconds * 1000 / static_cast<double>(state.iterations());
    state.counters["peak_mb"] = peakKb / 1024.0;
}

// libjpeg-turbo's own decoder, writing the pixels nowhere: the floor of any JPEG reader.
void BM_DjpegDecode(benchmark::State& state) {
    RunProcess(state, "djpeg", {"-outfile", "/dev/null", g_photo});
}
// The work happens in a child process, which this process's own processor clock does not count, so
// wall time decides the iterations and the reported figure.
BENCHMARK(BM_DjpegDecode)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

void BM_TraceWholeProcess(benchmark::State& state) {
    RunProcess(
        state, TAVRINO_PATH_PROGRAM,
        {"--horizon", g_photo, "--heading", "180", "--write-horizon", "/dev/null", "--quiet"});
}
BENCHMARK(BM_TraceWholeProcess)->Unit(benchmark::kMillisecond)->UseRealTime()->MinTime(5);

class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs) {
            // Aggregates such as means are passed over. The error test must come before the
            // lookups below, since at() throws when a counter is absent.
            if (r.run_type == Run::RT_Iteration && !r.error_occurred) {
                // With repetitions the last one replaces those before it. The adjusted time is in
                // milliseconds because both benchmarks are registered with that unit.
                runs_[r.run_name.function_name] = {r.GetAdjustedRealTime(),
                                                   r.counters.at("cpu_ms_per_run").value,
                                                   r.counters.at("peak_mb").value};
            }
        }
    }
    // Prints the ratios once both results are in; if a filter or a failure left one out, there is
    // nothing to divide and only the usual table appears.
    void Finalize() override {
        ConsoleReporter::Finalize();
        const auto trace = runs_.find("BM_TraceWholeProcess");
        const auto decode = runs_.find("BM_DjpegDecode");
        if (trace == runs_.end() || decode == runs_.end()) {
            return;
        }
        // 8192 x 4096 pixels at 4 bytes come to 128 MB.
        const double decodedMb = kWidth * static_cast<double>(kHeight) * 4 / (1024 * 1024);
        std::printf(
            "\nTracing a %d x %d JPEG against djpeg decoding it: wall %.2f, processor "
            "%.2f\n",
            kWidth, kHeight, trace->second.wallMs / decode->second.wallMs,
            trace->second.cpuMs / decode->second.cpuMs);
        std::printf("Peak memory %.0f MB against the decoded image's %.0f MB: %.2f\n",
                    trace->second.peakMb, decodedMb, trace->second.peakMb / decodedMb);
    }

private:
    struct Figures {
        double wallMs;
        double cpuMs;
        double peakMb;
    };
    // Keyed by the bare function name, without suffixes such as real_time, so that Finalize can
    // look it up.
    std::map<std::string, Figures> runs_;
};

}  // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    // Keeps the trailing slash: "build/photo_bench" gives "build/". Without a slash, npos + 1
    // wraps to 0 and the folder is empty.
    const std::string folder = self.substr(0, self.find_last_of('/') + 1);
    // A writable array, because mkdtemp replaces the X's in place.
    char folderTemplate[] = "/tmp/tavrino-photo-bench-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) {
        return 1;
    }
    g_photo = std::string(folderTemplate) + "/garden.jpg";
    if (tavrino::bench::RunChild(folder + "garden_photo", {g_photo, std::to_string(kWidth)},
                                 "/dev/null")
            .status != 0) {
        std::fprintf(stderr, "photo_bench: garden_photo could not write %s\n", g_photo.c_str());
        return 1;
    }
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    // The photo goes first, as a folder can be removed only when empty.
    std::remove(g_photo.c_str());
    std::remove(folderTemplate);
    return 0;
}
