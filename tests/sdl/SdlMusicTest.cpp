/*
 * Checks that SdlMusic keeps its state and the game goes on whether or not sound can be played.
 * The SDL_AUDIODRIVER variable picks the device, so it has to be set before attach; the log then
 * shows what was reported and how often.
 */
#include "platform/sdl/SdlMusic.h"
#include "support/TestWorld.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace {

using eng::sdl::SdlMusic;

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        // The old value is copied, since setenv may invalidate the pointer getenv returned.
        if (const char* old = std::getenv(name)) old_ = old;
        ::setenv(name, value, 1);
    }
    ~ScopedEnv() {
        // A variable that was not set before is removed again, which differs from setting it to an
        // empty string.
        if (old_) {
            ::setenv(name_, old_->c_str(), 1);
        } else {
            ::unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    // Only the pointer is kept, so the name must outlive this object; the tests pass literals.
    const char* name_;
    std::optional<std::string> old_;
};

// SDL's dummy audio driver: a device that plays into nothing, so the tests are silent.
struct MusicFixture : testing::Test {
    void SetUp() override { log.setEcho(false); }
    ScopedEnv driver{"SDL_AUDIODRIVER", "dummy"};
    eng::Log log;
    eng::AssetStore assets{{testing_support::gameAssets()}, log};
};

TEST_F(MusicFixture, WithoutAnAudioDeviceItStaysSilentAndKeepsItsState) {
    // Replaces the fixture's "dummy" until the test ends, then puts it back. No driver has this
    // name, so opening the device fails.
    ScopedEnv noDevice("SDL_AUDIODRIVER", "no-such-audio-driver");
    SdlMusic music;
    music.attach(assets, log);
    EXPECT_FALSE(music.audible());
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("no music"), std::string::npos);

    music.setClip("Music/title");
    music.play();
    music.setLoop(true);
    EXPECT_TRUE(music.playing());
    EXPECT_EQ(music.clip(), "Music/title");
    music.setMute(true);
    EXPECT_TRUE(music.mute());
    music.stop();
    EXPECT_FALSE(music.playing());
    EXPECT_EQ(log.lines().size(), 1U) << "said once";
}

TEST_F(MusicFixture, AMissingClipIsLoggedOnceAndTheGameGoesOn) {
    SdlMusic music;
    music.attach(assets, log);
    ASSERT_TRUE(music.audible()) << log.lines().front();
    log.clear();
    music.setClip("Music/no-such-clip");
    // Each call meets the same missing clip, but only the first may log it. playing() tells what
    // was asked for, not what is heard.
    for (int i = 0; i < 3; ++i) music.play();
    EXPECT_TRUE(music.playing());
    ASSERT_EQ(log.lines().size(), 1U);
    EXPECT_NE(log.lines()[0].find("Music/no-such-clip"), std::string::npos);
}

TEST_F(MusicFixture, TheGamesClipsPlayAndLoop) {
    SdlMusic music;
    music.attach(assets, log);
    ASSERT_TRUE(music.audible()) << log.lines().front();
    for (const char* clip : {"Music/title", "Music/daily", "Music/battle"}) {
        // The skip leaves the whole test, so the clips after the first missing one are not tried.
        if (!assets.resolve(clip, ".ogg")) GTEST_SKIP() << clip << " is not there yet";
        log.clear();
        music.stop();
        music.setClip(clip);
        music.play();
        music.setLoop(true);
        EXPECT_TRUE(music.playing()) << clip;
        EXPECT_TRUE(log.lines().empty()) << clip << ": " << (log.lines().empty() ? "" : log.lines()[0]);
    }
}

} // namespace
