// A finished game records its student on the closing conversation, before the hint that
// counts the recorded students is chosen, and the student can no longer be continued.
#include "flow/StatusBox.h"
#include "platform/JsonRecord.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

namespace {

using testing_support::GameWorld;

// Taps through the conversation on screen until it loads the next scene (at most `taps` taps).
void tapThroughConversation(GameWorld& w, int taps = 300) {
    eng::Object* scene = w.world().find("SetConversation");
    ASSERT_NE(scene, nullptr) << "no conversation on screen";
    const eng::Ref<eng::Object> shown = scene->ref();
    for (int i = 0; i < taps && shown.get() != nullptr; ++i) w.tw.tap();
    ASSERT_EQ(shown.get(), nullptr) << "the conversation did not end";
}

void openConversation(GameWorld& w, const char* name) {
    w.store().Status.ConvName = name;
    w.world().loadScene("NewConversation");
    w.tw.step(2);
}

TEST(FinishedGame, TheClosingConversationRecordsTheStudentBeforeTheFirstHint) {
    GameWorld w;
    seishun::Mystatus& s = w.store().Status;
    s.NAME = "卒業生";
    s.Date = 3031;
    s.university = "浪人";
    s.Math = 67.89f;
    s.FlagStateList[7] = "Dating";    // Kamo
    s.FlagStateList[8] = "Finished";  // Nasu
    w.recordsStore().BigData.SaveOrNot = true;

    openConversation(w, "EndingSave");
    // Recorded as the conversation appears, before any line is read.
    const auto& records = w.recordsStore().BigData;
    ASSERT_EQ(records.ZezirizusList.size(), 1u);
    EXPECT_EQ(records.ZezirizusList[0].finishedpeople, "/Kamo/Nasu");
    EXPECT_EQ(records.ZezirizusList[0].Math, 67.89f);
    EXPECT_TRUE(records.FlagStateList[7]);
    EXPECT_TRUE(records.FlagStateList[8]);
    EXPECT_TRUE(records.SinroStateList[16]);
    EXPECT_FALSE(records.SaveOrNot);
    EXPECT_EQ(eng::Json::parse(w.file(seishun::kRecordsFile))["ZezirizusList"].size(), 1u);

    tapThroughConversation(w);
    EXPECT_EQ(s.ConvName, "EndingSave2") << "the last walk home: a choice of two closings";
    w.tw.step(2);
    for (int i = 0; i < 100 && !w.active("C2_1"); ++i) w.tap();
    ASSERT_TRUE(w.active("C2_1"));
    const eng::Vec3 answer = w.world().require("C2_1").position();
    w.tw.backend->setPointer({answer.x, answer.y});
    w.tap();
    ASSERT_NE(w.conversation("EndingSave1"), nullptr);
    w.tw.backend->setPointer({0, 0});
    tapThroughConversation(w);
    EXPECT_EQ(s.ConvName, "Hint0") << "the first finished student is counted by the hint";
    EXPECT_EQ(w.recordsStore().BigData.ZezirizusList.size(), 1u) << "recorded once";

    w.world().loadScene("LoadScene");
    w.tw.step(2);
    EXPECT_EQ(w.world().find("Continue"), nullptr) << "a finished student is not offered to continue";
    EXPECT_NE(w.world().find("Beginning"), nullptr);
}

} // namespace
