/*
 * Shows the stored settings in the panel's controls and turns drags and presses into changes. Both
 * take a copy of the store's current settings, edit it and pass it to change, which hands it to
 * the store and calls show. show refreshes shown_ and the widgets from the store, and update
 * compares shown_ with the store to catch changes made elsewhere. Controls are found by object
 * name under SettingsFrame, and a missing one is skipped.
 */
#include "flow/SettingsPanel.h"

#include "flow/SettingsStore.h"
#include "flow/StatusBox.h"
#include "platform/Text.h"
#include "platform/World.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/Slider.h"
#include "platform/widgets/Toggle.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace seishun {

namespace {

constexpr const char* kNotKept = "設定を保存できませんでした。この回のあいだは有効です。";
constexpr const char* kChipPicture = "UI/Chip";
constexpr const char* kChipOnPicture = "UI/ChipOn";

struct SliderRule {
    const char* name;
    float step;  // of a "-" or "+" press, in the slider's position
};
// drag, Press and show all walk this table. A slider added here also needs its branch in position,
// setPosition and valueText, which otherwise treat the name as unknown.
constexpr std::array kSliders = {SliderRule{kTextSpeedSlider, 1.0f / 9}, SliderRule{kAutoPauseSlider, 0.1f},
                                 SliderRule{kVolumeSlider, 0.1f}};

struct RendererChoice {
    const char* button;
    std::string_view renderer;
};
constexpr std::array kRenderers = {RendererChoice{kRendererAutoButton, kRendererAuto},
                                   RendererChoice{kRendererAcceleratedButton, kRendererAccelerated},
                                   RendererChoice{kRendererSoftwareButton, kRendererSoftware}};

// Turns a value into a position from 0 to 1: 2 between 1 and 5 gives 0.25. Bounds that are equal
// or reversed give 0, which avoids a division by zero.
float towards(float value, float low, float high) { return high > low ? std::clamp((value - low) / (high - low), 0.0f, 1.0f) : 0; }
// The way back: 0.25 between 1 and 5 gives 2. The position is clamped, so a drag or step beyond an
// end stops at the limit.
float between(float position, float low, float high) { return low + std::clamp(position, 0.0f, 1.0f) * (high - low); }
// Values are kept to the steps the controls show (so many to the unit), so that a file holds
// 0.9, not 0.90000004.
float rounded(float value, float stepsPerUnit) { return std::round(value * stepsPerUnit) / stepsPerUnit; }

SettingsStore& store(const eng::World& world) { return settingsStore(world); }

} // namespace

// The text speed is mirrored because its value is a time, where less is faster; the slider's far
// end therefore means the fastest text. An unknown name gives 0.
float SettingsPanel::position(const GameSettings& s, std::string_view slider) {
    if (slider == kTextSpeedSlider) return 1 - towards(s.textSpeed, GameSettings::kFastestTextSpeed, GameSettings::kSlowestTextSpeed);
    if (slider == kAutoPauseSlider) return towards(s.autoPause, GameSettings::kShortestAutoPause, GameSettings::kLongestAutoPause);
    if (slider == kVolumeSlider) return s.musicVolume;
    return 0;
}

// Reverses position and snaps the result to hundredths for the text speed, quarters for the pause
// and tenths for the volume: a volume position of 0.57 is kept as 0.6. An unknown name changes
// nothing.
void SettingsPanel::setPosition(GameSettings& s, std::string_view slider, float p) {
    if (slider == kTextSpeedSlider) {
        s.textSpeed = rounded(between(1 - p, GameSettings::kFastestTextSpeed, GameSettings::kSlowestTextSpeed), 100);
    } else if (slider == kAutoPauseSlider) {
        s.autoPause = rounded(between(p, GameSettings::kShortestAutoPause, GameSettings::kLongestAutoPause), 4);
    } else if (slider == kVolumeSlider) {
        s.musicVolume = rounded(between(p, 0, 1), 10);
    }
}

std::string SettingsPanel::valueText(const GameSettings& s, std::string_view slider) {
    if (slider == kTextSpeedSlider) {
        // Compared as whole hundredths, so that a tiny float difference does not make the game's
        // own speed read as faster or slower.
        const int hundredths = static_cast<int>(std::lround(s.textSpeed * 100));
        const int game = static_cast<int>(std::lround(GameSettings::kGameTextSpeed * 100));
        if (hundredths == game) return "ふつう";
        return hundredths < game ? "はやい" : "ゆっくり";
    }
    if (slider == kAutoPauseSlider) return eng::text::formatFixed1(s.autoPause) + "秒";
    if (slider == kVolumeSlider) return std::to_string(static_cast<int>(std::lround(s.musicVolume * 100))) + "%";
    return "";
}

