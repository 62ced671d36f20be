// The first drawing of a conversation line's new pictures (a background and two figures) at
// 1920 x 1080 with the software renderer: decoded on the frame thread as they are drawn (0), or
// made ready ahead while the line before was read (1), as the conversation does. Each iteration
// starts with an empty picture cache; the reading time (ten frames) is not timed.
//
//     seishun_bench --benchmark_filter=FirstDrawing
#include "BenchGame.h"
#include "BenchSupport.h"
#include "platform/Renderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <string>
#include <thread>
#include <vector>

namespace {

void BM_FirstDrawingOfALinesPictures(benchmark::State& state) {
    bench::ScratchDir data;
    bench::BenchGame game(data.path);
    const bool ahead = state.range(0) != 0;
    const std::vector<std::string> pictures = {"BackGround/Classroom", "NewConv/Kiryu", "NewConv/Player"};
    const std::vector<eng::PixelRect> places = {{0, 0, 1920, 1080}, {160, 180, 624, 912}, {1136, 180, 624, 912}};
    for (auto _ : state) {
        state.PauseTiming();
        bench::SoftwareScreen screen(game, {1920, 1080});
        if (ahead) screen.preparePictures(pictures);
        for (int frame = 0; frame < 10; ++frame) {
            screen.renderer().clear({0, 0, 0, 255});
            std::this_thread::sleep_for(std::chrono::milliseconds(16));  // a line being read
        }
        state.ResumeTiming();
        screen.renderer().clear({0, 0, 0, 255});
        for (std::size_t i = 0; i < pictures.size(); ++i) screen.renderer().drawPicture(pictures[i], places[i], i == 2, {255, 255, 255, 255});
    }
    state.SetLabel(ahead ? "made ready ahead" : "decoded when drawn");
}
BENCHMARK(BM_FirstDrawingOfALinesPictures)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
