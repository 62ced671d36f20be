#include "flow/AudioTry.h"

#include "platform/World.h"

namespace seishun {

void AudioTry::awake() {
    audioSource = &world().music();
    MainSoundPlay();
}

eng::MusicOutput& AudioTry::output() const { return audioSource != nullptr ? *audioSource : world().music(); }

void AudioTry::play(const std::string& clip) {
    auto& out = output();
    // Stopping never fails the player: the new clip is set and played whatever happens here.
    try {
        out.stop();
    } catch (const std::exception&) {
    }
    out.setClip(clip);
    out.play();
    out.setLoop(true);
}

} // namespace seishun
