#pragma once

#include <string>
#include <vector>

namespace eng {

// One looping music output. Clips are asset names ("Music/title").
class MusicOutput {
public:
    virtual ~MusicOutput() = default;
    virtual void stop() = 0;
    virtual void setClip(const std::string& clip) = 0;
    virtual void play() = 0;
    virtual void setLoop(bool loop) = 0;
    virtual void setMute(bool mute) = 0;
    [[nodiscard]] virtual bool mute() const = 0;
    // Loudness from 0 (silent) to 1 (full), kept between them; apart from mute.
    virtual void setVolume(float volume) { volume_ = volume >= 0 ? (volume <= 1 ? volume : 1) : 0; }
    [[nodiscard]] float volume() const { return volume_; }
    [[nodiscard]] virtual const std::string& clip() const = 0;
    [[nodiscard]] virtual bool playing() const = 0;

private:
    float volume_ = 1;
};

// Headless stand-in: remembers the calls so that tests can check what would be heard.
class RecordingMusic final : public MusicOutput {
public:
    void stop() override { playing_ = false; calls.push_back("stop"); }
    void setClip(const std::string& clip) override { clip_ = clip; calls.push_back("clip " + clip); }
    void play() override { playing_ = true; calls.push_back("play"); }
    void setLoop(bool loop) override { loop_ = loop; }
    void setMute(bool mute) override { mute_ = mute; }
    [[nodiscard]] bool mute() const override { return mute_; }
    [[nodiscard]] const std::string& clip() const override { return clip_; }
    [[nodiscard]] bool playing() const override { return playing_; }
    [[nodiscard]] bool looping() const { return loop_; }

    std::vector<std::string> calls;

private:
    std::string clip_;
    bool playing_ = false;
    bool loop_ = false;
    bool mute_ = false;
};

} // namespace eng
