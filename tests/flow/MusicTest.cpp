// The music player: a new clip always replaces the playing one, even when stopping fails; and
// the test entry that jumps into a conversation.
#include "flow/AudioTry.h"
#include "flow/DebugScene.h"
#include "flow/MusicToMain.h"
#include "flow/StatusBox.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <stdexcept>

namespace {

using testing_support::GameWorld;

// A music output whose stop() throws while the other calls just store what they are given, so a
// test can see which calls still arrive after the failure. If the exception got out of the player,
// setClip and play would never be reached.
class StubbornMusic final : public eng::MusicOutput {
public:
    void stop() override { throw std::runtime_error("the device refuses to stop"); }
    void setClip(const std::string& clip) override { clip_ = clip; }
    void play() override { playing_ = true; }
    void setLoop(bool loop) override { loop_ = loop; }
    void setMute(bool mute) override { mute_ = mute; }
    [[nodiscard]] bool mute() const override { return mute_; }
    [[nodiscard]] const std::string& clip() const override { return clip_; }
    [[nodiscard]] bool playing() const override { return playing_; }
    bool loop_ = false;

private:
    std::string clip_;
    bool playing_ = false;
    bool mute_ = false;
};

TEST(Music, FailureWhileStoppingIsIgnoredAndTheNewClipStillPlays) {
    testing_support::TestWorld tw;
    StubbornMusic music;
    // The world is put together by hand because the stubborn output must be its music service. It
    // borrows that output and the services of tw, so both are declared before it and destroyed
    // after it.
    eng::World world(eng::WorldServices{tw.log, *tw.storage, *tw.assets, music, tw.ads, tw.links}, 1);
    seishun::ensureStatusBox(world);
    world.step({}, 1.0 / 60);
    EXPECT_EQ(music.clip(), "Music/title");
    seishun::musicPlayer(world).BattleSoundPlay();
    EXPECT_EQ(music.clip(), "Music/battle");
    EXPECT_TRUE(music.playing());
    EXPECT_TRUE(music.loop_);
}

TEST(Music, EachClipStartsFromTheBeginning) {
    GameWorld g{GameWorld::Start::Later};
    g.boot();
    // Booting has already started the title music; without clearing, its calls would stand in
    // front of the ones compared below.
    g.tw.music.calls.clear();
    seishun::musicPlayer(g.world()).DailySoundPlay();
    EXPECT_EQ(g.tw.music.calls, (std::vector<std::string>{"stop", "clip Music/daily", "play"}));
    g.world().create("Back").add<seishun::MusicToMain>();
    g.tw.step();
    EXPECT_EQ(g.tw.music.clip(), "Music/title");
}

TEST(DebugEntry, RunsTheConversationOfTheCurrentRecordAtOnce) {
    GameWorld g{GameWorld::Start::Later};
    g.world().registerScene("Debug", [](eng::World& w) {
        seishun::ensureStatusBox(w);
        w.create("DebugScene").add<seishun::DebugScene>();
    });
    g.boot();
    // Set before the scene is loaded, since DebugScene takes the conversation from the record:
    // "Studied" ends up as the object "Studied(Clone)".
    g.store().Status.ConvName = "Studied";
    g.world().loadScene("Debug");
    g.tw.step(3);
    EXPECT_EQ(g.scene(), "NewConversation");
    EXPECT_NE(g.world().find("Studied(Clone)"), nullptr);
}

} // namespace
