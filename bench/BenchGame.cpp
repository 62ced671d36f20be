/*
 * Boots the game without a window and steps it by hand, so that a benchmark decides when each
 * frame runs and what draws it. BenchGame owns the host, and its frame calls all end in one world
 * step of fixed length. SoftwareScreen borrows that game's world and registers itself as its
 * display, so the game must outlive the screen. enterBenchScene writes the student's record first,
 * then loads a scene and runs frames until it has settled.
 */
#include "BenchGame.h"

#include "battle/BattleSceneNames.h"
#include "battle/MainBattle.h"
#include "battle/Message.h"
#include "flow/StatusBox.h"
#include "maze/MonsterIdHolder.h"
#include "state/Calendar.h"
#include "state/DataSaver_Loader.h"
#include "state/SceneNames.h"
#include "state/Stores.h"

namespace bench {

BenchGame::BenchGame(const std::filesystem::path& data)
    : host(app::GameOptions{data, 1, std::nullopt}, std::make_unique<eng::RecordingMusic>(), std::make_unique<eng::NoAdService>(),
           std::make_unique<eng::RecordingLinkOpener>()) {
    host.log().setEcho(false);
    world().setScreenSize({1280, 720});
    host.boot();
    frame();
    seishun::ensureStatusBox(world());
}

seishun::Mystatus& BenchGame::record() { return seishun::saveStore(world()).Status; }

// The step is 1/60 s of game time however long the frame really takes, so a run of 120 frames
// moves the game on by 2 s on a slow machine as on a fast one.
void BenchGame::frame(const eng::FrameInput& input, eng::Renderer* renderer) { world().step(input, 1.0 / 60, renderer); }

void BenchGame::frames(int count, eng::Renderer* renderer) {
    for (int i = 0; i < count; ++i) frame({}, renderer);
}

// Costs two frames, since the press and the release are given in separate steps.
void BenchGame::tap(eng::Renderer* renderer) {
    eng::FrameInput press;
    press.pointerDown = true;
    frame(press, renderer);
    eng::FrameInput release;
    release.pointerUp = true;
    frame(release, renderer);
}

// Each member is built from those before it: the surface, the SDL renderer on it, the fonts, the
// picture renderer, the painter. The header must keep that order of declaration, which also frees
// the surface last. The world is given this display only once all of them exist.
SoftwareScreen::SoftwareScreen(BenchGame& game, eng::ScreenSize size)
    : world_(game.world()),
      surface_(SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_ARGB8888), &SDL_FreeSurface),
      sdl_(SDL_CreateSoftwareRenderer(surface_.get()), &SDL_DestroyRenderer),
      fonts_(std::make_unique<eng::sdl::FontSet>(game.host.log(), eng::sdl::FontSet::choiceFor(game.world()))),
      renderer_(std::make_unique<eng::sdl::SdlRenderer>(sdl_.get(), game.world().assets(), game.host.log(), *fonts_)),
      painter_(std::make_unique<eng::sdl::FramePainter>(sdl_.get(), *renderer_, eng::sdl::FramePainter::Screen::Kept)) {
    game.world().setScreenSize(size);
    frame_.setScreenSize(size);
    world_.setDisplay(this);
}

// Runs before the members are destroyed, so the world lets go of the display while its renderer
// still exists. It clears whichever display is set, so the old screen must go before another is
// made for the same world.
SoftwareScreen::~SoftwareScreen() { world_.setDisplay(nullptr); }

std::string_view benchSceneName(BenchScene scene) {
    switch (scene) {
    case BenchScene::Title: return "title";
    case BenchScene::Week: return "week's choice";
    case BenchScene::Conversation: return "conversation, two actors";
    case BenchScene::Maze: return "maze 32x32, 15 monsters";
    case BenchScene::Battle: return "battle, every menu";
    }
    return "?";
}

namespace {

// The dragon of the first July test, with five moves and a full bag of food.
void setUpBattle(BenchGame& game) {
    seishun::Mystatus& s = game.record();
    s.Date = 1073;
    // BM_BattleTurn puts this same number back after each turn.
    s.turn = 200;
    s.KillList = {"胡蝶の夢", "ネイピアの骨", "Subjunctive-mood", "マクスウェルの悪魔", "世界史の仕返し"};
    s.ItemList = {"おにぎり", "パン", "かつ丼", "チョコ", "ガム", "ラーメン", "チャーハン", "すし", "ノンスター"};
    s.Edate = {2, 3};
    s.EPosission = {100, 101};
    s.ESprite = {{}, {}};
    s.Ebehave = {3, 1};
    s.BattleEnemyNumber = 0;
    seishun::MonsterIdHolder::set(game.world(), 2);
}

// Needs the battle scene loaded, since it looks its objects up there. BM_BattleTurn closes the
// item panel again before it measures.
void openEveryBattleMenu(BenchGame& game) {
    auto& battle = game.world().require(seishun::kBattleManager).require<seishun::MainBattle>();
    battle.ProduceFirst();
    battle.ProduceSecond();
    battle.ProduceThird();
    battle.ProduceKiller();
    battle.Item->setActive(true);
    game.world().require(seishun::kBattleMessageWindow).require<seishun::Message>().SetMessagePanel("ドラゴンの攻撃!!!");
}

} // namespace

void enterBenchScene(BenchGame& game, BenchScene scene, eng::Renderer* renderer) {
    eng::World& world = game.world();
    switch (scene) {
    case BenchScene::Title:
        // Loads no scene, so it relies on a game just booted.
        game.frames(3, renderer);
        return;
    case BenchScene::Week:
        seishun::saveStore(world).LoadInitialData();
        game.record().Date = 1052;
        world.loadScene(seishun::kNaniwoScene);
        game.frames(120, renderer);
        return;
    case BenchScene::Conversation:
        seishun::saveStore(world).LoadInitialData();
        game.record().ConvName = "Asahiyama1";
        world.loadScene(seishun::kConversationScene);
        game.frames(240, renderer);  // the actors have come in and the first line is typed
        return;
    case BenchScene::Maze:
        // Unlike the week and the conversation, the maze and the battle start from the record as
        // it stands, without loading the initial data.
        game.record().Date = seishun::calendar::SecondStageDay;
        world.loadScene(seishun::kMazeScene);
        game.frames(3, renderer);
        return;
    case BenchScene::Battle:
        setUpBattle(game);
        world.loadScene(seishun::kBattleScene);
        game.frames(3, renderer);
        openEveryBattleMenu(game);
        game.frames(3, renderer);
        return;
    }
}

} // namespace bench