void SettingsPanel::start() { show(); }

void SettingsPanel::update() {
    drag();
    // Mute and fullscreen may change by their keys while the panel is open.
    const GameSettings& kept = store(world()).settings();
    // Edits made in this panel already redraw through change, so only these two need watching.
    if (kept.mute != shown_.mute || kept.fullscreen != shown_.fullscreen) show();
}

void SettingsPanel::drag() {
    const auto& pointer = world().pointer();
    const eng::Object* target = world().pointerTarget();
    if (!pointer.held || target == nullptr) return;
    for (const SliderRule& rule : kSliders) {
        if (target->name() != rule.name) continue;
        // The position is taken as the slider's centre. At x 200 with size 100 and scale 2 the
        // width is 200 and the left edge 100, so a pointer at 150 gives p = 0.25.
        const float left = target->position().x - target->size.x * target->lossyScale().x / 2;
        const float p = (pointer.position.x - left) / (target->size.x * target->lossyScale().x);
        GameSettings next = store(world()).settings();
        setPosition(next, rule.name, p);
        // This runs on every frame the pointer is held. Small moves often round to the value
        // already kept, and those must not reach the store again.
        if (!(next == store(world()).settings())) change(next);
    }
}

void SettingsPanel::Press(eng::Object& pressed) {
    const std::string& name = pressed.name();
    GameSettings next = store(world()).settings();
    for (const SliderRule& rule : kSliders) {
        const std::string slider = rule.name;
        // Steps start from the stored value's position: a volume of 0.3 goes down to 0.2, and at 0
        // it stays there because setPosition clamps.
        if (name == slider + kDownSuffix) setPosition(next, rule.name, position(next, rule.name) - rule.step);
        if (name == slider + kUpSuffix) setPosition(next, rule.name, position(next, rule.name) + rule.step);
    }
    if (name == kSettingsMute) next.mute = !next.mute;
    if (name == kSettingsFullscreen) next.fullscreen = !next.fullscreen;
    for (const RendererChoice& choice : kRenderers) {
        if (name != choice.button) continue;
        next.renderer = std::string(choice.renderer);
        // Choosing auto asks the next start to look at the machine again (a new graphics card
        // or driver), rather than keep what an earlier start found.
        if (choice.renderer == kRendererAuto) next.detectedRenderer.clear();
    }
    // Replaces the whole copy, so the detected renderer goes back to its default along with the
    // visible settings.
    if (name == kSettingsDefaults) next = GameSettings{};
    change(next);
}

// show reads the store again instead of using the argument, so the controls present what is really
// in force. The note is written on each change, which also clears an earlier failure message once
// the settings are kept.
void SettingsPanel::change(const GameSettings& settings) {
    const bool kept = store(world()).change(settings);
    show();
    if (eng::Object* note = object().path(std::string("SettingsFrame/") + kSettingsNote)) {
        note->require<eng::Label>().text = kept ? "" : kNotKept;
    }
}

void SettingsPanel::show() {
    // Refreshed first, since the positions and texts below are taken from it and update compares
    // against it.
    shown_ = store(world()).settings();
    for (const SliderRule& rule : kSliders) {
        const std::string slider = rule.name;
        if (eng::Object* o = object().path("SettingsFrame/" + slider)) o->require<eng::Slider>().setValue(position(shown_, rule.name));
        if (eng::Object* o = object().path("SettingsFrame/" + slider + kValueSuffix)) {
            o->require<eng::Label>().text = valueText(shown_, rule.name);
        }
    }
    if (eng::Object* o = object().path(std::string("SettingsFrame/") + kSettingsMute)) o->require<eng::Toggle>().isOn = shown_.mute;
    if (eng::Object* o = object().path(std::string("SettingsFrame/") + kSettingsFullscreen)) {
        o->require<eng::Toggle>().isOn = shown_.fullscreen;
    }
    for (const RendererChoice& choice : kRenderers) {
        if (eng::Object* o = object().path(std::string("SettingsFrame/") + choice.button)) {
            o->require<eng::Image>().picture = shown_.renderer == choice.renderer ? kChipOnPicture : kChipPicture;
        }
    }
}

} // namespace seishun
