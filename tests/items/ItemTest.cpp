// The item panel of the battle: a button per item held, explanations, eating, the caps, and an
// edited save's unknown item.
#include "battle/BattleWorld.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using testing_support::BattleWorld;

class ItemPanel : public testing::Test {
protected:
    // Puts the items into the record, starts the battle and opens the panel, in that order, since
    // the buttons are made from the record. Tests that need other HP or MENTAL set them before
    // calling this.
    void begin(std::vector<std::string> held) {
        w.record().ItemList = std::move(held);
        w.begin(5);
        w.click("Item");
    }

    [[nodiscard]] std::vector<std::string> buttons() const {
        std::vector<std::string> names;
        for (const eng::Object* button : w.world().require(seishun::kItemBox).children()) names.push_back(button->name());
        return names;
    }
    // Eating takes two clicks: the first only chooses the item, the second uses it up.
    void eat(const char* name) {
        w.click(name);
        w.click(seishun::kUseButton);
        w.step();  // the old buttons go at the end of the frame
    }

    BattleWorld w;
};

TEST_F(ItemPanel, OneButtonPerPieceInSortedOrderWithItsPictureAndName) {
    begin({"パン", "おにぎり", "ノンスター", "おにぎり"});
    EXPECT_TRUE(w.active("ItemPanel"));
    // Plain string order, which for UTF-8 follows the code points: hiragana comes before katakana,
    // and ノ before パ. The next check shows that the list in the record is sorted too, not just the
    // buttons.
    EXPECT_EQ(buttons(), (std::vector<std::string>{"おにぎり", "おにぎり", "ノンスター", "パン"}));
    EXPECT_EQ(w.record().ItemList, (std::vector<std::string>{"おにぎり", "おにぎり", "ノンスター", "パン"}));
    const eng::Object& onigiri = *w.world().require(seishun::kItemBox).childAt(0);
    EXPECT_EQ(onigiri.requireChild(seishun::kItemButtonPicture).require<eng::Image>().picture, "Items/onigiri");
    EXPECT_EQ(onigiri.getInChildren<eng::Label>()->text, "おにぎり");
    EXPECT_EQ(w.world().require(seishun::kItemBox).childAt(2)->requireChild(seishun::kItemButtonPicture).require<eng::Image>().picture,
              "Items/monster");
}

TEST_F(ItemPanel, ChoosingShowsTheExplanationAndBackClosesThePanel) {
    begin({"ガム"});
    w.click("ガム");
    // The choice is kept as a number, 5 for this item; 0 means that nothing is chosen.
    EXPECT_EQ(w.items().Itemflag, 5);
    EXPECT_EQ(w.text("Explain"), "【ガム】\nMPが30回復する。噛んでいると集中力が戻ってくる。");
    w.click(seishun::kItemBackButton);
    EXPECT_FALSE(w.active("ItemPanel"));
    EXPECT_EQ(w.record().ItemList.size(), 1u);
    // The choice stays until the item is used, even across closing the panel.
    w.click("Item");
    w.click(seishun::kUseButton);
    // The gum gives 30, but MENTAL stops at its maximum of 100.
    EXPECT_EQ(w.record().MENTAL, 100);
    EXPECT_TRUE(w.record().ItemList.empty());
}

TEST_F(ItemPanel, TwoRiceBallsLeaveOneAfterEating) {
    w.record().HP = 10;
    begin({"おにぎり", "おにぎり"});
    eat("おにぎり");
    // A rice ball gives 40: 10 + 40 = 50. The gauge must show the same value as the record.
    EXPECT_EQ(w.record().HP, 50);
    EXPECT_EQ(w.hpGauge(), 50);
    EXPECT_EQ(w.record().ItemList, (std::vector<std::string>{"おにぎり"}));
    EXPECT_EQ(buttons(), (std::vector<std::string>{"おにぎり"}));
    EXPECT_EQ(w.items().Itemflag, 0);
    // Two entries come from opening the panel and one from rebuilding it for the remaining rice
    // ball, which makes 3.
    EXPECT_EQ(w.items().TempList.size(), 3u);  // only ever added to
}

struct EffectCase {
    const char* item;
    float hp;
    float mental;
    float hpAfter;
    float mentalAfter;
};

// ItemPanel is already a testing::Test, so only the parameter interface is added; TestWithParam
// would bring in a second Test base.
class ItemEffect : public ItemPanel, public testing::WithParamInterface<EffectCase> {};

