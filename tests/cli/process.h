#pragma once

// Runs the built tavrino-path as a process of its own, its output caught in files.

#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

extern char** environ;

namespace tavrino::testing {

struct ProcessOutcome {
    int status = -1;  // the exit status; -1 when it did not start or did not exit normally
    std::string out;
    std::string err;
};

inline std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// The argument vector posix_spawn takes: the program, the arguments, a null pointer. The strings
// must outlive it.
inline std::vector<char*> ArgvOf(const std::string& program, const std::vector<std::string>& args) {
    std::vector<char*> argv{const_cast<char*>(program.c_str())};
    for (const std::string& a : args) {
        argv.push_back(const_cast<char*>(a.c_str()));
    }
    argv.push_back(nullptr);
    return argv;
}

// Runs program with the arguments; standard output and error go to files next to outBase.
inline ProcessOutcome RunProcess(const std::string& program, const std::vector<std::string>& args,
                                 const std::string& outBase) {
    const std::string outPath = outBase + ".out";
    const std::string errPath = outBase + ".err";
    std::vector<char*> argv = ArgvOf(program, args);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 1, outPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    ProcessOutcome o;
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, program.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    if (spawned != 0) {
        return o;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.out = FileText(outPath);
    o.err = FileText(errPath);
    std::remove(outPath.c_str());
    std::remove(errPath.c_str());
    return o;
}

enum class PipeReader { Reads, HasGone };

// Runs program with its standard output into a pipe and standard error into a file next to
// outBase. Reads: the pipe is read to its end, as "| cat" would, into out. HasGone: nobody reads
// the pipe any more, as "| head" leaves it once head has ended; the signal a write there raises
// has its default action in the program, whatever this test's own process does with it.
inline ProcessOutcome RunProcessIntoPipe(const std::string& program,
                                         const std::vector<std::string>& args,
                                         const std::string& outBase,
                                         PipeReader reader = PipeReader::Reads) {
    const std::string errPath = outBase + ".err";
    std::vector<char*> argv = ArgvOf(program, args);

    ProcessOutcome o;
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return o;
    }
    if (reader == PipeReader::HasGone) {
        close(ends[0]);
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, ends[1], 1);
    posix_spawn_file_actions_addopen(&actions, 2, errPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC,
                                     0644);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    if (reader == PipeReader::HasGone) {
        sigset_t pipeSignal;
        sigemptyset(&pipeSignal);
        sigaddset(&pipeSignal, SIGPIPE);
        posix_spawnattr_setsigdefault(&attributes, &pipeSignal);
        posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    }
    pid_t pid = 0;
    const int spawned =
        posix_spawn(&pid, program.c_str(), &actions, &attributes, argv.data(), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    close(ends[1]);
    if (reader == PipeReader::Reads) {
        if (spawned == 0) {
            char buffer[65536];
            for (ssize_t got; (got = read(ends[0], buffer, sizeof buffer)) > 0;) {
                o.out.append(buffer, static_cast<std::size_t>(got));
            }
        }
        close(ends[0]);
    }
    if (spawned != 0) {
        return o;
    }
    int status = 0;
    waitpid(pid, &status, 0);
    o.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    o.err = FileText(errPath);
    std::remove(errPath.c_str());
    return o;
}

}  // namespace tavrino::testing
