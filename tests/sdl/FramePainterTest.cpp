// Drawing only what changed since the last frame must give the very pixels of drawing every
// frame whole: real scenes, frame after frame, on two screens in memory.
#include "battle/BattleSceneNames.h"
#include "battle/MainBattle.h"
#include "battle/Message.h"
#include "collection/SceneView.h"
#include "maze/MazeSceneNames.h"
#include "maze/MonsterIdHolder.h"
#include "platform/DrawList.h"
#include "platform/sdl/FontSet.h"
#include "platform/sdl/FramePainter.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "state/Calendar.h"
#include "state/DataSaver_Loader.h"
#include "state/SceneNames.h"
#include "support/GameWorld.h"

#include <SDL2/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>

namespace {

using eng::sdl::FramePainter;
using testing_support::GameWorld;

constexpr eng::ScreenSize kSize{1280, 720};

// A software renderer drawing into a surface in memory, as screenshots and the software window do.
struct Screen {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface;
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> sdl;
    eng::sdl::SdlRenderer drawing;

    Screen(eng::World& world, eng::sdl::FontSet& fonts, Uint32 format)
        : surface(SDL_CreateRGBSurfaceWithFormat(0, kSize.width, kSize.height, 32, format), &SDL_FreeSurface),
          sdl(SDL_CreateSoftwareRenderer(surface.get()), &SDL_DestroyRenderer),
          drawing(sdl.get(), world.assets(), world.log(), fonts) {}
};

// The same frames drawn whole on one screen and through the painter on the other.
class TwoScreens {
public:
    explicit TwoScreens(GameWorld& game, Uint32 format = SDL_PIXELFORMAT_ARGB8888)
        : game_(game), fonts_(game.world().log(), eng::sdl::FontSet::choiceFor(game.world())), whole_(game.world(), fonts_, format),
          painted_(game.world(), fonts_, format), painter_(painted_.sdl.get(), painted_.drawing, FramePainter::Screen::Kept) {
        game.world().setScreenSize(kSize);
        frame_.setScreenSize(kSize);
    }

    // Runs frames, each drawn both ways, and says in which the screens first differ.
    void frames(int count, const std::string& what, double step = 1.0 / 60) {
        for (int i = 0; i < count; ++i) {
            game_.world().step({}, step, &frame_);
            frame_.replay(whole_.drawing);
            static_cast<void>(painter_.paint(frame_));
            SDL_RenderFlush(whole_.sdl.get());
            SDL_RenderFlush(painted_.sdl.get());
            const std::string difference = compare();
            ASSERT_TRUE(difference.empty()) << what << ", frame " << i << ": " << difference;
        }
    }
    void forget() { painter_.forget(); }
    [[nodiscard]] const FramePainter::Counts& counts() const { return painter_.counts(); }

private:
    [[nodiscard]] std::string compare() const {
        const SDL_Surface& a = *whole_.surface;
        const SDL_Surface& b = *painted_.surface;
        long differing = 0;
        std::string first;
        for (int y = 0; y < a.h; ++y) {
            const auto* rowA = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(a.pixels) + static_cast<std::ptrdiff_t>(y) * a.pitch);
            const auto* rowB = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(b.pixels) + static_cast<std::ptrdiff_t>(y) * b.pitch);
            if (std::memcmp(rowA, rowB, static_cast<std::size_t>(a.w) * 4) == 0) continue;
            for (int x = 0; x < a.w; ++x) {
                if (rowA[x] == rowB[x]) continue;
                if (differing++ == 0) first = "at " + std::to_string(x) + "," + std::to_string(y);
            }
        }
        return differing == 0 ? std::string() : std::to_string(differing) + " pixels differ, first " + first;
    }

    GameWorld& game_;
    eng::sdl::FontSet fonts_;
    Screen whole_;
    Screen painted_;
    eng::DrawList frame_;
    FramePainter painter_;
};

