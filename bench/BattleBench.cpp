// The exam battle: one turn (a command, the damage on both sides, the messages) and one frame of
// the battle scene with every menu and the item panel open. Reported as a share of the 60 Hz
// frame budget: "budget_%" is the percent of 1/60 s that one iteration takes.
#include "BenchSupport.h"
#include "app/GameHost.h"
#include "battle/BattleSceneNames.h"
#include "battle/MainBattle.h"
#include "battle/Message.h"
#include "flow/StatusBox.h"
#include "maze/MonsterIdHolder.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/widgets/Slider.h"
#include "state/DataSaver_Loader.h"
#include "state/SceneNames.h"

#include <SDL2/SDL.h>
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>

namespace {

// The game in a battle against the dragon on the first July test, with five moves and a full
// bag of food.
struct BattleGame {
    explicit BattleGame(const std::filesystem::path& data)
        : host(app::GameOptions{data, 1, std::nullopt}, std::make_unique<eng::RecordingMusic>(),
               std::make_unique<eng::NoAdService>(), std::make_unique<eng::RecordingLinkOpener>()) {
        host.log().setEcho(false);
        host.boot();
        frame();
        seishun::ensureStatusBox(world());
        seishun::Mystatus& s = record();
        s.Date = 1073;
        s.turn = 200;
        s.KillList = {"胡蝶の夢", "ネイピアの骨", "Subjunctive-mood", "マクスウェルの悪魔", "世界史の仕返し"};
        s.ItemList = {"おにぎり", "パン", "かつ丼", "チョコ", "ガム", "ラーメン", "チャーハン", "すし", "ノンスター"};
        s.Edate = {2, 3};
        s.EPosission = {100, 101};
        s.ESprite = {{}, {}};
        s.Ebehave = {3, 1};
        s.BattleEnemyNumber = 0;
        seishun::MonsterIdHolder::set(world(), 2);
        world().loadScene(seishun::kBattleScene);
        for (int i = 0; i < 3; ++i) frame();
    }
    [[nodiscard]] eng::World& world() { return host.world(); }
    [[nodiscard]] seishun::Mystatus& record() { return seishun::saveStore(world()).Status; }
    [[nodiscard]] seishun::MainBattle& battle() {
        return world().require(seishun::kBattleManager).require<seishun::MainBattle>();
    }
    void frame(const eng::FrameInput& input = {}, eng::Renderer* renderer = nullptr) { world().step(input, 1.0 / 60, renderer); }
    void tap() {
        eng::FrameInput press;
        press.pointerDown = true;
        frame(press);
        eng::FrameInput release;
        release.pointerUp = true;
        frame(release);
    }

    app::GameHost host;
};

// One whole exchange, frame by frame as the player gives it (nine frames, not drawn): the subject
// attack command through its menus, its announcement tapped away, the hit on the opponent, its
// attack message tapped away and the blow on the student. The gauges and the record are put
// back after each turn, so every turn starts alike and none ends the battle. Its share of the
// budget is the whole exchange against one frame's time.
void BM_BattleTurn(benchmark::State& state) {
    bench::ScratchDir data;
    BattleGame game(data.path);
    eng::Slider& enemy = game.world().require(seishun::kEnemyGauge).require<eng::Slider>();
    eng::Slider& hp = game.world().require(seishun::kHpGauge).require<eng::Slider>();
    const bench::BudgetClock clock(state);
    for (auto _ : state) {
        seishun::MainBattle& battle = game.battle();
        game.world().queuePress(game.world().require(seishun::kFightCommand));
        game.frame();
        game.world().queuePress(game.world().require(seishun::kAttackCommand));
        game.frame();
        game.world().queuePress(game.world().require(seishun::kMathCommand));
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

// One drawn frame at 1920 x 1080 with the special-move menu, the message window and the item
// panel of nine items all shown, through the software renderer.
void BM_BattleFrameEveryMenuOpen1920x1080(benchmark::State& state) {
    bench::ScratchDir data;
    BattleGame game(data.path);
    const eng::ScreenSize size{1920, 1080};
    game.world().setScreenSize(size);
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface);
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> software(SDL_CreateSoftwareRenderer(surface.get()),
                                                                         &SDL_DestroyRenderer);
    eng::sdl::FontSet fonts(game.host.log(), eng::sdl::FontSet::choiceFor(game.world()));
    eng::sdl::SdlRenderer renderer(software.get(), game.world().assets(), game.host.log(), fonts);
    seishun::MainBattle& battle = game.battle();
    battle.ProduceFirst();
    battle.ProduceSecond();
    battle.ProduceThird();
    battle.ProduceKiller();
    battle.Item->setActive(true);
    game.world().require(seishun::kBattleMessageWindow).require<seishun::Message>().SetMessagePanel("ドラゴンの攻撃!!!");
    for (int i = 0; i < 3; ++i) game.frame({}, &renderer);
    const bench::BudgetClock clock(state);
    for (auto _ : state) game.frame({}, &renderer);
}
BENCHMARK(BM_BattleFrameEveryMenuOpen1920x1080)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
