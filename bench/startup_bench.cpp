// Start-up as a whole process, offscreen, with a settings file present: Tavrino's window from
// start to painted to Exit, against a minimal Qt Widgets program measured in the same run, empty
// and with one label; each alone, and the three in turn (the figure to quote).

#include <benchmark/benchmark.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

std::string g_probe;
std::string g_minimal;
std::string g_folder;

int Run(const std::vector<std::string>& args) {
    std::vector<char*> argv;
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawn(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        return -1;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

void BM_TavrinoStartUp(benchmark::State& state) {
    for (auto _ : state) {
        if (Run({g_probe, g_folder}) != 0) {
            state.SkipWithError("the window did not start and exit cleanly");
            return;
        }
    }
}
BENCHMARK(BM_TavrinoStartUp)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_MinimalQtWindow(benchmark::State& state) {
    for (auto _ : state) {
        if (Run({g_minimal}) != 0) {
            state.SkipWithError("the minimal window did not exit cleanly");
            return;
        }
    }
}
BENCHMARK(BM_MinimalQtWindow)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same window with one line of text: the floor that pays fontconfig's set-up before its
// first paint, as every window with text does (the empty one pays it at exit), and loads a font.
void BM_MinimalQtWindowWithALabel(benchmark::State& state) {
    for (auto _ : state) {
        if (Run({g_minimal, "--label"}) != 0) {
            state.SkipWithError("the minimal window did not exit cleanly");
            return;
        }
    }
}
BENCHMARK(BM_MinimalQtWindowWithALabel)->Unit(benchmark::kMillisecond)->UseRealTime();

// The three in turn, one run of each per iteration, so that the machine's drift over the run
// reaches all three alike; medians of the runs, and Tavrino's start-up over each floor.
void BM_StartUpAgainstItsFloors(benchmark::State& state) {
    std::vector<double> tavrino;
    std::vector<double> empty;
    std::vector<double> label;
    const auto timed = [](const std::vector<std::string>& args, std::vector<double>& into) {
        const auto start = std::chrono::steady_clock::now();
        const bool ok = Run(args) == 0;
        into.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                .count());
        return ok;
    };
    for (auto _ : state) {
        if (!timed({g_probe, g_folder}, tavrino) || !timed({g_minimal}, empty) ||
            !timed({g_minimal, "--label"}, label)) {
            state.SkipWithError("a start-up did not exit cleanly");
            return;
        }
    }
    const auto median = [](std::vector<double> v) {
        std::sort(v.begin(), v.end());
        return v.size() % 2 == 1 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
    };
    const double t = median(tavrino);
    state.counters["tavrino_ms"] = t;
    state.counters["empty_ms"] = median(empty);
    state.counters["label_ms"] = median(label);
    state.counters["over_empty"] = t / median(empty);
    state.counters["over_label"] = t / median(label);
}
BENCHMARK(BM_StartUpAgainstItsFloors)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(60);

}  // namespace

int main(int argc, char** argv) {
    const std::string self = argv[0];
    const std::string dir = self.substr(0, self.find_last_of('/') + 1);
    g_probe = dir + "startup_probe";
    g_minimal = dir + "minimal_window";
    char folderTemplate[] = "/tmp/tavrino-startup-XXXXXX";
    if (mkdtemp(folderTemplate) == nullptr) {
        return 1;
    }
    g_folder = std::string(folderTemplate) + "/";
    std::ofstream(g_folder + "Tavrino.INI", std::ios::binary)
        << "ImgWidth = 1024\r\nLocationL = 16.33\r\nLocationB = 48.25\r\n";
    setenv("QT_QPA_PLATFORM", "offscreen", 1);

    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::remove((g_folder + "Tavrino.INI").c_str());
    std::remove(folderTemplate);
    return 0;
}
