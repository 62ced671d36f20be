// The first drawing of a conversation line's new pictures (a background and two figures) at
// 1920 x 1080 with the software renderer: decoded on the frame thread as they are drawn (0),
// made ready ahead while the line before was read (1), as the conversation does, or the same
// after two lines with pictures of the same sizes drawn the same way (2), so that their scaled
// copies are made ahead too. Each iteration starts with an empty picture cache; the lines before,
// the reading time (ten frames) and putting the screen away are not timed.
//
//     seishun_bench --benchmark_filter=FirstDrawing
#include "BenchGame.h"
#include "BenchSupport.h"
#include "platform/Renderer.h"

#include <benchmark/benchmark.h>

#include <chrono>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

void BM_FirstDrawingOfALinesPictures(benchmark::State& state) {
    bench::ScratchDir data;
    bench::BenchGame game(data.path);
    const bool ahead = state.range(0) != 0;
    const bool linesBefore = state.range(0) == 2;
    const std::vector<std::string> pictures = {"BackGround/Classroom", "NewConv/Kiryu", "NewConv/Player"};
    const std::vector<std::vector<std::string>> before = {{"BackGround/Beach", "NewConv/Sakura", "NewConv/Kuma"},
                                                          {"BackGround/Park", "NewConv/Kamo", "NewConv/Nasu"}};
    const std::vector<eng::PixelRect> places = {{0, 0, 1920, 1080}, {160, 180, 624, 912}, {1136, 180, 624, 912}};
    std::size_t lastAhead = 0;
    std::optional<bench::SoftwareScreen> kept;
    for (auto _ : state) {
        state.PauseTiming();
        kept.reset();  // the screen before goes untimed
        bench::SoftwareScreen& screen = kept.emplace(game, eng::ScreenSize{1920, 1080});
        for (std::size_t line = 0; linesBefore && line < before.size(); ++line) {
            screen.renderer().clear({0, 0, 0, 255});
            for (std::size_t i = 0; i < pictures.size(); ++i) screen.renderer().drawPicture(before[line][i], places[i], i == 2, {255, 255, 255, 255});
        }
        if (ahead) screen.preparePictures(pictures);
        for (int frame = 0; frame < 10; ++frame) {
            screen.renderer().clear({0, 0, 0, 255});
            std::this_thread::sleep_for(std::chrono::milliseconds(16));  // a line being read
        }
        state.ResumeTiming();
        screen.renderer().clear({0, 0, 0, 255});
        for (std::size_t i = 0; i < pictures.size(); ++i) screen.renderer().drawPicture(pictures[i], places[i], i == 2, {255, 255, 255, 255});
        lastAhead = screen.renderer().copiesScaledAhead();
    }
    state.counters["scaled_ahead"] = static_cast<double>(lastAhead);
    state.SetLabel(linesBefore ? "made ready and scaled ahead" : ahead ? "made ready ahead" : "decoded when drawn");
}
BENCHMARK(BM_FirstDrawingOfALinesPictures)->Arg(0)->Arg(1)->Arg(2)->Unit(benchmark::kMillisecond)->UseRealTime()->Iterations(20);

} // namespace
