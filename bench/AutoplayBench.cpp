// Autoplay: whole games per second of CPU for each policy, in this process (one job) and as the
// program plays them with one worker per core; and the time the balance report takes for a
// thousand games.
#include "BenchSupport.h"

#include "app/AutoPlayer.h"
#include "app/AutoplayReport.h"
#include "app/GameHost.h"
#include "platform/AssetStore.h"
#include "platform/Log.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <spawn.h>
#include <string>
#include <sys/resource.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>

extern char** environ;

namespace {

double processCpuSeconds() {
    timespec t{};
    ::clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// Game after game with fresh seeds, each in a fresh data folder.
void BM_AutoplayGame(benchmark::State& state, const char* policy) {
    app::AutoPlayer player(policy);
    std::uint64_t seed = 1;
    int weeks = 0;
    const double cpuBefore = processCpuSeconds();
    for (auto _ : state) {
        bench::ScratchDir data(true);
        const app::GameResult game = player.play(seed++, data.path);
        if (game.outcome != app::GameOutcome::Finished) {
            state.SkipWithError(("seed " + std::to_string(game.seed) + ": " + game.why).c_str());
            break;
        }
        weeks += game.weeks;
    }
    const double cpu = processCpuSeconds() - cpuBefore;
    state.counters["games_per_cpu_s"] = static_cast<double>(state.iterations()) / cpu;
    state.counters["cpu_ms_per_week"] = weeks > 0 ? cpu * 1000 / weeks : 0;
}
BENCHMARK_CAPTURE(BM_AutoplayGame, random, "random")->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK_CAPTURE(BM_AutoplayGame, studious, "studious")->Unit(benchmark::kMillisecond)->Iterations(8);
BENCHMARK_CAPTURE(BM_AutoplayGame, social, "social")->Unit(benchmark::kMillisecond)->Iterations(8);

std::filesystem::path program() {
    if (const char* given = std::getenv("SEISHUN_PROGRAM"); given != nullptr && *given != '\0') return given;
    std::error_code ec;
    return std::filesystem::read_symlink("/proc/self/exe", ec).parent_path().parent_path() / "seishun";
}

// `seishun autoplay` with one worker per core, four games each: games per second of the wall
// clock, and per second of the CPU all the workers spent.
void BM_AutoplayAllCores(benchmark::State& state, const char* policy) {
    const unsigned cores = std::max(1U, std::thread::hardware_concurrency());
    const std::string exe = program().string();
    std::string games = std::to_string(4 * cores);
    std::string jobs = std::to_string(cores);
    std::string policyName = policy;
    std::string autoplay = "autoplay", gamesFlag = "--games", jobsFlag = "--jobs", policyFlag = "--policy";
    std::string path = exe;
    char* argv[] = {path.data(), autoplay.data(), gamesFlag.data(), games.data(), jobsFlag.data(),
                    jobs.data(), policyFlag.data(), policyName.data(), nullptr};
    double wall = 0;
    double cpu = 0;
    for (auto _ : state) {
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        const auto begin = std::chrono::steady_clock::now();
        pid_t pid = 0;
        const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
        posix_spawn_file_actions_destroy(&actions);
        int status = 0;
        rusage usage{};
        if (spawned != 0 || ::wait4(pid, &status, 0, &usage) != pid || !WIFEXITED(status) || WEXITSTATUS(status) != 0) {
            state.SkipWithError(("cannot run " + exe + " autoplay (or a game did not finish)").c_str());
            break;
        }
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
        state.SetIterationTime(seconds);
        wall += seconds;
        // Linux counts in the child's usage that of its own children it waited for: the workers.
        cpu += static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
               static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    }
    const double played = static_cast<double>(state.iterations()) * 4 * cores;
    state.counters["jobs"] = cores;
    state.counters["games_per_s"] = wall > 0 ? played / wall : 0;
    state.counters["games_per_cpu_s"] = cpu > 0 ? played / cpu : 0;
}
BENCHMARK_CAPTURE(BM_AutoplayAllCores, random, "random")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayAllCores, studious, "studious")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);
BENCHMARK_CAPTURE(BM_AutoplayAllCores, social, "social")->Unit(benchmark::kMillisecond)->UseManualTime()->Iterations(1);

// The report of a thousand games: four real ones, each standing for 250 seeds.
void BM_AutoplayReportOf1000Games(benchmark::State& state) {
    app::AutoPlayer player("random");
    std::vector<app::GameResult> played;
    for (std::uint64_t seed = 1; seed <= 4; ++seed) {
        bench::ScratchDir data(true);
        played.push_back(player.play(seed, data.path));
    }
    std::vector<app::GameResult> games;
    for (std::uint64_t i = 0; i < 1000; ++i) {
        games.push_back(played[i % played.size()]);
        games.back().seed = i;
    }
    eng::Log log;
    log.setEcho(false);
    const eng::AssetStore assets({app::GameHost::builtInAssets()}, log);
    const auto templates = assets.list("ALLConversation", ".json");
    for (auto _ : state) benchmark::DoNotOptimize(app::autoplayReportHtml(games, "random", templates));
}
BENCHMARK(BM_AutoplayReportOf1000Games)->Unit(benchmark::kMillisecond);

} // namespace
