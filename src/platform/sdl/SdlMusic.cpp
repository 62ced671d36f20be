#include "platform/sdl/SdlMusic.h"

#ifdef __EMSCRIPTEN__
#include "platform/web/PageBridge.h"
#endif

#include "platform/AssetStore.h"
#include "platform/Log.h"

#include <SDL2/SDL.h>
#include <SDL2/SDL_mixer.h>

namespace eng::sdl {

namespace {
// A comfortable level under sound effects and the player's own volume.
constexpr int kVolume = MIX_MAX_VOLUME * 3 / 4;
} // namespace

SdlMusic::~SdlMusic() {
    if (open_) {
        Mix_HaltMusic();
        freeMusic();
        Mix_CloseAudio();
        Mix_Quit();
    }
    if (audio_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void SdlMusic::attach(const AssetStore& assets, Log& log) {
    assets_ = &assets;
    log_ = &log;
    if (audio_) return;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        log.warning(std::string("no music: the audio system does not start: ") + SDL_GetError());
        return;
    }
    audio_ = true;
    if ((Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) == 0) {
        log.warning(std::string("no music: SDL_mixer cannot play OGG: ") + Mix_GetError());
        return;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 2048) != 0) {
        log.warning(std::string("no music: no audio device: ") + Mix_GetError());
        Mix_Quit();
        return;
    }
    open_ = true;
    applyVolume();
    if (playing_) start();
}

void SdlMusic::freeMusic() {
    if (music_ != nullptr) Mix_FreeMusic(music_);
    music_ = nullptr;
    loaded_.clear();
}

void SdlMusic::stop() {
    playing_ = false;
    if (open_) Mix_HaltMusic();
}

void SdlMusic::setClip(const std::string& clip) {
    if (clip == clip_) return;
    // A new clip replaces the old one; it is heard once played.
    clip_ = clip;
    if (playing_) stop();
}

void SdlMusic::play() {
    playing_ = true;
    start();
}

void SdlMusic::setLoop(bool loop) {
    if (loop == loop_) return;
    loop_ = loop;
    // SDL_mixer fixes the loop count when a clip starts. Players set looping right after
    // playing, so starting again costs nothing audible.
    if (playing_ && open_ && Mix_PlayingMusic() != 0) start();
}

void SdlMusic::setMute(bool mute) {
    mute_ = mute;
    applyVolume();
}

void SdlMusic::setVolume(float volume) {
    MusicOutput::setVolume(volume);
    applyVolume();
}

bool SdlMusic::playing() const {
    if (!playing_) return false;
    // A clip that was not looping ends by itself.
    if (open_ && music_ != nullptr && !loop_) return Mix_PlayingMusic() != 0;
    return true;
}

void SdlMusic::applyVolume() const {
    if (open_) Mix_VolumeMusic(mute_ ? 0 : static_cast<int>(static_cast<float>(kVolume) * volume() + 0.5f));
}

void SdlMusic::start() {
    if (!open_ || clip_.empty()) return;
    if (loaded_ != clip_) {
        Mix_HaltMusic();
        freeMusic();
        const auto file = assets_->resolve(clip_, ".ogg");
        if (file) music_ = Mix_LoadMUS(file->c_str());
        if (music_ == nullptr) {
#ifdef __EMSCRIPTEN__
            // In a browser the clip may still be on its way behind the title: tried again
            // once the page has brought more (no sound plays before the first touch anyway).
            if (!file && web::dataStillArriving()) {
                web::whenDataArrives([this] {
                    if (playing_) start();
                });
                return;
            }
#endif
            if (reportedMissing_.insert(clip_).second) {
                log_->error("music '" + clip_ + "' " + (file ? "cannot be read: " + std::string(Mix_GetError()) : "is missing") +
                            "; it is not heard");
            }
            return;
        }
        loaded_ = clip_;
    }
    if (Mix_PlayMusic(music_, loop_ ? -1 : 1) != 0) log_->error("music '" + clip_ + "' does not play: " + Mix_GetError());
    applyVolume();
}

} // namespace eng::sdl
