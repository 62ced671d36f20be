// One frame of each scene of the table, drawn with the software renderer at 1920 x 1080 and at
// 800 x 450, and undrawn (the game's own update: input, updates, routines, layout). Reported as a
// share of the 60 Hz frame budget: "budget_%" is the percent of 1/60 s that one frame takes.
// A drawn frame is drawn in one of three ways:
//   whole      every call drawn, as each changed frame was before (and as the screenshots are);
//   steady     as the window draws: recorded, then only what changed since the last frame
//              drawn again (nothing when nothing changed); the scene runs on as it would;
//   unchanged  the same, in frames in which no time passes, so that nothing moves: the cost
//              of a frame with nothing to draw.
// "whole_%", "parts_%" and "undrawn_%" say how the steady and unchanged frames went, and
// "part_px" how many pixels a frame of changed parts drew again on average.
//
//     seishun_bench --benchmark_filter=SceneFrame
#include "BenchGame.h"
#include "BenchSupport.h"

#include <benchmark/benchmark.h>

#include <optional>

namespace {

using bench::BenchGame;
using bench::BenchScene;

enum class Way { Whole, Steady, Unchanged };

const char* nameOf(Way way) {
    switch (way) {
    case Way::Whole: return ", whole";
    case Way::Steady: return ", steady";
    case Way::Unchanged: return ", unchanged";
    }
    return "";
}

// Arguments: the scene, the screen's width and height (0 x 0: not drawn), the way it is drawn.
void BM_SceneFrame(benchmark::State& state) {
    bench::ScratchDir data;
    BenchGame game(data.path);
    const auto scene = static_cast<BenchScene>(state.range(0));
    const eng::ScreenSize size{static_cast<int>(state.range(1)), static_cast<int>(state.range(2))};
    const auto way = static_cast<Way>(state.range(3));
    std::optional<bench::SoftwareScreen> screen;
    if (size.width > 0) screen.emplace(game, size);
    eng::Renderer* renderer = screen ? &screen->renderer() : nullptr;
    bench::enterBenchScene(game, scene, renderer);
    state.SetLabel(std::string(bench::benchSceneName(scene)) + (renderer ? nameOf(way) : ", not drawn"));
    if (!screen || way == Way::Whole) {
        const bench::BudgetClock clock(state);
        for (auto _ : state) game.frame({}, renderer);
        return;
    }
    // The first frame through the recorder is drawn whole; the measured ones follow it.
    const double step = way == Way::Steady ? 1.0 / 60 : 0.0;
    game.world().step({}, step, &screen->recorder());
    static_cast<void>(screen->show());
    const auto before = screen->counts();
    {
        const bench::BudgetClock clock(state);
        for (auto _ : state) {
            game.world().step({}, step, &screen->recorder());
            benchmark::DoNotOptimize(screen->show());
        }
    }
    const auto after = screen->counts();
    const double frames = static_cast<double>(state.iterations());
    if (frames > 0) {
        state.counters["whole_%"] = static_cast<double>(after.whole - before.whole) / frames * 100;
        state.counters["parts_%"] = static_cast<double>(after.parts - before.parts) / frames * 100;
        state.counters["undrawn_%"] = static_cast<double>(after.unchanged - before.unchanged) / frames * 100;
    }
    if (after.parts > before.parts) {
        state.counters["part_px"] =
            static_cast<double>(after.partPixels - before.partPixels) / static_cast<double>(after.parts - before.parts);
    }
}

void sceneArguments(benchmark::internal::Benchmark* b) {
    for (const BenchScene scene : bench::kBenchScenes) {
        const auto s = static_cast<long>(scene);
        for (const Way way : {Way::Whole, Way::Steady, Way::Unchanged}) b->Args({s, 1920, 1080, static_cast<long>(way)});
        b->Args({s, 800, 450, static_cast<long>(Way::Whole)})->Args({s, 800, 450, static_cast<long>(Way::Steady)});
        b->Args({s, 0, 0, static_cast<long>(Way::Whole)});
    }
}
BENCHMARK(BM_SceneFrame)->Apply(sceneArguments)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
