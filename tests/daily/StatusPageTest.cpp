// The status sheet over the week's screen: what it tells of the record, and that it leaves the
// week as it was.
#include "collection/Human.h"
#include "daily/StatusPage.h"
#include "platform/JsonRecord.h"
#include "platform/widgets/Label.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"
#include "support/SeedWhere.h"

#include <gtest/gtest.h>

namespace {

// The record is filled before the scene loads, and the page is then opened by its button as a
// player would. Each label is compared with the value set here.
TEST(StatusPage, TellsTheRecordAsNumbersAndWords) {
    testing_support::GameWorld week;
    auto& r = week.record();
    r.NAME = "タロウ";
    // The digits of Date are year, month in two digits, week: 2054 splits into 2, 05 and 4 and is
    // shown as 2年 5月 4週目.
    r.Date = 2054;
    r.HP = 72.5f;
    r.MAXHP = 120;
    r.MENTAL = 40;
    r.MAXMENTAL = 100;
    r.Math = 51;
    r.ItemList = {"おにぎり", "パン", "おにぎり"};
    r.KillList = {"胡蝶の夢"};
    week.load("NANIWO");
    week.run(3);
    week.tap();  // the week's message is read: the menu
    // Taken after the week has loaded and its message is read, so a difference in the comparison
    // at the end can come from the page alone.
    const std::string before = eng::writeRecord(r);
    week.click("StatusButton");
    ASSERT_NE(week.world().find(seishun::kStatusPage), nullptr);
    week.tw.step();
    auto text = [&](const char* name) { return week.world().require(name).require<eng::Label>().text; };
    EXPECT_EQ(text(seishun::kStatusName), "タロウ");
    EXPECT_EQ(text(seishun::kStatusDate), "2年 5月 4週目");
    // The fraction is shown where there is one: 72.5 keeps it, 120 gets no decimal point.
    EXPECT_EQ(text(seishun::kStatusHp), "72.5 / 120");
    EXPECT_EQ(text(seishun::kStatusMp), "40 / 100");
    // Math alone was set above; the other four subjects show 30 without the test touching them.
    EXPECT_EQ(text(seishun::kStatusSubjects), "国語　30\n数学　51\n理科　30\n社会　30\n英語　30");
    // Equal items are joined under their first place in the list with a count, and a single item
    // has no ×1.
    EXPECT_EQ(text(seishun::kStatusItems), "おにぎり×2、パン");
    EXPECT_EQ(text(seishun::kStatusMoves), "胡蝶の夢");

    week.tw.backend->pressKey(eng::Key::Escape);
    week.step();
    EXPECT_EQ(week.world().find(seishun::kStatusPage), nullptr);
    EXPECT_EQ(eng::writeRecord(r), before) << "looking changes nothing";
    EXPECT_EQ(week.world().sceneName(), "NANIWO") << "the week is not loaded again";
}

TEST(StatusPage, NamesOnlyThePeopleMetWithAWordForTheirRoad) {
    testing_support::GameWorld week;
    auto& r = week.record();
    // Dereferences the lookup unchecked, so the key must be one the record knows.
    const auto slot = [&](const char* key) { return *r.slotOfCharacter(key); };
    r.humancountflag[slot("Kiryu")] = 3;
    // People and flags have separate lookups, so the flag's slot is asked for by its own key.
    r.FlagStateList[*r.slotOfFlag("KiryuFlag")] = "Dating";
    r.humancountflag[slot("Nasu")] = 2;
    r.FlagStateList[*r.slotOfFlag("NasuFlag")] = "Bad";
    // Kamo's episodes are all still to come: he is not named.
    const auto lines = seishun::StatusPage::peopleLines(week.world(), r);
    const auto kiryu = seishun::characterName(week.world(), "Kiryu");
    const auto nasu = seishun::characterName(week.world(), "Nasu");
    // Both names are dereferenced below, so a missing one must end the test here.
    ASSERT_TRUE(kiryu && nasu);
    // In slot order, by the names the dictionary writes.
    const std::vector<std::string> expected =
        slot("Kiryu") < slot("Nasu") ? std::vector<std::string>{*kiryu + "　恋人", *nasu + "　すれ違い"}
                                     : std::vector<std::string>{*nasu + "　すれ違い", *kiryu + "　恋人"};
    // Comparing the whole list also fails when anyone else is named, Kamo included.
    EXPECT_EQ(lines, expected);
}

TEST(StatusPage, WordsAndNumbers) {
    EXPECT_EQ(seishun::StatusPage::dateText(1041), "1年 4月 1週目");
    // 3031 would be year 3, month 3, week 1, but it reads as graduation instead of a date.
    EXPECT_EQ(seishun::StatusPage::dateText(3031), "卒業");
    EXPECT_EQ(seishun::StatusPage::itemsText({}), "なし");
    EXPECT_EQ(seishun::StatusPage::gaugeText(100, 100), "100 / 100");
    // A state without a word would leave a person's line ending after the name.
    for (const char* state : {"Null", "Good", "Bad", "Finished", "Dating", "Divorced"}) {
        EXPECT_FALSE(seishun::StatusPage::roadWord(state).empty()) << state;
    }
}

} // namespace
