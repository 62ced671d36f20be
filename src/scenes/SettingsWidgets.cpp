/*
 * Fills an overlay with the settings: three slider rows, two toggles, the renderer chips, a note
 * line and the button for the defaults. The widgets hold no logic of their own; chips and toggles
 * pass the pressed object to SettingsPanel::Press. What closing does is left to the caller through
 * onClose. Object names come from shared constants and suffixes, so they have to stay in step with
 * the code that looks them up.
 */
#include "scenes/SettingsWidgets.h"

#include "flow/SettingsPanel.h"
#include "platform/World.h"
#include "platform/widgets/Button.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"
#include "scenes/OverlayWidgets.h"
#include "scenes/SetupWidgets.h"

#include <string>

namespace seishun {

namespace {

constexpr const char* kTitle = "設定";
constexpr const char* kDefaultsCaption = "標準に戻す";
constexpr float kLabelX = -250;
constexpr eng::Vec2 kLabelSize{170, 32};
constexpr float kLabelPoints = 19;
constexpr float kSmallPoints = 15;
// Centres and widths give each slider row these spans: the minus chip -130 to -90, the bar -80 to
// 160, the plus chip 170 to 210 and the value 227 to 317.
constexpr float kSliderX = 40;
constexpr eng::Vec2 kSliderSize{240, 28};
constexpr eng::Vec2 kStepSize{40, 32};
constexpr float kDownX = -110;
constexpr float kUpX = 190;
constexpr float kValueX = 272;
constexpr eng::Vec2 kValueSize{90, 32};
constexpr eng::Vec2 kToggleSize{40, 40};
constexpr eng::Vec2 kChipSize{104, 32};

struct SliderRow {
    const char* slider;
    const char* caption;
    float y;
};
constexpr SliderRow kSliderRows[] = {
    {kTextSpeedSlider, "文字の速さ", 108},
    {kAutoPauseSlider, "オートの待ち時間", 62},
    {kVolumeSlider, "音楽の音量", 16},
};
constexpr float kTogglesY = -32;
constexpr float kRendererY = -80;
constexpr float kNoteY = -118;

struct Chip {
    const char* name;
    const char* caption;
    float x;
};
constexpr Chip kRendererChips[] = {
    {kRendererAutoButton, "自動", -110},
    {kRendererAcceleratedButton, "GPU", 0},
    {kRendererSoftwareButton, "ソフトウェア", 110},
};

void label(eng::World& world, eng::Object& frame, const std::string& name, const char* text, float x, float y) {
    setup::makeLabel(world, frame, name, text, kLabelSize, {x, y, 0}, {.points = kLabelPoints, .align = eng::TextAlign::Left});
}

} // namespace

eng::Object& makeSettingsPanel(eng::World& world, int sortOrder, Overlay::Close onClose) {
    eng::Object& frame =
        makeOverlay(world, kSettings, sortOrder, kTitle, std::move(onClose), {.closeCaption = "もどる", .closeX = 110});
    // The frame's parent is the canvas that carries the Overlay; the settings controller joins it
    // there, and this root is what the function returns.
    eng::Object& root = *frame.parent();
    auto& panel = root.add<SettingsPanel>();
    // Copied into every chip and toggle, so it outlives this function; the checked reference makes
    // a press without a controller do nothing.
    auto press = [controller = eng::refTo(panel)](eng::Object& pressed) {
        if (SettingsPanel* p = controller.get()) p->Press(pressed);
    };
    // Captures locals by reference, so it must not be kept beyond this function. The button stores
    // its own copy of press.
    auto chip = [&](const std::string& name, const char* caption, eng::Vec3 at, eng::Vec2 size) {
        eng::Object& face = setup::makeButtonFace(world, frame, name, caption, size, at, kSmallPoints, "UI/Chip");
        face.add<eng::Button>(press);
        return &face;
    };

    for (const SliderRow& row : kSliderRows) {
        // The slider's name is the stem for the row's caption, both step chips and the value
        // label, so renaming it renames those four as well.
        const std::string slider = row.slider;
        label(world, frame, slider + "Caption", row.caption, kLabelX, row.y);
        chip(slider + kDownSuffix, "－", {kDownX, row.y, 0}, kStepSize);
        eng::Object& bar = world.create(slider, &frame);
        bar.size = kSliderSize;
        bar.localPosition = {kSliderX, row.y, 0};
        auto& gauge = bar.add<eng::Slider>();
        gauge.fillPicture = "UI/GaugeMP";
        bar.add<eng::Button>();  // a press on the bar is the start of a drag
        chip(slider + kUpSuffix, "＋", {kUpX, row.y, 0}, kStepSize);
        setup::makeLabel(world, frame, slider + kValueSuffix, "", kValueSize, {kValueX, row.y, 0}, {.points = kSmallPoints});
    }

    label(world, frame, "ScreenAndSoundCaption", "音と画面", kLabelX, kTogglesY);
    // Each box with its caption at its right, as the menu's toggles.
    auto toggle = [&](const char* name, const char* caption, float x) {
        eng::Object& o = world.create(name, &frame);
        o.size = kToggleSize;
        o.localPosition = {x, kTogglesY, 0};
        // The toggle's new state is dropped here: Press receives only the object, just as it does
        // from a chip.
        o.add<eng::Toggle>(false, [press](eng::Object& pressed, bool) { press(pressed); });
        // The 30 is half the box (20) plus a gap of 10. For the box at -110 the caption is centred
        // at -110 + 30 + 85 = 5 and spans -80 to 90, ending exactly where the box at 110 begins.
        setup::makeLabel(world, frame, std::string(name) + "Caption", caption, kLabelSize, {x + 30 + kLabelSize.x / 2, kTogglesY, 0},
                         {.points = kLabelPoints, .align = eng::TextAlign::Left});
    };
    toggle(kSettingsMute, "音楽を消す", kDownX);
    toggle(kSettingsFullscreen, "全画面", 110);

    label(world, frame, "RendererCaption", "描画", kLabelX, kRendererY);
    for (const Chip& c : kRendererChips) chip(c.name, c.caption, {c.x, kRendererY, 0}, kChipSize);
    setup::makeLabel(world, frame, "RendererNote", "次の起動から", kValueSize, {kValueX - 8, kRendererY, 0}, {.points = 13});

    setup::makeLabel(world, frame, kSettingsNote, "", {560, 28}, {0, kNoteY, 0}, {.points = kSmallPoints});
    // Level with the close control, which the default frame puts at -205 + 38 = -167, and mirrored
    // to its closeX of 110.
    chip(kSettingsDefaults, kDefaultsCaption, {-110, -167, 0}, {150, 40});
    return root;
}

} // namespace seishun
