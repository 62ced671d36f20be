// The headless runner from start to the title: the time until it answers `print scene` with
// the title, and its peak memory at that point, read from the child's own VmHWM. (The rusage
// of a spawned child would also count the benchmark's memory, which the child starts from.)
#include "state/SceneNames.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <optional>
#include <spawn.h>
#include <string>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

// The program next to this one's folder (build/release/seishun), unless SEISHUN_PROGRAM says.
std::filesystem::path program() {
    if (const char* given = std::getenv("SEISHUN_PROGRAM"); given != nullptr && *given != '\0') return given;
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "seishun";
}

long peakKilobytes(pid_t pid) {
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmHWM:")) return std::atol(line.c_str() + 6);
    }
    return -1;
}

struct TitleReached {
    double seconds;
    long peakKilobytes;
};

// Starts `seishun run` reading its script from a pipe, asks it for the scene, and once it has
// answered with the title measures it and lets it go. Nothing when it could not get there.
std::optional<TitleReached> runToTitle(const std::filesystem::path& exe, const std::filesystem::path& data) {
    int toChild[2];
    int fromChild[2];
    if (::pipe(toChild) != 0) return std::nullopt;
    if (::pipe(fromChild) != 0) {
        ::close(toChild[0]);
        ::close(toChild[1]);
        return std::nullopt;
    }
    std::string path = exe.string();
    std::string run = "run";
    std::string dataFlag = "--data-dir";
    std::string dataDir = data.string();
    char* argv[] = {path.data(), run.data(), dataFlag.data(), dataDir.data(), nullptr};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, toChild[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, fromChild[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addclose(&actions, toChild[1]);
    posix_spawn_file_actions_addclose(&actions, fromChild[0]);
    const auto begin = std::chrono::steady_clock::now();
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(toChild[0]);
    ::close(fromChild[1]);
    std::optional<TitleReached> reached;
    if (spawned == 0) {
        const std::string ask = "print scene\n";
        std::string answer;
        if (::write(toChild[1], ask.data(), ask.size()) == static_cast<ssize_t>(ask.size())) {
            char c = 0;
            while (::read(fromChild[0], &c, 1) == 1 && c != '\n') answer += c;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        if (answer == seishun::kTitleScene) reached = TitleReached{seconds, peakKilobytes(pid)};
    }
    ::close(toChild[1]);  // end of the script: the runner stops
    ::close(fromChild[0]);
    if (spawned == 0) {
        int status = 0;
        ::waitpid(pid, &status, 0);
        if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) reached.reset();
    }
    return reached;
}

void BM_HeadlessRunnerToTitle(benchmark::State& state) {
    const auto exe = program();
    const auto data = std::filesystem::temp_directory_path() / ("seishun-bench-start-" + std::to_string(::getpid()));
    long peak = 0;
    double slowest = 0;
    for (auto _ : state) {
        const auto reached = runToTitle(exe, data);
        if (!reached || reached->peakKilobytes < 0) {
            state.SkipWithError(("cannot bring " + exe.string() + " to the title").c_str());
            break;
        }
        state.SetIterationTime(reached->seconds);
        peak = std::max(peak, reached->peakKilobytes);
        slowest = std::max(slowest, reached->seconds);
    }
    std::error_code ec;
    std::filesystem::remove_all(data, ec);
    state.counters["peak_MB"] = static_cast<double>(peak) / 1024.0;
    state.counters["slowest_ms"] = slowest * 1000.0;
}
// The time shown is from starting the process to the title's answer.
BENCHMARK(BM_HeadlessRunnerToTitle)->Unit(benchmark::kMillisecond)->UseManualTime();

} // namespace
