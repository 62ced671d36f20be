#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace seishun {

inline constexpr const char* kSettingsFile = "/settings.json";

// The renderer the window asks for when it opens.
inline constexpr std::string_view kRendererAuto = "auto";
inline constexpr std::string_view kRendererAccelerated = "accelerated";
inline constexpr std::string_view kRendererSoftware = "software";

// The player's settings, kept in "/settings.json" of the data folder apart from the game's
// records: they change how the game is shown and heard, never what it decides.
struct GameSettings {
    static constexpr bool kJsonRecord = true;

    // The game's own pace of typing and the bounds a player may set it to.
    static constexpr float kGameTextSpeed = 0.05f;  // seconds per character
    static constexpr float kFastestTextSpeed = 0.01f;
    static constexpr float kSlowestTextSpeed = 0.1f;
    static constexpr float kShortestAutoPause = 0.5f;
    static constexpr float kLongestAutoPause = 3.0f;

    float textSpeed = kGameTextSpeed;  // seconds per typed character
    float autoPause = 1.0f;            // seconds auto mode waits after a finished line, before its length adds
    float musicVolume = 1.0f;          // 0..1
    bool mute = false;
    bool fullscreen = false;
    std::string renderer = std::string(kRendererAuto);
    // What the window found "auto" to mean on this machine ("accelerated" or "software"), kept so
    // that later starts skip the look; empty until it has looked.
    std::string detectedRenderer;

    template <class V>
    void fields(V& v) {
        v("textSpeed", textSpeed);
        v("autoPause", autoPause);
        v("musicVolume", musicVolume);
        v("mute", mute);
        v("fullscreen", fullscreen);
        v("renderer", renderer);
        v("detectedRenderer", detectedRenderer);
    }

    // The first value outside its bounds, or nothing.
    [[nodiscard]] std::optional<std::string> fault() const;

    friend bool operator==(const GameSettings&, const GameSettings&) = default;
};

} // namespace seishun
