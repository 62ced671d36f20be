#include "scenes/SceneRegistry.h"

#include "battle/BattleSceneNames.h"
#include "battle/Hp.h"
#include "battle/MainBattle.h"
#include "battle/OpponentRecords.h"
#include "collection/SceneView.h"
#include "flow/StatusBox.h"
#include "items/Item.h"
#include "items/ItemKinds.h"
#include "items/ItemStatus.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/GridContainer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "scenes/BattleTemplates.h"
#include "scenes/SetupWidgets.h"
#include "state/GameEnums.h"

#include <array>
#include <string>

// The exam battle. Above: the student's card on the left (name, exam time, the HP and MP
// gauges), the opponent in the middle of the exam hall with its name and gauge over it. Below:
// one band that holds either the command menu or the message window. The item panel opens over
// everything and keeps the commands beneath it out of reach; the shake overlay flashes on top.
namespace seishun {

namespace {

constexpr const char* kBackground = "BackGround/ExamHall";
constexpr eng::Color kAccent{200, 80, 120, 255};
constexpr eng::Color kSheet{250, 246, 244, 255};
constexpr eng::Color kVeil{20, 16, 30, 120};

// The student's card; the gauges' own places come from the battle (left edge at x = -350).
constexpr eng::Vec3 kCardPosition{-245, 132, 0};
constexpr eng::Vec2 kCardSize{300, 168};
constexpr float kGaugeHeight = 18;

// The opponent.
constexpr eng::Vec3 kOpponentPosition{150, 30, 0};
constexpr eng::Vec2 kOpponentSize{230, 230};
constexpr eng::Vec3 kNamePlatePosition{150, 183, 0};
constexpr eng::Vec2 kNamePlateSize{300, 66};
constexpr float kEnemyGaugeWidth = 240;
// The opponent gauge counts 100 points; the records' strength reaches it clamped.
constexpr float kEnemyGaugeMaximum = 100;

// The command band along the bottom edge; the menus fill a grid of three columns on its right.
constexpr eng::Vec3 kBandPosition{0, -155, 0};
constexpr eng::Vec2 kBandSize{780, 130};
constexpr eng::Vec3 kCommandGridCorner{-90, -102, 0};
constexpr int kCommandColumns = 3;
constexpr float kCommandSpacing = 10;

// The item panel.
constexpr eng::Vec3 kItemWindowPosition{0, 12, 0};
constexpr eng::Vec2 kItemWindowSize{600, 390};
constexpr eng::Vec3 kItemGridCorner{-263, 150, 0};
constexpr int kItemColumns = 7;
constexpr float kItemSpacing = 6;

struct Explanation {
    Items item;
    const char* text;
};
constexpr std::array<Explanation, 9> kExplanations = {{
    {Items::Onigiri, "HPが40回復する。手作りの塩むすび。"},
    {Items::Pan, "HPが20回復する。購買で最後の一個だった焼きそばパン。"},
    {Items::Katsudon, "HPが80回復する。試験に「勝つ」ための験担ぎ。"},
    {Items::Choco, "HPが20、MPが5回復する。甘さが頭に染みわたる。"},
    {Items::Gum, "MPが30回復する。噛んでいると集中力が戻ってくる。"},
    {Items::Ramen, "HPが30回復する。夜食の定番、しょうゆ味。"},
    {Items::Chahan, "HPが30回復する。パラパラに炒めた自信作。"},
    {Items::Sushi, "HPが30回復する。お祝いにもらった特上にぎり。"},
    {Items::NonStar, "残りターンが100増える。徹夜のお供のエナジードリンク。"},
}};

using setup::makeLabel;
using setup::makePicture;
using setup::TextStyle;

eng::Object& sheet(eng::World& world, eng::Object& parent, const char* name, eng::Vec2 size, eng::Vec3 at) {
    eng::Object& back = world.create(name, &parent);
    back.add<eng::Image>().fill = kSheet;
    back.size = {size.x - 28, size.y - 28};  // inside the frame's rounded corners
    back.localPosition = at;
    makePicture(world, back, "Frame", "UI/Panel", size, {});
    return back;
}

eng::Slider& gauge(eng::World& world, eng::Object& parent, const char* name, const char* fill, float width, eng::Vec3 at) {
    eng::Object& bar = world.create(name, &parent);
    bar.size = {width, kGaugeHeight};
    bar.localPosition = at;
    auto& slider = bar.add<eng::Slider>();
    slider.fillPicture = fill;
    return slider;
}

// The buttons of a menu are laid out row by row from the grid's top-left corner.
eng::Object& grid(eng::World& world, eng::Object& parent, const char* name, eng::Vec3 corner, int columns, eng::Vec2 cell,
                  float spacing) {
    eng::Object& o = world.create(name, &parent);
    o.localPosition = corner;
    auto& layout = o.add<eng::GridContainer>();
    layout.columns = columns;
    layout.cellSize = cell;
    layout.spacing = {spacing, spacing};
    return o;
}

struct Scene {
    MainBattle& battle;
    Item& items;
};

void buildStudentCard(eng::World& world, eng::Object& canvas, MainBattle& battle) {
    // At the canvas origin, so that the battle's gauge positions are reference-view positions.
    eng::Object& status = world.create("Status", &canvas);
    sheet(world, status, "Card", kCardSize, kCardPosition);
    battle.selfname = eng::refTo(makeLabel(world, status, "SelfName", "", {260, 30}, {-245, 190, 0},
                                           {.points = 24})
                                     .require<eng::Label>());
    makeLabel(world, status, "TurnCaption", "残りターン", {130, 26}, {-300, 150, 0},
              {.points = 18, .color = kAccent, .align = eng::TextAlign::Left});
    battle.TurnNum = eng::refTo(makeLabel(world, status, "TurnNum", "", {100, 30}, {-180, 150, 0},
                                          {.points = 26, .align = eng::TextAlign::Right})
                                    .require<eng::Label>());
    makeLabel(world, status, "HPLabel", "HP", {40, 24}, {-374, 100, 0}, {.points = 18, .color = kAccent});
    makeLabel(world, status, "MPLabel", "MP", {40, 24}, {-374, 70, 0}, {.points = 18, .color = kAccent});
    // Width and place follow the maxima when the battle starts.
    gauge(world, status, kHpGauge, "UI/GaugeHP", 200, {-250, 100, 0}).setMaxValue(100);
    gauge(world, status, kMpGauge, "UI/GaugeMP", 200, {-250, 70, 0}).setMaxValue(100);
}

void buildOpponent(eng::World& world, eng::Object& canvas, MainBattle& battle) {
    const std::array<eng::Ref<eng::Object>*, 14> pictures = {
        &battle.DragonImage, &battle.DaizoImage, &battle.DazaiImage, &battle.IntegralImage, &battle.DyioImage,
        &battle.JubeImage,   &battle.GreenImage, &battle.RedImage,   &battle.YellowImage,   &battle.IzacImage,
        &battle.SwimImage,   &battle.DogmaImage, &battle.RiasImage,  &battle.SigmaImage};
    const auto roster = opponentRoster();
    for (std::size_t i = 0; i < roster.size(); ++i) {
        const std::string stem(roster[i].pictureStem);
        eng::Object& picture = makePicture(world, canvas, stem + "Image", "Opponents/" + stem, kOpponentSize, kOpponentPosition);
        picture.require<eng::Image>().preserveAspect = true;
        picture.setActive(false);
        *pictures[i] = picture.ref();
    }
    sheet(world, canvas, "NamePlate", kNamePlateSize, kNamePlatePosition);
    battle.nametext = eng::refTo(makeLabel(world, canvas, "EnemyName", "", {280, 30}, {150, 196, 0},
                                           {.points = 24})
                                     .require<eng::Label>());
    eng::Slider& enemy = gauge(world, canvas, kEnemyGauge, "UI/GaugeHP", kEnemyGaugeWidth, {150, 168, 0});
    enemy.setMaxValue(kEnemyGaugeMaximum);
    enemy.setValue(kEnemyGaugeMaximum);
}

void buildCommands(eng::World& world, MainBattle& battle) {
    eng::Object& layer = makeCanvas(world, "CommandCanvas", 1);
    eng::Object& band = world.create("CommandBand", &layer);
    band.add<eng::Image>().fill = kSheet;
    band.size = {kBandSize.x - 20, kBandSize.y - 18};
    band.localPosition = kBandPosition;
    makePicture(world, band, "Frame", "UI/MessageWindow", kBandSize, {});
    makeLabel(world, layer, "Prompt", "どうする？", {260, 60}, {-240, -150, 0}, {.points = 30, .color = kAccent});
    eng::Object& buttons = grid(world, layer, kCommandCanvas, kCommandGridCorner, kCommandColumns, {kCommandWidth, kCommandHeight},
                                kCommandSpacing);
    battle.canvas = buttons.ref();
    battle.FightButton = kFightTemplate;
    battle.ConversationButton = kConversationTemplate;
    battle.ItemButton = kItemTemplate;
    battle.EscapeButton = kEscapeTemplate;
    battle.AttackButton = kAttackTemplate;
    battle.WeaponButton = kWeaponTemplate;
    battle.BackButton = kBackTemplate;
    battle.DefenceButton = kDefenceTemplate;
    battle.JapaneseButton = kJapaneseTemplate;
    battle.MathButton = kMathTemplate;
    battle.EnglishButton = kEnglishTemplate;
    battle.ScienceButton = kScienceTemplate;
    battle.SocialButton = kSocialTemplate;
    battle.MessageUI = kBattleMessageTemplate;
}

eng::Object& panelButton(eng::World& world, eng::Object& parent, const char* name, const char* text, eng::Vec3 at, eng::Key key) {
    eng::Object& face = setup::makeButtonFace(world, parent, name, text, {170, 50}, at, 24);
    auto& item = face.add<Item>();
    face.add<eng::Button>([press = eng::refTo(item)](eng::Object&) {
        if (Item* i = press.get()) i->OnClick();
    }).keys = {key};
    return face;
}

void buildItemPanel(eng::World& world, const Scene& scene) {
    eng::Object& layer = makeCanvas(world, "ItemCanvas", 2);
    eng::Object& panel = world.create("ItemPanel", &layer);
    panel.size = {800, 450};
    panel.add<eng::Image>().fill = kVeil;
    panel.add<eng::Button>();  // a press beside the window lands here, not on the commands below
    sheet(world, panel, "Window", kItemWindowSize, kItemWindowPosition);
    makeLabel(world, panel, "Title", "アイテム", {200, 30}, {0, 176, 0}, {.points = 24, .color = kAccent});

    eng::Object& box = grid(world, panel, kItemBox, kItemGridCorner, kItemColumns, {kItemTileSize, kItemTileSize}, kItemSpacing);

    eng::Object& explain = makeLabel(world, panel, "Explain", "アイテムを選んでください", {540, 60}, {0, -90, 0},
                                     {.points = 19});
    eng::Object& use = panelButton(world, panel, kUseButton, "つかう", {-100, -152, 0}, eng::Key::Enter);
    eng::Object& back = panelButton(world, panel, kItemBackButton, "とじる", {100, -152, 0}, eng::Key::Escape);
    panel.setActive(false);

    Item& main = scene.items;
    main.canvas = box.ref();
    main.item = kItemButtonTemplate;
    main.Explain = eng::refTo(explain.require<eng::Label>());
    main.use = use.ref();
    main.back = back.ref();
    // The effects run on the pressed use button's own Item, which shows the exam time there.
    for (eng::Object* button : {&use, &back}) {
        Item& own = button->require<Item>();
        own.canvas = main.canvas;
        own.item = main.item;
        own.Explain = main.Explain;
        own.TurnNum = scene.battle.TurnNum;
    }
    main.TurnNum = scene.battle.TurnNum;
    scene.battle.Item = panel.ref();

    eng::Object& explanations = world.create(kItemExplanations);
    for (const auto& entry : kExplanations) {
        for (const auto& kind : itemKinds()) {
            if (kind.value != entry.item) continue;
            // The name heads its explanation, so the chosen item can be told at a glance.
            world.create(std::string(kind.explanationKey), &explanations).add<ItemStatus>("【" + kind.name + "】\n" + entry.text);
        }
    }
}

} // namespace

void buildBattleScene(eng::World& world) {
    ensureStatusBox(world);
    // The controllers' object comes first, so that a lookup by its name finds it before any
    // button that an edited save might give the same name.
    eng::Object& manager = world.create(kBattleManager);
    addOpponentRecords(manager);
    auto& battle = manager.add<MainBattle>();
    manager.add<Hp>();
    auto& items = manager.add<Item>();
    const Scene scene{battle, items};

    battle.Camera = makeSceneCamera(world).ref();
    eng::Object& canvas = makeCanvas(world, "Canvas");
    setup::makeBackground(world, canvas, kBackground);
    buildOpponent(world, canvas, battle);
    buildStudentCard(world, canvas, battle);
    buildCommands(world, battle);
    buildItemPanel(world, scene);

    eng::Object& effects = makeCanvas(world, "EffectCanvas", 3);
    eng::Object& shake = makePicture(world, effects, "Yurasu1", "UI/Shake", {800, 450}, {});
    shake.setActive(false);
    battle.Yurasu1 = shake.ref();
}

} // namespace seishun
