// One frame of each scene of the table, drawn with the software renderer at 1920 x 1080 and at
// 800 x 450, and undrawn (the game's own update: input, updates, routines, layout). Reported as a
// share of the 60 Hz frame budget: "budget_%" is the percent of 1/60 s that one frame takes.
//
//     seishun_bench --benchmark_filter=SceneFrame
#include "BenchGame.h"
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using bench::BenchGame;
using bench::BenchScene;

// Arguments: the scene, then the screen's width and height (0 x 0: not drawn).
void BM_SceneFrame(benchmark::State& state) {
    bench::ScratchDir data;
    BenchGame game(data.path);
    const auto scene = static_cast<BenchScene>(state.range(0));
    const eng::ScreenSize size{static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
    std::optional<bench::SoftwareScreen> screen;
    if (size.width > 0) screen.emplace(game, size);
    eng::Renderer* renderer = screen ? &screen->renderer() : nullptr;
    bench::enterBenchScene(game, scene, renderer);
    state.SetLabel(std::string(bench::benchSceneName(scene)) + (renderer ? "" : ", not drawn"));
    const bench::BudgetClock clock(state);
    for (auto _ : state) game.frame({}, renderer);
}

void sceneArguments(benchmark::internal::Benchmark* b) {
    for (const BenchScene scene : bench::kBenchScenes) {
        const auto s = static_cast<long>(scene);
        b->Args({s, 1920, 1080})->Args({s, 800, 450})->Args({s, 0, 0});
    }
}
BENCHMARK(BM_SceneFrame)->Apply(sceneArguments)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
