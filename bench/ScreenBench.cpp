// Start-up to the first drawn title frame in one process, drawn with the software renderer (the
// slowest path the window can fall back to). The frames of each scene are in SceneFrames.cpp;
// the whole program's start-up in a window is measured by bench/run.sh.
#include "BenchGame.h"
#include "BenchSupport.h"
#include "state/SceneNames.h"

#include <benchmark/benchmark.h>

namespace {

// From nothing to the first drawn frame of the title: services, the boot scene, fonts and the
// title's first frame.
void BM_StartToFirstTitleFrame(benchmark::State& state) {
    const bench::BudgetClock clock(state);
    for (auto _ : state) {
        bench::ScratchDir data;
        bench::BenchGame game(data.path);
        bench::SoftwareScreen screen(game, {1280, 720});
        for (int i = 0; i < 10 && game.world().sceneName() != seishun::kTitleScene; ++i) game.frame();
        game.frame({}, &screen.renderer());
        benchmark::DoNotOptimize(game.world().frame());
    }
}
BENCHMARK(BM_StartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