TEST(FramePainter, RealScenesLookTheSameDrawnInChangedPartsAsDrawnWhole) {
    GameWorld game;
    game.tw.log.setEcho(false);
    TwoScreens screens(game);

    game.boot();
    screens.frames(90, "title");
    game.tap();
    screens.frames(30, "after the title's tap");

    game.store().LoadInitialData();
    game.record().Date = 1052;
    game.load(seishun::kNaniwoScene);
    screens.frames(90, "week's choice");

    game.record().ConvName = "Asahiyama1";
    game.load(seishun::kConversationScene);
    screens.frames(150, "conversation: actors come in, the first line types");
    game.tap();
    screens.frames(60, "conversation: the next line types");

    game.record().Date = seishun::calendar::SecondStageDay;
    game.load(seishun::kMazeScene);
    screens.frames(10, "maze");
    for (const char* move : {"RightMoveButton", "DownMoveButton", "LeftMoveButton", "UpMoveButton", "RightMoveButton"}) {
        if (game.scene() != seishun::kMazeScene || !game.active(move)) break;
        game.click(move);
        screens.frames(12, std::string("maze, monsters moving after ") + move);
    }

    seishun::Mystatus& s = game.record();
    s.Date = 1073;
    s.turn = 200;
    s.KillList = {"胡蝶の夢", "ネイピアの骨", "Subjunctive-mood", "マクスウェルの悪魔", "世界史の仕返し"};
    s.ItemList = {"おにぎり", "パン", "かつ丼", "チョコ", "ガム", "ラーメン", "チャーハン", "すし", "ノンスター"};
    s.Edate = {2, 3};
    s.EPosission = {100, 101};
    s.ESprite = {{}, {}};
    s.Ebehave = {3, 1};
    s.BattleEnemyNumber = 0;
    seishun::MonsterIdHolder::set(game.world(), 2);
    game.load(seishun::kBattleScene);
    screens.frames(30, "battle");
    auto& battle = game.world().require(seishun::kBattleManager).require<seishun::MainBattle>();
    battle.ProduceFirst();
    screens.frames(10, "battle, first menu");
    battle.ProduceSecond();
    battle.ProduceThird();
    battle.ProduceKiller();
    battle.Item->setActive(true);
    screens.frames(10, "battle, every menu");
    game.world().require(seishun::kBattleMessageWindow).require<seishun::Message>().SetMessagePanel("ドラゴンの攻撃!!!");
    screens.frames(60, "battle, the message types");

    // The changed parts were what was drawn most of the time, and frames with nothing new were
    // not drawn at all: the comparison above saw the painter's own ways, not only whole frames.
    const auto& counts = screens.counts();
    EXPECT_GT(counts.parts, 40);
    EXPECT_GT(counts.unchanged, 40);
    EXPECT_LT(counts.whole, counts.parts);
}

// What the scenes above may not show: a blinking caret in a field being typed into, a word too
// long for its box that spills out of it, outlined text changing under a translucent panel, a
// picture moving, a resize, and a screen that has lost its pixels.
// The window's surface has no alpha channel; a surface in memory has one.
class FramePainterOnFormat : public testing::TestWithParam<Uint32> {};

TEST_P(FramePainterOnFormat, CaretsSpillingTextAndPanelsLookTheSameAsDrawnWhole) {
    GameWorld game;
    game.tw.log.setEcho(false);
    TwoScreens screens(game, GetParam());
    eng::World& world = game.world();
    seishun::makeSceneCamera(world);
    auto& canvas = seishun::makeCanvas(world, "Canvas");
    auto& back = world.create("Back", &canvas);
    back.size = {800, 450};
    back.add<eng::Image>().picture = "BackGround/Cafe";
    auto& fieldObject = world.create("Field", &canvas);
    fieldObject.size = {400, 60};
    fieldObject.localPosition = {0, 120, 0};
    auto& field = fieldObject.add<eng::InputField>();
    field.setText("あさひやま");
    world.focusInput(fieldObject);
    auto& spillObject = world.create("Spill", &canvas);
    spillObject.size = {120, 40};
    spillObject.localPosition = {-200, -40, 0};
    auto& spill = spillObject.add<eng::Label>("", 40, eng::Color{250, 240, 200, 255});
    spill.align = eng::TextAlign::Center;
    spill.outline = true;
    auto& panel = world.create("Panel", &canvas);
    panel.size = {300, 120};
    panel.localPosition = {-150, -60, 0};
    panel.add<eng::Image>().fill = eng::Color{20, 20, 60, 160};
    auto& moverObject = world.create("Mover", &canvas);
    moverObject.size = {80, 80};
    moverObject.add<eng::Image>().picture = "UI/InputField";

    const std::string word = "とてもとてもながいひとつのことば";
    for (int i = 0; i < 90; ++i) {
        spill.text = word.substr(0, static_cast<std::size_t>(3 * (1 + i % 16)));
        moverObject.localPosition = {static_cast<float>(-300 + 7 * i), static_cast<float>(-100 + (i % 20) * 12), 0};
        if (i == 45) field.setText("あさひやま　たろう");
        screens.frames(1, "frame " + std::to_string(i));
    }
    const auto before = screens.counts();
    screens.frames(40, "only the caret blinks");
    EXPECT_GT(screens.counts().unchanged - before.unchanged, 30);
    EXPECT_GE(screens.counts().parts - before.parts, 1);
    screens.forget();
    screens.frames(3, "forgotten");
    EXPECT_EQ(screens.counts().whole - before.whole, 1);
    EXPECT_GT(screens.counts().parts, 80);
}
INSTANTIATE_TEST_SUITE_P(Surfaces, FramePainterOnFormat, testing::Values(SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_RGB888));

} // namespace
