// Start-up and frame times of the screen, drawn with the software renderer (the slowest path the
// window can fall back to). Reported as a share of the 60 Hz frame budget: "budget_%" is the
// percent of 1/60 s that one iteration takes.
#include "BenchSupport.h"
#include "app/GameHost.h"
#include "collection/SceneView.h"
#include "platform/Text.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "state/SceneNames.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <random>

namespace {

using bench::BudgetClock;
using bench::ScratchDir;

// A software renderer drawing into memory.
struct SoftwareScreen {
    explicit SoftwareScreen(eng::ScreenSize size)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface),
          renderer(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer) {}
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
};


// The game as the window starts it, drawing into memory.
struct Game {
    explicit Game(const std::filesystem::path& data, eng::ScreenSize size)
        : host(app::GameOptions{data, 1, std::nullopt}, std::make_unique<eng::RecordingMusic>(),
               std::make_unique<eng::NoAdService>(), std::make_unique<eng::RecordingLinkOpener>()),
          screen(size),
          fonts(host.log(), eng::sdl::FontSet::choiceFor(host.world())),
          renderer(screen.renderer.get(), host.world().assets(), host.log(), fonts) {
        host.log().setEcho(false);
        host.world().setScreenSize(size);
    }
    void frame() { host.world().step(eng::FrameInput{}, 1.0 / 60, &renderer); }

    app::GameHost host;
    SoftwareScreen screen;
    eng::sdl::FontSet fonts;
    eng::sdl::SdlRenderer renderer;
};


// From nothing to the first drawn frame of the title: services, fonts, the boot scene and the
// title's first frame.
void BM_StartToFirstTitleFrame(benchmark::State& state) {
    const BudgetClock clock(state);
    for (auto _ : state) {
        ScratchDir data;
        Game game(data.path, {1280, 720});
        game.host.boot();
        for (int i = 0; i < 10 && game.host.world().sceneName() != seishun::kTitleScene; ++i) game.frame();
        game.frame();
        benchmark::DoNotOptimize(game.screen.surface->pixels);
    }
}
BENCHMARK(BM_StartToFirstTitleFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

// One frame of the title at 1920 x 1080, after it has been shown once (pictures and text loaded).
void BM_TitleFrame1920x1080(benchmark::State& state) {
    ScratchDir data;
    Game game(data.path, {1920, 1080});
    game.host.boot();
    for (int i = 0; i < 5; ++i) game.frame();
    const BudgetClock clock(state);
    for (auto _ : state) game.frame();
}
BENCHMARK(BM_TitleFrame1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

// A conversation screen at 1920 x 1080: background, two figures, the message window and its
// text. With the argument 1 the text grows by one character every frame, as it is typed.
void BM_ConversationFrame1920x1080(benchmark::State& state) {
    ScratchDir data;
    Game game(data.path, {1920, 1080});
    eng::World& world = game.host.world();
    seishun::makeSceneCamera(world);
    auto& canvas = seishun::makeCanvas(world, "Canvas");
    auto& back = world.create("Background", &canvas);
    back.size = {800, 450};
    back.add<eng::Image>("BackGround/Classroom");
    for (float x : {-250.0f, 250.0f}) {
        auto& figure = world.create("Figure", &canvas);
        figure.size = {260, 380};
        figure.localPosition = {x, -10, 0};
        figure.localScale = {x > 0 ? -1.0f : 1.0f, 1, 1};
        figure.add<eng::Image>(x < 0 ? "NewConv/Kiryu" : "NewConv/Player");
    }
    auto& window = world.create("MessageWindow", &canvas);
    window.size = {780, 130};
    window.localPosition = {0, -150, 0};
    window.add<eng::Image>("UI/MessageWindow");
    auto& text = world.create("Text", &window);
    text.size = {720, 100};
    const std::string line = "おはよう、太郎くん。今日もいい天気だね！一緒に学校へ行こう。数学のテストは明日だっけ？";
    auto& label = text.add<eng::Label>(line, 22);
    const bool typing = state.range(0) != 0;
    const auto characters = eng::text::characters(line);
    std::size_t shown = 0;
    for (int i = 0; i < 3; ++i) game.frame();
    const BudgetClock clock(state);
    for (auto _ : state) {
        if (typing) {
            shown = shown % characters.size() + 1;
            label.text.clear();
            for (std::size_t i = 0; i < shown; ++i) label.text += characters[i];
        }
        game.frame();
    }
}
BENCHMARK(BM_ConversationFrame1920x1080)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
