#pragma once

// A program run as a whole process, for the benchmarks that time one: its exit status, and what
// the kernel says it cost (processor time, peak resident memory).

#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <string>
#include <vector>

extern char** environ;

namespace tavrino::bench {

struct ChildCost {
    int status = -1;          // the exit status, or -1 when it did not start or did not exit
    double cpuSeconds = 0;    // user and system time
    long peakResidentKb = 0;  // the most memory it held at once
};

// Runs program with args and one more environment variable when extraEnv is not empty; standard
// output goes to outPath.
inline ChildCost RunChild(const std::string& program, std::vector<std::string> args,
                          const std::string& outPath, const std::string& extraEnv = {}) {
    std::vector<char*> env;
    for (char** e = environ; *e != nullptr; ++e) {
        env.push_back(*e);
    }
    std::string extra = extraEnv;
    if (!extra.empty()) {
        env.push_back(extra.data());
    }
    env.push_back(nullptr);
    args.insert(args.begin(), program);
    std::vector<char*> argv;
    for (std::string& a : args) {
        argv.push_back(a.data());
    }
    argv.push_back(nullptr);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    pid_t pid = 0;
    const int spawned = posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), env.data());
    posix_spawn_file_actions_destroy(&actions);
    ChildCost cost;
    if (spawned != 0) {
        return cost;
    }
    int status = 0;
    rusage usage{};
    wait4(pid, &status, 0, &usage);
    cost.cpuSeconds = usage.ru_utime.tv_sec + usage.ru_utime.tv_usec * 1e-6 +
                      usage.ru_stime.tv_sec + usage.ru_stime.tv_usec * 1e-6;
    cost.peakResidentKb = usage.ru_maxrss;
    cost.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return cost;
}

}  // namespace tavrino::bench