TEST_P(ItemEffect, RestoresUpToTheMaximaAndIsUsedUp) {
    const EffectCase& c = GetParam();
    w.record().HP = c.hp;
    w.record().MENTAL = c.mental;
    begin({c.item});
    eat(c.item);
    EXPECT_EQ(w.record().HP, c.hpAfter);
    EXPECT_EQ(w.record().MENTAL, c.mentalAfter);
    EXPECT_EQ(w.hpGauge(), c.hpAfter);
    EXPECT_EQ(w.gauge(seishun::kMpGauge).value(), c.mentalAfter);
    EXPECT_TRUE(w.record().ItemList.empty());
    EXPECT_TRUE(buttons().empty());
    // The exam time stays at its starting value, so eating one of these items costs no time.
    EXPECT_EQ(w.record().turn, 200);
}

// Some rows start close to a maximum to show the cap: chocolate gives 20 HP and 5 MENTAL, so 70
// and 98 become 90 and 100, not 103. The others start low enough to show the full amount.
INSTANTIATE_TEST_SUITE_P(Items, ItemEffect,
                         testing::Values(EffectCase{"かつ丼", 90, 50, 100, 50}, EffectCase{"チョコ", 100, 50, 100, 55},
                                         EffectCase{"チョコ", 70, 98, 90, 100}, EffectCase{"パン", 10, 50, 30, 50},
                                         EffectCase{"ガム", 10, 50, 10, 80}, EffectCase{"ラーメン", 10, 50, 40, 50},
                                         EffectCase{"チャーハン", 10, 50, 40, 50}, EffectCase{"すし", 75, 50, 100, 50}));

TEST_F(ItemPanel, TheEnergyDrinkAddsExamTimeBeyondTheBudget) {
    begin({"ノンスター"});
    eat("ノンスター");
    // The drink adds 100 to the starting 200. Unlike HP and MENTAL, the time is not cut back to
    // the value it started with.
    EXPECT_EQ(w.record().turn, 300);
    EXPECT_EQ(w.text("TurnNum"), "300");
    EXPECT_EQ(w.battle().flag, seishun::MainBattle::kWaiting);  // the opponent does not strike back
}

TEST_F(ItemPanel, WithNothingHeldThePanelIsEmptyAndUseDoesNothing) {
    begin({});
    EXPECT_TRUE(buttons().empty());
    // With nothing chosen the button changes neither HP nor time, and it leaves the panel open.
    w.click(seishun::kUseButton);
    EXPECT_EQ(w.record().HP, 100);
    EXPECT_EQ(w.record().turn, 200);
    EXPECT_TRUE(w.active("ItemPanel"));
}

TEST_F(ItemPanel, AnUnknownItemGetsAButtonWithNoPictureAndNoEffect) {
    w.record().HP = 10;
    begin({"プリン", "おにぎり"});
    EXPECT_TRUE(w.tw.log.contains("no item named 'プリン'"));
    EXPECT_EQ(buttons(), (std::vector<std::string>{"おにぎり", "プリン"}));
    // Sorting puts the unknown item second, after the rice ball, although it was given first.
    const eng::Object& unknown = *w.world().require(seishun::kItemBox).childAt(1);
    EXPECT_EQ(unknown.requireChild(seishun::kItemButtonPicture).require<eng::Image>().picture, "");
    w.click("プリン");
    // Choosing the unknown item leaves the number at 0, the same as no choice, so the use button
    // below heals nothing and both items stay in the list.
    EXPECT_EQ(w.items().Itemflag, 0);
    w.click(seishun::kUseButton);
    EXPECT_EQ(w.record().HP, 10);
    EXPECT_EQ(w.record().ItemList.size(), 2u);
}

TEST_F(ItemPanel, KeepsTheCommandsBeneathItOutOfReach) {
    begin({"パン"});
    eng::Object& escape = w.world().require("Escape");
    // Taps the place on the screen where the escape command lies, so that whatever covers it gets
    // the tap. The battle still waiting, with its turn counter at 0, shows that no command got
    // through.
    w.tw.backend->setPointer({escape.position().x, escape.position().y});
    w.tap();
    EXPECT_EQ(w.battle().flag, seishun::MainBattle::kWaiting);
    EXPECT_EQ(w.battle().TurnForAttackRegularity, 0);
}

} // namespace
