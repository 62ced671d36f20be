// The main menu: its four buttons, the mute toggle and the challenge-mode switch.
#include "platform/JsonRecord.h"
#include "platform/widgets/Toggle.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameWorld;

// One button of the menu by its object name, and the scene a click on it must open.
struct MenuCase {
    const char* button;
    const char* scene;
};

class MenuButton : public testing::TestWithParam<MenuCase> {};

TEST_P(MenuButton, LoadsItsScene) {
    GameWorld g{GameWorld::Start::Later};
    g.bootInto("GameOrDic");
    g.click(GetParam().button);
    // The scene change takes effect in a frame after the click, so one is run before the scene is
    // compared.
    g.tw.step();
    EXPECT_EQ(g.scene(), GetParam().scene);
}

// The numbers in the object names do not follow a pattern: Button without a number begins the game
// and Button3 opens the tutorial. The object name also serves as the test name.
INSTANTIATE_TEST_SUITE_P(Buttons, MenuButton,
                         testing::Values(MenuCase{"Button", "LoadScene"}, MenuCase{"Button3", "Tutorial"},
                                         MenuCase{"Button1", "Ichiran"}, MenuCase{"Button2", "Review"}),
                         [](const testing::TestParamInfo<MenuCase>& row) { return std::string(row.param.button); });

TEST(Menu, ChallengeModeIsOnAtEveryEntryOfTheMenu) {
    GameWorld g{GameWorld::Start::Later};
    g.boot();
    // Switched off before the menu is entered, so finding it on afterwards proves that entering
    // the menu sets it.
    g.lifetime().challengemode = false;
    g.bootInto("GameOrDic");
    EXPECT_TRUE(g.lifetime().challengemode);
    EXPECT_TRUE(g.world().require("ChallengeToggle").require<eng::Toggle>().isOn);

    g.click("ChallengeToggle");
    EXPECT_FALSE(g.lifetime().challengemode);
    EXPECT_FALSE(g.world().require("ChallengeToggle").require<eng::Toggle>().isOn);
    g.click("ChallengeToggle");
    EXPECT_TRUE(g.lifetime().challengemode);
    // The third click leaves the mode off before the menu is left; otherwise the last expectation
    // would hold without the reset.
    g.click("ChallengeToggle");

    g.click("Button3");  // to the tutorial and back
    g.tw.step();
    g.world().loadScene("GameOrDic");
    g.tw.step(2);
    EXPECT_TRUE(g.lifetime().challengemode);
}

TEST(Menu, MuteTogglePressedTwiceRestoresTheSoundAndHoldsInEveryScene) {
    GameWorld g{GameWorld::Start::Later};
    g.bootInto("GameOrDic");
    g.click("MuteToggle");
    EXPECT_TRUE(g.tw.music.mute());
    // Scenes are loaded directly here, so nothing but the scene change itself could disturb the
    // mute.
    g.world().loadScene("Tutorial");
    g.tw.step();
    EXPECT_TRUE(g.tw.music.mute());
    g.world().loadScene("GameOrDic");
    g.tw.step(2);
    // The toggle shows the box's state when the menu is entered again.
    EXPECT_TRUE(g.world().require("MuteToggle").require<eng::Toggle>().isOn);
    // Unmutes only because the toggle came back switched on; from an off toggle the same click
    // would mute again.
    g.click("MuteToggle");
    EXPECT_FALSE(g.tw.music.mute());
}

TEST(Menu, MuteBoxFollowsAMuteMadeElsewhere) {
    GameWorld g{GameWorld::Start::Later};
    g.bootInto("GameOrDic");
    auto& box = g.world().require("MuteToggle").require<eng::Toggle>();
    // The M key mutes the box's output directly, without the tick-box.
    g.tw.music.setMute(true);
    g.tw.step();
    // The box has taken over the state within one frame, so the click below switches it off and
    // brings the sound back.
    EXPECT_TRUE(box.isOn);
    g.click("MuteToggle");
    EXPECT_FALSE(g.tw.music.mute());
    EXPECT_FALSE(box.isOn);
    g.tw.music.setMute(true);
    g.tw.step();
    // The other direction: an unmute made outside must clear the box too.
    g.tw.music.setMute(false);
    g.tw.step();
    EXPECT_FALSE(box.isOn);
}

TEST(Menu, ChallengeModeReachesTheRecordsFileWithTheirNextWrite) {
    GameWorld g{GameWorld::Start::Later};
    g.bootInto("GameOrDic");
    g.click("ChallengeToggle");
    // The click changes the mode in memory only, so the file still holds the earlier value. Saving
    // the student writes the records along with him and carries the new value over.
    EXPECT_EQ(eng::Json::parse(g.file(seishun::kRecordsFile))["challengemode"], true);
    g.store().SavePlayerData();
    EXPECT_EQ(eng::Json::parse(g.file(seishun::kRecordsFile))["challengemode"], false);
}

} // namespace
