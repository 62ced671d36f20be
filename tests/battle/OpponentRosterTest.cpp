// The fourteen opponents: their records, the choice of the one the maze touched, the working
// copy with the date bonus, and the empty battle of a number the battle does not know.
#include "battle/BattleWorld.h"
#include "battle/OpponentRecords.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using testing_support::BattleWorld;

struct RosterCase {
    int id;
    const char* name;
    int feature;
    const char* conv1;
    const char* conv4;
    const char* picture;  // the scene object shown for it
};

// The rows run from number 2 to number 15 without a gap, so row i belongs to number i + 2. The
// record tests index the table by position, so a row inserted or moved here would pair the classes
// with the wrong values.
const RosterCase kRoster[] = {
    {2, "ドラゴン", 1, "僕は最強のドラゴン", "ドラゴンとか受験に関係ない...", "DragonImage"},
    {3, "猟師:ダイゾー", 1, "ハトと仲がいいのじゃ", "外は気持ちいいの", "DaizoImage"},
    {4, "文豪:ダザイ", 1, "a", "e", "DazaiImage"},
    {5, "記号:インテグラン", 2, "dxが大切", "ドイツ出身です", "IntegralImage"},
    {6, "大王:ディオ", 1, "ホントは心優しいのになぁ", "小学生に課題研究されたこともあった", "DyioImage"},
    {7, "兵隊:ジュウベイ", 5, "1582年は何かが起こる", "実はあまり知られていない？", "JubeImage"},
    {8, "野菜:グリーン", 3, "緑のパプリカ", "いきなり出てきたらびっくり", "GreenImage"},
    {9, "野菜:レッド", 3, "赤のパプリカ", "いきなり出てきたらびっくり", "RedImage"},
    {10, "野菜:イエロー", 3, "黄色のパプリカ", "いきなり出てきたらびっくり", "YellowImage"},
    {11, "学者:アイザック", 4, "いわゆる天才だな", "リンゴはおいしいだけじゃない", "IzacImage"},
    {12, "魚群:スイミ\u2015", 1, "泳ぐのは一番", "マグロはさすがに怖い", "SwimImage"},
    {13, "遺伝:ドグマ", 4, "ゲーム作者は分子生物学を学んだらしい", "PCR検査はお手の物", "DogmaImage"},
    {14, "リアス", 2, "赤のパプリカ", "いきなり出てきたらびっくり", "RiasImage"},
    {15, "シグマ", 2, "赤のパプリカ", "いきなり出てきたらびっくり", "SigmaImage"},
};

// A template, because each opponent has a class of its own and the check needs nothing but the
// shared field names. The record is built outside a scene, so these are the values before a battle
// touches them.
template <class Record>
void expectRecord(const RosterCase& c) {
    const Record r;
    EXPECT_EQ(r.ID, c.id);
    EXPECT_EQ(r.NAME, c.name);
    // The table holds whole codes while the records hold floats, hence the cast.
    EXPECT_EQ(r.Feature, static_cast<float>(c.feature));
    EXPECT_EQ(r.Conv1, c.conv1);
    EXPECT_EQ(r.Conv4, c.conv4);
    EXPECT_EQ(r.MAXHP, 1000);
    EXPECT_EQ(r.HP, 100);
    EXPECT_EQ(r.MENTAL, 1000);
    // The five strengths are equal for all opponents, so in battle the date bonus and the
    // student's scores make the difference, not the choice of the monster.
    for (const float strength : {r.Japanese, r.Math, r.Science, r.Social, r.English}) EXPECT_EQ(strength, 50);
}

TEST(OpponentRecords, EveryClassStartsWithItsRosterValues) {
    expectRecord<seishun::Dragonstatus>(kRoster[0]);
    expectRecord<seishun::Daizostatus>(kRoster[1]);
    expectRecord<seishun::Dazaistatus>(kRoster[2]);
    expectRecord<seishun::Integralstatus>(kRoster[3]);
    expectRecord<seishun::Dyiostatus>(kRoster[4]);
    expectRecord<seishun::jubestatus>(kRoster[5]);
    expectRecord<seishun::Greenstatus>(kRoster[6]);
    expectRecord<seishun::Redstatus>(kRoster[7]);
    expectRecord<seishun::Yellowstatus>(kRoster[8]);
    expectRecord<seishun::Izacstatus>(kRoster[9]);
    expectRecord<seishun::Swimstatus>(kRoster[10]);
    expectRecord<seishun::Dogmastatus>(kRoster[11]);
    expectRecord<seishun::Riasstatus>(kRoster[12]);
    expectRecord<seishun::Sigmastatus>(kRoster[13]);
    expectRecord<seishun::enemystatus>(kRoster[6]);  // the spare record has number 8's values
}

// Compares values that are easy to "correct" by accident: lines two opponents share, and a name
// whose last character looks like another one. That name is spelled in bytes so that an editor
// cannot swap the character unnoticed.
TEST(OpponentRecords, TheSharedLinesAndTheNamesCharacters) {
    const seishun::Riasstatus rias;
    const seishun::Redstatus red;
    EXPECT_EQ(rias.Conv1, red.Conv1);
    EXPECT_EQ(rias.Conv2, "翼はないよ");
    EXPECT_EQ(rias.Conv3, "両手挙げてるよ");
    const seishun::Dazaistatus dazai;
    EXPECT_EQ(dazai.Conv2 + dazai.Conv3, "iu");
    // An ASCII colon, and a horizontal bar (not the long-vowel mark) at the end.
    EXPECT_EQ(seishun::Swimstatus().NAME, "\xE9\xAD\x9A\xE7\xBE\xA4:\xE3\x82\xB9\xE3\x82\xA4\xE3\x83\x9F\xE2\x80\x95");
}

