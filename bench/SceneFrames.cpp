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

#include <algorithm>
#include <chrono>
#include <optional>
#include <string>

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

// Frames in which pieces move as a player makes them: a conversation read with a tap every
// 1.5 s (each line typed out, then the next) or every fourth frame (the first year's quick
// reader: half the taps finish a line, half bring the next), and the maze with a step every
// 0.2 s (the monsters step too). A fixed run of frames from the scene as the table sets it up;
// the label says where the run ended. Arguments: the scene, the way (whole or steady) at
// 1920 x 1080, the frames from one input to the next.
void BM_MovingFrame(benchmark::State& state) {
    bench::ScratchDir data;
    BenchGame game(data.path);
    const auto scene = static_cast<BenchScene>(state.range(0));
    const auto way = static_cast<Way>(state.range(1));
    bench::SoftwareScreen screen(game, {1920, 1080});
    bench::enterBenchScene(game, scene, &screen.renderer());
    eng::World& world = game.world();
    eng::Renderer& target = way == Way::Whole ? screen.renderer() : screen.recorder();
    const bool maze = scene == BenchScene::Maze;
    const int every = static_cast<int>(state.range(2));
    static_cast<void>(screen.show());
    const auto before = screen.counts();
    long frame = 0;
    int steps = 0;
    double longest = 0;
    {
        const bench::BudgetClock clock(state);
        for (auto _ : state) {
            eng::FrameInput input;
            const long phase = frame++ % every;
            if (maze && phase == 0) {
                // Right and left in turn, so that the player stays near where it began.
                if (eng::Object* button = world.find((steps++ / 3) % 2 == 0 ? "RightMoveButton" : "LeftMoveButton")) world.queuePress(*button);
            } else if (!maze) {
                input.pointerDown = phase == 0;
                input.pointerUp = phase == 1;
            }
            const auto begin = std::chrono::steady_clock::now();
            game.frame(input, &target);
            if (way != Way::Whole) benchmark::DoNotOptimize(screen.show());
            longest = std::max(longest, std::chrono::duration<double>(std::chrono::steady_clock::now() - begin).count());
        }
    }
    state.counters["longest_ms"] = longest * 1000;
    const auto after = screen.counts();
    const double frames = static_cast<double>(state.iterations());
    if (way != Way::Whole && frames > 0) {
        state.counters["whole_%"] = static_cast<double>(after.whole - before.whole) / frames * 100;
        state.counters["parts_%"] = static_cast<double>(after.parts - before.parts) / frames * 100;
        state.counters["undrawn_%"] = static_cast<double>(after.unchanged - before.unchanged) / frames * 100;
    }
    const std::string what = maze ? "maze, a step every " : "conversation, a tap every ";
    state.SetLabel(what + std::to_string(every) + " frames" + nameOf(way) + ", ended in " + world.sceneName());
}
// Ten lines of the conversation read slowly, as many quickly; eight steps in the maze, before a
// monster reaches the player.
BENCHMARK(BM_MovingFrame)
    ->Args({static_cast<long>(BenchScene::Conversation), static_cast<long>(Way::Whole), 90})
    ->Args({static_cast<long>(BenchScene::Conversation), static_cast<long>(Way::Steady), 90})
    ->Iterations(900)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MovingFrame)
    ->Args({static_cast<long>(BenchScene::Conversation), static_cast<long>(Way::Whole), 4})
    ->Args({static_cast<long>(BenchScene::Conversation), static_cast<long>(Way::Steady), 4})
    ->Iterations(80)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();
BENCHMARK(BM_MovingFrame)
    ->Args({static_cast<long>(BenchScene::Maze), static_cast<long>(Way::Whole), 12})
    ->Args({static_cast<long>(BenchScene::Maze), static_cast<long>(Way::Steady), 12})
    ->Iterations(96)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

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
