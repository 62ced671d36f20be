// The exam battle: one whole turn (a command, the damage on both sides, the messages), reported
// as a share of the 60 Hz frame budget: "budget_%" is the percent of 1/60 s that one turn takes.
// Its drawn frame with every menu open is in the scene table (SceneFrames.cpp).
#include "BenchGame.h"
#include "BenchSupport.h"
#include "battle/BattleSceneNames.h"
#include "battle/MainBattle.h"
#include "platform/widgets/Slider.h"
#include "state/DataSaver_Loader.h"

#include <benchmark/benchmark.h>

namespace {

// One whole exchange, frame by frame as the player gives it (nine frames, not drawn): the subject
// attack command through its menus, its announcement tapped away, the hit on the opponent, its
// attack message tapped away and the blow on the student. The gauges and the record are put
// back after each turn, so every turn starts alike and none ends the battle. Its share of the
// budget is the whole exchange against one frame's time.
void BM_BattleTurn(benchmark::State& state) {
    bench::ScratchDir data;
    bench::BenchGame game(data.path);
    bench::enterBenchScene(game, bench::BenchScene::Battle);
    eng::World& world = game.world();
    // The turn runs from the first menu, with no other menu open.
    auto& battle = world.require(seishun::kBattleManager).require<seishun::MainBattle>();
    battle.Item->setActive(false);
    eng::Slider& enemy = world.require(seishun::kEnemyGauge).require<eng::Slider>();
    eng::Slider& hp = world.require(seishun::kHpGauge).require<eng::Slider>();
    const bench::BudgetClock clock(state);
    for (auto _ : state) {
        world.queuePress(world.require(seishun::kFightCommand));
        game.frame();
        world.queuePress(world.require(seishun::kAttackCommand));
        game.frame();
        world.queuePress(world.require(seishun::kMathCommand));
        game.frame();
        game.tap();
        game.frame();
        game.frame();
        game.tap();
        game.frame();
        benchmark::DoNotOptimize(battle.Damage);
        state.PauseTiming();
        if (battle.flag != seishun::MainBattle::kWaiting || enemy.value() == enemy.maxValue()) {
            state.SkipWithError("the turn did not run through to the first menu");
            break;
        }
        enemy.setValue(enemy.maxValue());
        hp.setValue(hp.maxValue());
        game.record().HP = hp.maxValue();
        game.record().turn = 200;
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BattleTurn)->Unit(benchmark::kMicrosecond)->UseRealTime();

} // namespace