class OpponentSelection : public testing::TestWithParam<RosterCase> {};

// Runs once for each row of the table, from the touched number to the opponent on the screen.
TEST_P(OpponentSelection, TheTouchedMonsterIsFoughtWithItsPictureAndTheDateBonus) {
    const RosterCase& c = GetParam();
    BattleWorld w;
    w.record().Date = 2123;  // every strength + 15
    w.begin(c.id);
    const seishun::MainBattle& b = w.battle();
    EXPECT_EQ(b.enemyID, c.id);
    EXPECT_EQ(b.enemyNAME, c.name);
    EXPECT_EQ(b.enemyFTR, static_cast<float>(c.feature));
    EXPECT_EQ(b.Conv1, c.conv1);
    EXPECT_EQ(b.Conv4, c.conv4);
    // The bonus of 15 is added to the HP and mental values as well as to the strengths: 1000
    // becomes 1015, 100 becomes 115 and 50 becomes 65.
    EXPECT_EQ(b.enemyMAXHP, 1015);
    EXPECT_EQ(b.enemyHP, 115);
    EXPECT_EQ(b.enemyMENTAL, 1015);
    for (const float strength : {b.enemyJPN, b.enemyMTH, b.enemyENG, b.enemySCI, b.enemySOC}) EXPECT_EQ(strength, 65);
    EXPECT_EQ(w.text("EnemyName"), c.name);
    // Ends the test if no picture was chosen, because the next check reads through the pointer.
    ASSERT_NE(b.Image.get(), nullptr);
    EXPECT_EQ(b.Image->name(), c.picture);
    // Goes through the whole roster, so a second picture left visible fails as well.
    for (const RosterCase& other : kRoster) EXPECT_EQ(w.active(other.picture), other.id == c.id) << other.picture;
    // The record itself keeps its values; the bonus goes to the copy only.
    EXPECT_EQ(w.world().require(seishun::kBattleManager).require<seishun::Dragonstatus>().Japanese, 50);
}

// Test names may hold ASCII letters and digits but not the opponents' Japanese names, so the
// number is used instead, as in "Number2".
INSTANTIATE_TEST_SUITE_P(Roster, OpponentSelection, testing::ValuesIn(kRoster),
                         [](const testing::TestParamInfo<RosterCase>& row) { return "Number" + std::to_string(row.param.id); });

// A change made between building the scene and its first step must reach the battle. The turn
// tests rely on this to choose the opponent's subject.
TEST(OpponentSelection, TheSceneMayConfigureARecordBeforeTheBattleStarts) {
    BattleWorld w;
    w.begin(2, [](eng::Object& manager) { manager.require<seishun::Dragonstatus>().Feature = 6; });
    EXPECT_EQ(w.battle().enemyFTR, 6);
}

class EmptyBattle : public testing::TestWithParam<int> {};

// An unknown number is logged but does not stop the battle: the working copy starts from empty
// names and zeros, and the date bonus is still added, so 0 + 5 = 5 in the strengths and the
// maximum HP alike.
TEST_P(EmptyBattle, ANumberOutsideTheRosterGivesAnOpponentOfTheDateBonusAlone) {
    BattleWorld w;
    w.record().Date = 1123;  // + 5
    w.begin(GetParam());
    const seishun::MainBattle& b = w.battle();
    EXPECT_EQ(b.enemyID, GetParam());
    EXPECT_EQ(b.enemyNAME, "");
    EXPECT_EQ(b.enemyFTR, 0);
    EXPECT_EQ(b.Conv1, "");
    EXPECT_EQ(b.enemyJPN, 5);
    EXPECT_EQ(b.enemyMAXHP, 5);
    EXPECT_EQ(b.Image.get(), nullptr);
    for (const RosterCase& c : kRoster) EXPECT_FALSE(w.active(c.picture));
    EXPECT_TRUE(w.tw.log.contains("no opponent of number " + std::to_string(GetParam())));

    // The battle goes on: a talk shows an empty line, the opponent's blow deals nothing.
    w.click("Conversation");
    // The line is empty, so the window shows its page mark and nothing else; it must still open,
    // or there would be no message to tap away.
    EXPECT_EQ(w.shown(), "  ▼");
    w.dismiss();
    EXPECT_TRUE(w.active("Fight"));
    w.command({"Fight", "Defence"});
    w.dismiss();
    w.step();
    EXPECT_TRUE(w.active("Fight"));
    // The 10 units went to the defence; the talk was free.
    EXPECT_EQ(w.record().turn, 190);
}

// 0 and 1 lie just under the lowest number of the roster and 16 just above the highest; -3 covers
// a negative one.
INSTANTIATE_TEST_SUITE_P(Numbers, EmptyBattle, testing::Values(0, 1, 16, -3));

// HP and mental are set to different values so that swapped gauges would be noticed.
TEST(HpGauges, TheOpponentGaugeStartsFullAndTheStudentsShowTheRecord) {
    BattleWorld w;
    w.record().HP = 64;
    w.record().MENTAL = 32;
    w.begin(9);
    auto& dragon = w.world().require(seishun::kBattleManager).require<seishun::Dragonstatus>();
    // The record is built with 100 HP out of 1000, so the start of the battle must have filled it
    // up. This holds for the Dragonstatus record although number 9 is being fought.
    EXPECT_EQ(dragon.HP, dragon.MAXHP);
    // The dragon's 1000 is clamped to the gauge's own maximum.
    EXPECT_EQ(w.enemyGauge(), w.gauge(seishun::kEnemyGauge).maxValue());
    // The student's gauge is not filled up like the opponent's; damage from earlier battles
    // carries over.
    EXPECT_EQ(w.hpGauge(), 64);
    EXPECT_EQ(w.gauge(seishun::kMpGauge).value(), 32);
}

} // namespace
