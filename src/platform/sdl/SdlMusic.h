#pragma once

#include "platform/MusicOutput.h"

#include <set>
#include <string>

typedef struct _Mix_Music Mix_Music;

namespace eng {
class AssetStore;
class Log;
}

namespace eng::sdl {

// The music output over SDL_mixer. Clips are asset names ("Music/title") of OGG files. Without
// an audio device it logs that once and stays silent, while keeping and reporting its state as
// if it played, so the game behaves the same; a missing clip is logged once and not heard.
class SdlMusic final : public MusicOutput {
public:
    SdlMusic() = default;
    ~SdlMusic() override;
    SdlMusic(const SdlMusic&) = delete;
    SdlMusic& operator=(const SdlMusic&) = delete;

    // Opens the audio device. The asset store and log belong to the host that is built with this
    // output, so they are given once it exists; until then the output only keeps its state.
    void attach(const AssetStore& assets, Log& log);
    [[nodiscard]] bool audible() const { return open_; }

    // MusicOutput
    void stop() override;
    void setClip(const std::string& clip) override;
    // Starts the clip from its beginning.
    void play() override;
    void setLoop(bool loop) override;
    void setMute(bool mute) override;
    void setVolume(float volume) override;
    [[nodiscard]] bool mute() const override { return mute_; }
    [[nodiscard]] const std::string& clip() const override { return clip_; }
    [[nodiscard]] bool playing() const override;

private:
    void start();
    void applyVolume() const;
    void freeMusic();

    const AssetStore* assets_ = nullptr;
    Log* log_ = nullptr;
    bool audio_ = false;  // the SDL audio subsystem was started here
    bool open_ = false;   // the mixer has a device
    Mix_Music* music_ = nullptr;
    std::string loaded_;  // the clip `music_` holds
    std::string clip_;
    std::set<std::string> reportedMissing_;
    bool playing_ = false;
    bool loop_ = false;
    bool mute_ = false;
};

} // namespace eng::sdl
