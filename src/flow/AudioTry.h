#pragma once

#include "platform/Component.h"
#include "state/Stores.h"

#include <string>

namespace eng {
class MusicOutput;
}

namespace seishun {

// The music player on the status box. A new clip always replaces the playing one from its
// beginning, looping.
class AudioTry final : public eng::Component, public TitleMusic {
public:
    std::string dailysound = "Music/daily";
    std::string battlesound = "Music/battle";
    std::string mainsound = "Music/title";

    void awake() override;

    void MainSoundPlay() override { play(mainsound); }
    void BattleSoundPlay() { play(battlesound); }
    void DailySoundPlay() { play(dailysound); }

    // The audio output of the box, whose mute state holds in every scene.
    [[nodiscard]] eng::MusicOutput& output() const;

private:
    void play(const std::string& clip);
    eng::MusicOutput* audioSource = nullptr;
};

} // namespace seishun
