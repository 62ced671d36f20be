// The battle's message window: typing, the click icon, pages, and a tap's press and release.
#include "battle/BattleWorld.h"
#include "platform/Text.h"
#include "platform/widgets/Label.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::BattleWorld;

// Every test gets its own world with a battle already started, so a message typed in one test
// cannot leak into another.
class BattleMessage : public testing::Test {
protected:
    void SetUp() override { w.begin(3); }

    // The text typed so far, as opposed to allMessage, which holds the complete message from the
    // start.
    [[nodiscard]] std::string typed() const { return w.window().messageText->text; }
    [[nodiscard]] bool iconOn() const { return w.window().clickIcon->activeSelf(); }
    // The panel is the first child of the window object; hiding it leaves the window itself in
    // place.
    [[nodiscard]] bool panelShown() const { return w.world().require(seishun::kBattleMessageWindow).childAt(0)->activeSelf(); }

    BattleWorld w;
};

TEST_F(BattleMessage, TheWindowStartsHiddenWithItsIconOff) {
    EXPECT_FALSE(panelShown());
    EXPECT_FALSE(iconOn());
    EXPECT_EQ(typed(), "");
}

TEST_F(BattleMessage, TypesOneCharacterAtATimeWithThePageMarkAndTheIconOff) {
    w.window().SetMessagePanel("見事倒した！");
    EXPECT_TRUE(panelShown());
    EXPECT_EQ(w.window().allMessage, "見事倒した！  ▼");
    ASSERT_EQ(w.window().splitMessage.size(), 1u);
    std::string last;
    // The limit of 200 frames keeps a window that never finishes from hanging the test; the check
    // after the loop then fails.
    for (int frame = 0; frame < 200 && !w.window().isOneMessage; ++frame) {
        w.step();
        const std::string now = typed();
        // Counts characters and not bytes, since a Japanese character takes three bytes in UTF-8.
        // It is an upper bound because a frame may add nothing.
        EXPECT_LE(eng::text::characterCount(now), eng::text::characterCount(last) + 1);
        EXPECT_FALSE(iconOn());
        last = now;
    }
    EXPECT_EQ(typed(), "見事倒した！  ▼");
}

TEST_F(BattleMessage, TheIconBlinksEveryFifthOfASecondOnceThePageIsComplete) {
    w.tw.backend->setDeltaTime(0.05);
    w.window().SetMessagePanel("a");
    w.run(1.0);
    ASSERT_TRUE(w.window().isOneMessage);
    int toggles = 0;
    bool before = iconOn();
    // At 0.05 s a frame, a fifth of a second is 4 frames, so 40 frames hold 10 changes. One fewer
    // is accepted because the count may begin partway through a blink.
    for (int frame = 0; frame < 40; ++frame) {  // 2 seconds
        w.step();
        if (iconOn() != before) ++toggles;
        before = iconOn();
    }
    EXPECT_GE(toggles, 9);
    EXPECT_LE(toggles, 10);
}

TEST_F(BattleMessage, APressShowsTheWholePageAndItsReleaseDismissesIt) {
    w.window().SetMessagePanel("攻撃から身を守った");
    // Lets the typing begin, so that the press meets an unfinished page.
    w.step();
    w.tw.backend->pointerDown();
    w.step();
    EXPECT_EQ(typed(), "攻撃から身を守った  ▼");
    EXPECT_TRUE(panelShown());
    w.tw.backend->pointerUp();
    w.step();
    EXPECT_FALSE(panelShown());
    EXPECT_TRUE(w.window().isEndMessage);
    EXPECT_FALSE(iconOn());
    // An idle window ignores taps.
    w.tap();
    EXPECT_TRUE(w.window().isEndMessage);
}

// The blanks and line breaks beside the separator belong to neither page, and the page mark goes
// on the last page alone.
TEST_F(BattleMessage, PagesSplitAtTheSeparatorWithTheSpaceAroundIt) {
    w.window().SetMessagePanel("一枚目 <>\n二枚目");
    ASSERT_EQ(w.window().splitMessage.size(), 2u);
    EXPECT_EQ(w.window().splitMessage[0], "一枚目");
    EXPECT_EQ(w.window().splitMessage[1], "二枚目  ▼");
    // One tap does both halves: the press completes the first page and the release moves on to the
    // second, without closing the window.
    w.tap();
    EXPECT_EQ(w.window().messageNum, 1);
    EXPECT_FALSE(w.window().isEndMessage);
    EXPECT_TRUE(panelShown());
    w.tap();
    EXPECT_EQ(typed(), "");
    EXPECT_TRUE(w.window().isEndMessage);
    EXPECT_FALSE(panelShown());
}

TEST_F(BattleMessage, ANewMessageReplacesTheOneBeingTyped) {
    w.window().SetMessagePanel("あいうえおかきくけこ");
    // A few characters of the first message are already on the label by now; none of them may
    // remain in front of the new one.
    w.step(3);
    w.window().SetMessagePanel("さ");
    w.run(0.5);
    EXPECT_EQ(typed(), "さ  ▼");
}

} // namespace
