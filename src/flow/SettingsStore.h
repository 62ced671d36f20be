#pragma once

#include "flow/GameSettings.h"
#include "platform/Component.h"

namespace seishun {

// The player's settings on the status box: read from "/settings.json" when the game starts (a
// missing or broken file gives the defaults, with a log line), put into effect (music volume,
// mute, fullscreen), and written atomically whenever they change, including by the keys that
// mute the music or toggle fullscreen outside the settings screen.
class SettingsStore final : public eng::Component {
public:
    void awake() override;
    // Follows mute and fullscreen changed by their keys.
    void update() override;

    [[nodiscard]] const GameSettings& settings() const { return settings_; }
    // Takes the new settings, puts them into effect and writes them; false when the file could
    // not be written (the settings still hold for this run).
    bool change(const GameSettings& settings);

private:
    void apply() const;
    bool save();

    GameSettings settings_;
};

} // namespace seishun
