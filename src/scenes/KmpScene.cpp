#include "scenes/SceneRegistry.h"

#include "collection/SceneView.h"
#include "flow/StatusBox.h"
#include "maze/MazeSceneNames.h"
#include "maze/SuperMap.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/GridContainer.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Slider.h"
#include "scenes/MazeTokenTemplate.h"
#include "scenes/SetupWidgets.h"

#include <algorithm>
#include <array>
#include <cstdint>

// The exam maze. The world: the tiles on "Mapsprite" and the tokens on "PlayerCanvas", both at
// the world origin so that a token stands where its tile does, seen by a camera that follows
// the player and fills the whole screen at the interface's scale. The interface over it: the
// gauges and the turns left at the top left, the move pad at the bottom right, and the time-over
// banner and loading cover, hidden and shown by the controller.
namespace seishun {

namespace {

// Beyond the grid the world is the colour of the wall tops, so the maze seems cut from rock.
constexpr eng::Color kRock{108, 126, 196, 255};
constexpr eng::Color kInk{48, 40, 64, 255};
constexpr eng::Color kHpInk{214, 84, 110, 255};
constexpr eng::Color kMpInk{70, 110, 200, 255};
constexpr eng::Color kSheet{255, 252, 246, 225};
constexpr eng::Color kCover{242, 236, 246, 255};
constexpr eng::Color kDusk{24, 26, 52, 140};

// The gauges' own places are set by the controller, around their parent's origin; the
// parent lifts them to the top left corner: HP at y = 200, MP at 170.
constexpr eng::Vec3 kGaugesPosition{0, 100, 0};
constexpr eng::Vec2 kGaugeSize{200, 18};
// The status panel around them, as narrow as gauges of 200 allow and as wide as the view.
constexpr float kStatusLeft = -398;
constexpr float kStatusNarrowestRight = -130;
constexpr float kStatusRightmost = 398;
constexpr float kStatusMargin = 20;  // right of the longer gauge
constexpr float kStatusY = 168;
constexpr float kStatusHeight = 112;

// The move pad: four keys round its centre, within the reference view's lower right corner.
constexpr eng::Vec3 kPadCentre{300, -130, 0};
constexpr float kPadStep = 62;
constexpr eng::Vec2 kPadKeySize{60, 60};
constexpr std::uint8_t kPadOpacity = 200;

struct MoveKey {
    const char* name;  // renamed by the controller to the name it tells presses by
    const char* caption;
    eng::Vec2 offset;
    eng::Key key;
};

// A pale sheet inside its panel frame, the two laid out together.
constexpr const char* kSheetFrame = "Frame";

void fitSheet(eng::Object& sheet, eng::Vec3 position, eng::Vec2 size) {
    sheet.localPosition = position;
    sheet.size = {size.x - 16, size.y - 14};
    sheet.requireChild(kSheetFrame).size = size;
}

eng::Object& makeSheet(eng::World& world, eng::Object& parent, const char* name, eng::Vec3 position, eng::Vec2 size) {
    eng::Object& sheet = world.create(name, &parent);
    sheet.add<eng::Image>().fill = kSheet;
    setup::makePicture(world, sheet, kSheetFrame, "UI/Panel", size, {});
    fitSheet(sheet, position, size);
    return sheet;
}

eng::Slider& makeGauge(eng::World& world, eng::Object& parent, const char* name, const char* fill) {
    eng::Object& bar = world.create(name, &parent);
    bar.size = kGaugeSize;
    auto& slider = bar.add<eng::Slider>();
    slider.fillPicture = fill;
    return slider;
}

// The status panel at the top left: HP and MP gauges and the turns left below them. It reaches
// as far right as the longer gauge, which grows with its maximum: the maze sizes the gauges by
// the record when it starts, and lays the panel out then.
void buildStatus(eng::World& world, eng::Object& canvas, SuperMap& map) {
    eng::Object& panel = makeSheet(world, canvas, "StatusPanel", {(kStatusLeft + kStatusNarrowestRight) / 2, kStatusY, 0},
                                   {kStatusNarrowestRight - kStatusLeft, kStatusHeight});
    map.fitStatusPanel = [sheet = panel.ref()](float longest) {
        eng::Object* o = sheet.get();
        if (o == nullptr) return;
        // Huge maxima (an edited save) stop at the view's right edge.
        const float right = std::clamp(SuperMap::kGaugeLeftEdge + kGaugesPosition.x + longest + kStatusMargin,
                                       kStatusNarrowestRight, kStatusRightmost);
        fitSheet(*o, {(kStatusLeft + right) / 2, kStatusY, 0}, {right - kStatusLeft, kStatusHeight});
    };

    eng::Object& gauges = world.create("Gauges", &canvas);
    gauges.localPosition = kGaugesPosition;
    setup::makeLabel(world, canvas, "HPLabel", "HP", {40, 26}, {-374, 200, 0}, {.points = 20, .color = kHpInk});
    setup::makeLabel(world, canvas, "MPLabel", "MP", {40, 26}, {-374, 170, 0}, {.points = 20, .color = kMpInk});
    makeGauge(world, gauges, kYourHp, "UI/GaugeHP");
    makeGauge(world, gauges, kYourMp, "UI/GaugeMP");

    setup::makeLabel(world, canvas, "TurnCaption", "残りターン", {120, 30}, {-318, 136, 0},
                     {.points = 18, .color = kInk, .align = eng::TextAlign::Left});
    eng::Object& turns = setup::makeLabel(world, canvas, "TurnNum", "", {90, 34}, {-205, 137, 0},
                                          {.points = 28, .color = kInk, .align = eng::TextAlign::Right});
    map.TurnNum = eng::refTo(turns.require<eng::Label>());
}

void buildMovePad(eng::World& world, eng::Object& canvas, SuperMap& map) {
    const std::array<MoveKey, 4> kKeys = {{
        {"Up", "▲", {0, kPadStep}, eng::Key::Up},
        {"Left", "◀", {-kPadStep, 0}, eng::Key::Left},
        {"Right", "▶", {kPadStep, 0}, eng::Key::Right},
        {"Down", "▼", {0, -kPadStep}, eng::Key::Down},
    }};
    std::array<eng::Ref<eng::Object>*, 4> references = {&map.UpButton, &map.LeftButton, &map.RightButton, &map.DownButton};
    for (std::size_t i = 0; i < kKeys.size(); ++i) {
        const MoveKey& k = kKeys[i];
        const eng::Vec3 at{kPadCentre.x + k.offset.x, kPadCentre.y + k.offset.y, 0};
        eng::Object& face = setup::makeButtonFace(world, canvas, k.name, k.caption, kPadKeySize, at, 26, "UI/ButtonSmall");
        // Monsters behind the pad still show through it.
        face.require<eng::Image>().tint.a = kPadOpacity;
        auto& button = face.add<eng::Button>([](eng::Object& pressed) { SuperMap::OnClick(pressed); });
        button.keys = {k.key};
        *references[i] = face.ref();
    }
}

} // namespace

void buildKmp(eng::World& world) {
    ensureStatusBox(world);

    makeWorldCamera(world).require<eng::Camera>().background = kRock;

    eng::Object& grid = world.create(kMapsprite);
    auto& layout = grid.add<eng::GridContainer>();
    layout.cellSize = {kMazeCellSize, kMazeCellSize};
    auto& map = grid.add<SuperMap>();
    map.AAAAA = kMazeTokenTemplate;
    world.create(kPlayerCanvas);

    eng::Object& canvas = makeCanvas(world, kMazeCanvas);
    buildStatus(world, canvas, map);
    buildMovePad(world, canvas, map);

    // The time-over banner over a darkened maze, reaching past the reference view like the cover.
    eng::Object& timeOver = world.create(kTimeOverBanner, &canvas);
    timeOver.add<eng::Image>().fill = kDusk;
    timeOver.size = {2400, 1350};
    setup::makePicture(world, timeOver, "Banner", "UI/TimeOver", {480, 144}, {0, 20, 0});
    timeOver.setActive(false);

    // The cover hides the maze while it is built; it reaches past the reference view so that a
    // wide screen shows nothing of the maze either.
    eng::Object& cover = world.create(kLoding, &canvas);
    cover.add<eng::Image>().fill = kCover;
    cover.size = {2400, 1350};
    setup::makePicture(world, cover, "Picture", "UI/Loading", {800, 450}, {});
}

} // namespace seishun
