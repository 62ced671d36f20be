// The title: the status box made once, the first launch leading to the tutorial, later ones to
// the menu after a second of loading text, and the punishment for leaving without saving.
#include "flow/AudioTry.h"
#include "flow/StatusBox.h"
#include "platform/JsonRecord.h"
#include "platform/widgets/Label.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameWorld;
using seishun::SaveFlag;

TEST(Title, FirstLaunchTapLeadsToTheTutorial) {
    GameWorld g{GameWorld::Start::Later};
    g.boot();
    // The records store has made its file by now; the title looked before it did.
    EXPECT_TRUE(g.tw.storage->exists(seishun::kRecordsFile));
    g.tap();
    EXPECT_EQ(g.scene(), "Tutorial");
}

TEST(Title, LaterLaunchTapShowsTheLoadingTextForOneSecondThenTheMenu) {
    GameWorld g{GameWorld::Start::Later};
    // Must come before boot, because the title looks for the records file as it starts; without it
    // this would be a first launch and the tap would lead to the tutorial.
    g.earlierRecords();
    g.boot();
    EXPECT_FALSE(g.active("LoadText"));
    g.tap();
    EXPECT_TRUE(g.active("LoadText"));
    // The two runs lie on either side of the one-second mark: after 0.95 s the title still stands,
    // after 1.05 s the menu has taken over.
    g.run(0.95);
    EXPECT_EQ(g.scene(), "TitleDummy");
    g.run(0.1);
    EXPECT_EQ(g.scene(), "GameOrDic");
}

TEST(Title, ThePromptGivesWayToTheLoadingText) {
    GameWorld g{GameWorld::Start::Later};
    g.earlierRecords();
    g.boot();
    const auto& prompt = g.world().require("TapToStart").require<eng::Label>();
    // The prompt need not be visible on every single frame, so it gets up to 80 frames to show
    // itself.
    EXPECT_TRUE(g.tw.labelShowsWithin(prompt, 80));
    g.tap();
    ASSERT_TRUE(g.active("LoadText"));
    // At sixty frames a second, 50 frames are about 0.83 s, still inside the wait. The alpha is
    // checked on each of them, so the prompt may not come back even for one frame behind the
    // loading text.
    for (int frame = 0; frame < 50; ++frame) {  // until just before the menu
        g.tw.step();
        ASSERT_EQ(prompt.color.a, 0) << "frame " << frame;
    }
}

TEST(Title, SecondTapDuringTheWaitDoesNotDelayTheMenu) {
    GameWorld g{GameWorld::Start::Later};
    g.earlierRecords();
    g.boot();
    g.tap();
    g.run(0.5);
    // Comes halfway through the wait. If it started the second anew, the menu would only be due
    // 1.5 s after the first tap, and the check below would still find the title.
    g.tap();
    g.run(0.5);
    EXPECT_EQ(g.scene(), "GameOrDic");
}

struct SaveFlagCase {
    SaveFlag before;
    SaveFlag after;
};

class TitleTap : public testing::TestWithParam<SaveFlagCase> {};

// Of the three flags only PassiveSave changes on the tap; ActiveSave and Punishment stay what they
// were. The flag is put into the records file before boot, so it takes the same way in as one left
// by an earlier run.
TEST_P(TitleTap, TurnsARemainingAutomaticSaveIntoAPunishment) {
    GameWorld g{GameWorld::Start::Later};
    seishun::MostBiggestData earlier;
    earlier.CorrectSaveFlag = GetParam().before;
    g.earlierRecords(earlier);
    g.boot();
    g.tap();
    EXPECT_EQ(g.lifetime().CorrectSaveFlag, GetParam().after);
    // In memory only: the file keeps the flag until the records are next written.
    EXPECT_EQ(eng::Json::parse(g.file(seishun::kRecordsFile))["CorrectSaveFlag"], static_cast<int>(GetParam().before));
}

std::string flagCaseName(const testing::TestParamInfo<SaveFlagCase>& row) {
    // Indexed by the value of the flag, so the names must keep the order of the SaveFlag
    // enumerators, and a new flag needs a name here or the index runs past the end. GoogleTest
    // accepts only letters, digits and underscores in these names.
    constexpr const char* kNames[] = {"ActiveSave", "PassiveSave", "Punishment"};
    return kNames[static_cast<int>(row.param.before)];
}

INSTANTIATE_TEST_SUITE_P(Flags, TitleTap,
                         testing::Values(SaveFlagCase{SaveFlag::PassiveSave, SaveFlag::Punishment},
                                         SaveFlagCase{SaveFlag::ActiveSave, SaveFlag::ActiveSave},
                                         SaveFlagCase{SaveFlag::Punishment, SaveFlag::Punishment}),
                         flagCaseName);

TEST(Title, FirstLaunchTapLeavesTheSaveFlagAlone) {
    GameWorld g{GameWorld::Start::Later};
    g.boot();
    // Set by hand after booting, as no earlier records exist. The tap takes the way to the
    // tutorial, which must not turn the flag into a punishment.
    g.lifetime().CorrectSaveFlag = SaveFlag::PassiveSave;
    g.tap();
    EXPECT_EQ(g.lifetime().CorrectSaveFlag, SaveFlag::PassiveSave);
}

TEST(Title, StatusBoxIsMadeOnceAndOutlivesEverySceneLoad) {
    GameWorld g{GameWorld::Start::Later};
    g.boot();
    g.store().Status.NAME = "同じ学生";
    // The title comes twice in a row at the end, since it is the scene that could make a second
    // box on being entered again.
    for (const char* scene : {"GameOrDic", "Tutorial", "LoadScene", "TitleDummy", "TitleDummy"}) {
        g.world().loadScene(scene);
        g.tw.step();
        int boxes = 0;
        // Counts all roots of that name, because a lookup by name would not reveal a duplicate.
        for (eng::Object* root : g.world().roots()) boxes += root->name() == "StatusBox" ? 1 : 0;
        EXPECT_EQ(boxes, 1) << scene;
    }
    EXPECT_EQ(g.store().Status.NAME, "同じ学生");
}

TEST(Title, TitleMusicPlaysLoopingFromTheStartAndOnEveryReturnToTheTitle) {
    GameWorld g{GameWorld::Start::Later};
    g.boot();
    EXPECT_EQ(g.tw.music.clip(), "Music/title");
    EXPECT_TRUE(g.tw.music.playing());
    EXPECT_TRUE(g.tw.music.looping());
    // Switches to another clip first; otherwise the title clip found below could simply be the one
    // left from booting.
    seishun::musicPlayer(g.world()).DailySoundPlay();
    g.world().loadScene("TitleDummy");
    g.tw.step();
    EXPECT_EQ(g.tw.music.clip(), "Music/title");
}

} // namespace
