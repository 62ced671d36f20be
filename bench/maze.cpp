// The exam maze on its largest layout (32 x 32, the second-stage exam's 15 monsters): one turn,
// reported as a share of the 60 Hz frame budget: "budget_%" is the percent of 1/60 s that one
// turn takes. Its frames, drawn and not, are in the scene table (SceneFrames.cpp).
#include "BenchGame.h"
#include "BenchSupport.h"
#include "maze/MazeSceneNames.h"
#include "maze/SuperMap.h"
#include "state/DataSaver_Loader.h"

#include <benchmark/benchmark.h>

namespace {

// One whole turn: the player's step, 15 monsters choosing and making theirs, contact checks and
// the tokens re-placed. The maze is put back after each turn, so every turn starts alike and
// none ends in a contact or the time-over.
void BM_MazeTurn32x32With15Monsters(benchmark::State& state) {
    bench::ScratchDir data;
    bench::BenchGame game(data.path);
    bench::enterBenchScene(game, bench::BenchScene::Maze);
    seishun::SuperMap& map = game.world().require(seishun::kMapsprite).require<seishun::SuperMap>();
    seishun::Mystatus& record = game.record();
    const std::vector<int> monsters = map.EnemyPosission;
    const int player = map.PlayerPosission;
    bool left = false;
    const bench::BudgetClock clock(state);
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

} // namespace
