// The exam maze on its largest layout (32 x 32, the second-stage exam's 15 monsters): one turn,
// and one frame of the scene. Reported as a share of the 60 Hz frame budget: "budget_%" is the
// percent of 1/60 s that one iteration takes.
#include "BenchSupport.h"
#include "app/GameHost.h"
#include "flow/StatusBox.h"
#include "maze/MazeSceneNames.h"
#include "maze/SuperMap.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlRenderer.h"
#include "state/Calendar.h"
#include "state/DataSaver_Loader.h"
#include "state/SceneNames.h"
#include "state/Stores.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

using bench::BudgetClock;
using bench::ScratchDir;

// The game in the second-stage exam's maze, set up and with its tokens placed.
struct MazeGame {
    explicit MazeGame(const std::filesystem::path& data)
        : host(app::GameOptions{data, 1, std::nullopt}, std::make_unique<eng::RecordingMusic>(),
               std::make_unique<eng::NoAdService>(), std::make_unique<eng::RecordingLinkOpener>()) {
        host.log().setEcho(false);
        host.boot();
        host.world().step(eng::FrameInput{}, 1.0 / 60);
        seishun::ensureStatusBox(host.world());
        seishun::saveStore(host.world()).Status.Date = seishun::calendar::SecondStageDay;
        host.world().loadScene(seishun::kMazeScene);
        for (int i = 0; i < 3; ++i) host.world().step(eng::FrameInput{}, 1.0 / 60);
    }
    [[nodiscard]] seishun::SuperMap& map() { return host.world().require(seishun::kMapsprite).require<seishun::SuperMap>(); }

    app::GameHost host;
};


// One whole turn: the player's step, 15 monsters choosing and making theirs, contact checks and
// the tokens re-placed. The maze is put back after each turn, so every turn starts alike and
// none ends in a contact or the time-over.
void BM_MazeTurn32x32With15Monsters(benchmark::State& state) {
    ScratchDir data;
    MazeGame game(data.path);
    seishun::SuperMap& map = game.map();
    seishun::Mystatus& record = seishun::saveStore(game.host.world()).Status;
    const std::vector<int> monsters = map.EnemyPosission;
    const int player = map.PlayerPosission;
    bool left = false;
    const BudgetClock clock(state);
    for (auto _ : state) {
        map.movedirection = left ? seishun::SuperMap::PushedButton::LEFT : seishun::SuperMap::PushedButton::RIGHT;
        left = !left;
        map.Turn();
        // Putting the maze back (a copy of 15 numbers) is timed with the turn.
        map.EnemyPosission = monsters;
        map.PlayerPosission = player;
        record.turn = 400;
    }
}
BENCHMARK(BM_MazeTurn32x32With15Monsters)->Unit(benchmark::kMicrosecond);

// One frame of the maze scene without drawing: updates, the grid's layout of its 1,024 tiles,
// routines.
void BM_MazeFrame32x32(benchmark::State& state) {
    ScratchDir data;
    MazeGame game(data.path);
    const BudgetClock clock(state);
    for (auto _ : state) game.host.world().step(eng::FrameInput{}, 1.0 / 60);
}
BENCHMARK(BM_MazeFrame32x32)->Unit(benchmark::kMicrosecond)->UseRealTime();

// The same frame drawn at 1920 x 1080 with the software renderer (the slowest path the window
// can fall back to), after it has been shown once.
void BM_MazeFrame32x32Drawn1920x1080(benchmark::State& state) {
    ScratchDir data;
    MazeGame game(data.path);
    eng::World& world = game.host.world();
    const eng::ScreenSize size{1920, 1080};
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer);
    eng::sdl::FontSet fonts(game.host.log(), eng::sdl::FontSet::choiceFor(world));
    eng::sdl::SdlRenderer renderer(sdl.get(), world.assets(), game.host.log(), fonts);
    world.setScreenSize(size);
    for (int i = 0; i < 3; ++i) world.step(eng::FrameInput{}, 1.0 / 60, &renderer);
    const BudgetClock clock(state);
    for (auto _ : state) world.step(eng::FrameInput{}, 1.0 / 60, &renderer);
}
BENCHMARK(BM_MazeFrame32x32Drawn1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
