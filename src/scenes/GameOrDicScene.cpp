/*
 * Builds the main menu: a logo, four large buttons and a strip with the mute and challenge
 * toggles. Every button and toggle gets a Start2 of its own; the buttons all call its OnClick,
 * while each toggle calls the member function it was given. The mute toggle takes its first state
 * from the music output, so the status box is ensured before anything else is built.
 */
#include "scenes/SceneRegistry.h"

#include "collection/SceneView.h"
#include "flow/AudioTry.h"
#include "flow/MuteToggleSync.h"
#include "flow/Start2.h"
#include "flow/StatusBox.h"
#include "platform/MusicOutput.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Toggle.h"
#include "scenes/ScreenControls.h"
#include "scenes/SetupWidgets.h"

#include <array>

namespace seishun {

namespace {

struct MenuButton {
    const char* name;
    const char* caption;
    eng::Vec3 position;
};
constexpr eng::Vec2 kButtonSize{300, 72};
constexpr float kButtonPoints = 28;
// Two columns at x = -165 and 165. Buttons 300 wide leave 30 units between the columns, and rows
// 95 apart leave 23 between buttons 72 high.
constexpr std::array kButtons = {
    MenuButton{"Button", "はじめる", {-165, 45, 0}},
    MenuButton{"Button1", "人物図鑑", {165, 45, 0}},
    MenuButton{"Button2", "卒業生", {-165, -50, 0}},
    MenuButton{"Button3", "あそびかた", {165, -50, 0}},
};

constexpr eng::Vec2 kLogoSize{325, 100};
constexpr eng::Vec3 kLogoPosition{0, 160, 0};

constexpr eng::Vec2 kStripSize{640, 64};
constexpr eng::Vec3 kStripPosition{0, -162, 0};
constexpr eng::Color kStripFill{255, 255, 255, 170};
constexpr float kToggleHeight = 40;
constexpr float kToggleBox = 40;    // the check box at the left of a toggle
constexpr float kToggleGap = 10;    // between the box and its caption
constexpr float kTogglePoints = 22;
constexpr eng::Vec2 kMuteSize{230, kToggleHeight};
constexpr eng::Vec3 kMutePosition{-160, -162, 0};
constexpr eng::Vec2 kChallengeSize{260, kToggleHeight};
constexpr eng::Vec3 kChallengePosition{150, -162, 0};
constexpr const char* kMuteCaption = "BGMをミュート";
constexpr const char* kChallengeCaption = "チャレンジモード";

// The handler is a pointer to a Start2 member function, so one function serves both toggles. It is
// called without the toggle's new state, which the callback receives and drops; a handler that
// needs the state has to get it elsewhere.
eng::Object& makeToggle(eng::World& world, eng::Object& canvas, const char* name, const char* caption, eng::Vec2 size,
                        eng::Vec3 position, bool on, void (Start2::*handler)()) {
    eng::Object& o = world.create(name, &canvas);
    o.size = size;
    o.localPosition = position;
    auto& menu = o.add<Start2>();
    o.add<eng::Toggle>(on, [target = eng::refTo(menu), handler](eng::Object&, bool) {
        if (Start2* m = target.get()) (m->*handler)();
    });
    // The caption takes what the box and the gap leave, and moves right by half of their sum to
    // end flush with the toggle. For the mute toggle that is 230 - 50 = 180 wide, centred at 25,
    // so it spans -65 to 115.
    const float captionWidth = size.x - kToggleBox - kToggleGap;
    setup::makeLabel(world, o, "Label", caption, {captionWidth, size.y}, {(kToggleBox + kToggleGap) / 2, 0, 0},
                     {.points = kTogglePoints, .align = eng::TextAlign::Left});
    return o;
}

} // namespace

void buildGameOrDic(eng::World& world) {
    ensureStatusBox(world);
    makeSceneCamera(world);
    eng::Object& canvas = makeCanvas(world, "Canvas");
    setup::makeBackground(world, canvas, "BackGround/Menu");
    setup::makePicture(world, canvas, "TitleLogo", "UI/TitleLogo", kLogoSize, kLogoPosition);

    for (const MenuButton& entry : kButtons) {
        eng::Object& button = setup::makeButtonFace(world, canvas, entry.name, entry.caption, kButtonSize, entry.position, kButtonPoints);
        auto& menu = button.add<Start2>();
        // OnClick gets no argument, so the pressed button is told apart only by which Start2 is
        // called.
        button.add<eng::Button>([target = eng::refTo(menu)](eng::Object&) {
            if (Start2* m = target.get()) m->OnClick();
        });
    }

    // The strip shares its y with the toggles and is 64 high against their 40, which leaves 12
    // units above and below them.
    setup::makePicture(world, canvas, "ToggleStrip", "", kStripSize, kStripPosition).require<eng::Image>().fill = kStripFill;
    // Challenge mode is on at every entry of the menu; the mute state is the box's own.
    const bool muted = musicPlayer(world).output().mute();
    makeToggle(world, canvas, "MuteToggle", kMuteCaption, kMuteSize, kMutePosition, muted, &Start2::MuteToggle)
        .add<MuteToggleSync>();
    makeMenuControls(world, canvas);
    makeToggle(world, canvas, "ChallengeToggle", kChallengeCaption, kChallengeSize, kChallengePosition, true,
               &Start2::ChallengeToggle);
}

} // namespace seishun
