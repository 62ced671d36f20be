#pragma once

// Helpers the benchmarks share: a throwaway data folder and the frame-budget counter.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>

namespace bench {

// A fresh folder under the system's temporary directory, removed with the object. In memory
// (/dev/shm, where there is one) for runs whose every save is synced, so that the disk's pace is
// not what is measured.
struct ScratchDir {
    explicit ScratchDir(bool inMemory = false) {
        std::random_device rd;
        std::error_code ec;
        const std::filesystem::path memory = "/dev/shm";
        const bool useMemory = inMemory && std::filesystem::is_directory(memory, ec);
        path = (useMemory ? memory : std::filesystem::temp_directory_path()) / ("seishun-bench-" + std::to_string(rd()));
        std::filesystem::create_directories(path);
    }
    ~ScratchDir() {
        std::error_code ec;
        std::filesystem::remove_all(path, ec);
    }
    std::filesystem::path path;
};

// Times the loop over the state's iterations and reports it against the frame budget.
class BudgetClock {
public:
    explicit BudgetClock(benchmark::State& state) : state_(state), begin_(std::chrono::steady_clock::now()) {}
    ~BudgetClock() {
        const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin_).count();
        if (state_.iterations() > 0) state_.counters["budget_%"] = seconds / static_cast<double>(state_.iterations()) * 60 * 100;
    }
    BudgetClock(const BudgetClock&) = delete;
    BudgetClock& operator=(const BudgetClock&) = delete;

private:
    benchmark::State& state_;
    std::chrono::steady_clock::time_point begin_;
};

} // namespace bench
