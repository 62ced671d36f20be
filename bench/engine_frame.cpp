// One frame of a busy scene: 2,000 active objects, each with one updating component and one
// routine that resumes every frame. Reported as a share of the 60 Hz frame budget.
#include "platform/World.h"
#include "platform/widgets/Canvas.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <unistd.h>

namespace {

class Spinner final : public eng::Component {
public:
    void update() override { object().localPosition.x += world().deltaTime(); }
};

class Ticker final : public eng::Component {
public:
    void start() override { startRoutine(tick()); }
    int ticks = 0;

private:
    eng::Routine tick() {
        while (true) {
            ++ticks;
            co_await eng::nextFrame();
        }
    }
};

// The services of a world without a window, over a throwaway storage folder.
struct BenchWorld {
    BenchWorld()
        : folder(std::filesystem::temp_directory_path() / ("seishun-bench-" + std::to_string(::getpid()))),
          storage(folder, log),
          assets({}, log),
          world(eng::WorldServices{log, storage, assets, music, ads, links}, 1) {
        log.setEcho(false);
    }
    ~BenchWorld() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    eng::Log log;
    std::filesystem::path folder;
    eng::Storage storage;
    eng::AssetStore assets;
    eng::RecordingMusic music;
    eng::NoAdService ads;
    eng::RecordingLinkOpener links;
    eng::World world;
};

void BM_FrameOf2000Objects(benchmark::State& state) {
    BenchWorld bench;
    eng::World& world = bench.world;
    world.registerScene("Busy", [](eng::World& w) {
        auto& canvas = w.create("Canvas");
        canvas.add<eng::Canvas>();
        // A realistic tree: panels of a hundred items each under one canvas.
        for (int p = 0; p < 20; ++p) {
            auto& panel = w.create("Panel" + std::to_string(p), &canvas);
            for (int i = 0; i < 100; ++i) {
                auto& item = w.create("Item" + std::to_string(i), &panel);
                item.add<Spinner>();
                item.add<Ticker>();
            }
        }
    });
    world.loadScene("Busy");
    const eng::FrameInput input;
    for (int i = 0; i < 3; ++i) world.step(input, 1.0 / 60);  // load, start, first routine steps
    const auto begin = std::chrono::steady_clock::now();
    for (auto _ : state) world.step(input, 1.0 / 60);
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count();
    // Percent of the 1/60 s that one frame may take.
    state.counters["budget_%"] = seconds / static_cast<double>(state.iterations()) * 60 * 100;
}
BENCHMARK(BM_FrameOf2000Objects)->Unit(benchmark::kMicrosecond);

} // namespace
