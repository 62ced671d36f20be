#pragma once

#include "flow/GameSettings.h"
#include "platform/Component.h"
#include "state/SceneNames.h"

#include <string>

namespace eng {
class Object;
}

namespace seishun {

// The settings screen and its controls, named for tests from outside. The screen is the scene
// "Settings" when opened from the menu, and the same panel laid over the week's screen (an
// object "Settings"), so that the week's draws are not made again.
inline constexpr const char* kSettings = kSettingsScene;
inline constexpr const char* kTextSpeedSlider = "TextSpeedSlider";
inline constexpr const char* kAutoPauseSlider = "AutoPauseSlider";
inline constexpr const char* kVolumeSlider = "VolumeSlider";
inline constexpr const char* kSettingsMute = "SettingsMute";
inline constexpr const char* kSettingsFullscreen = "SettingsFullscreen";
inline constexpr const char* kRendererAutoButton = "RendererAuto";
inline constexpr const char* kRendererAcceleratedButton = "RendererAccelerated";
inline constexpr const char* kRendererSoftwareButton = "RendererSoftware";
inline constexpr const char* kSettingsDefaults = "SettingsDefaults";  // back to the game's own settings
inline constexpr const char* kSettingsNote = "SettingsNote";          // says when they could not be kept
// Each slider has a "-" and a "+" beside it ("TextSpeedSliderDown", "TextSpeedSliderUp") and its
// value in words under "TextSpeedSliderValue".
inline constexpr const char* kDownSuffix = "Down";
inline constexpr const char* kUpSuffix = "Up";
inline constexpr const char* kValueSuffix = "Value";

// The controller of the settings panel: shows the status box's settings, changes them as the
// controls are pressed or the sliders dragged, and keeps each change at once.
class SettingsPanel final : public eng::Component {
public:
    void start() override;
    // Dragging a slider; mute and fullscreen changed by their keys meanwhile.
    void update() override;
    // The one handler of the panel's buttons and toggles, by the pressed object's name.
    void Press(eng::Object& pressed);

    // A slider's position (0 at the left, 1 at the right) for the settings, and the settings
    // for a position. Text speed runs from slow at the left to fast at the right.
    [[nodiscard]] static float position(const GameSettings& settings, std::string_view slider);
    static void setPosition(GameSettings& settings, std::string_view slider, float position);
    // The value in words, as shown beside the slider.
    [[nodiscard]] static std::string valueText(const GameSettings& settings, std::string_view slider);

private:
    void show();
    void change(const GameSettings& settings);
    void drag();

    GameSettings shown_;
};

} // namespace seishun
