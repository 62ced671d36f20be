// The end of a battle: the exam score, the experience, the beaten monster's removal, and the way
// back to the maze or on to the exam's result conversation.
#include "battle/BattleWorld.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace {

using seishun::MainBattle;
using testing_support::BattleWorld;

// Beats the opponent with one overwhelming subject attack and taps the message away.
void win(BattleWorld& w) {
    // Subject values of 1000 settle the battle in one attack. The flag and the message are checked
    // before the tap because the tap is what starts the ending; the tests read the score, the
    // lists and the scene after the step that follows.
    seishun::Mystatus& s = w.record();
    s.Japanese = s.Math = s.English = s.Science = s.Social = 1000;
    w.command({"Fight", "Attack", "Japanese"});
    w.dismiss();
    ASSERT_EQ(w.battle().flag, MainBattle::kBeaten);
    ASSERT_EQ(w.shown(), "見事倒した！  ▼");
    w.tap();
    w.step();
}

// Loses to the first counterattack.
void lose(BattleWorld& w) {
    // Unlike win(), there are two messages to dismiss: the opponent survives the attack and
    // strikes back, and only then does the zero-HP message show.
    w.record().HP = 1;
    w.battle().Bar();
    w.command({"Fight", "Attack", "Japanese"});
    w.dismiss();
    w.dismiss();
    ASSERT_EQ(w.shown(), "体力が0になった  ▼");
    w.tap();
    w.step();
}

// `gained` is what the win adds, not the total: the test starts at 7, so replacing the score
// instead of adding to it would fail.
struct ScoreCase {
    int date;
    int monster;
    int gained;
};

class WonBattle : public testing::TestWithParam<ScoreCase> {};

TEST_P(WonBattle, CountsTheMonsterRemovesItAndReturnsToTheMaze) {
    const ScoreCase& c = GetParam();
    BattleWorld w;
    w.record().Date = c.date;
    w.record().score = 7;
    w.mazeOf(3);
    // The middle of three monsters: its entry must go from all four lists together, leaving 3, 5
    // and 102, 104. Removing the first or the last by mistake would leave other values.
    w.record().BattleEnemyNumber = 1;
    w.begin(c.monster);
    win(w);
    EXPECT_EQ(w.record().score, 7 + c.gained);
    EXPECT_EQ(w.record().Edate, (std::vector<int>{3, 5}));
    EXPECT_EQ(w.record().EPosission, (std::vector<int>{102, 104}));
    EXPECT_EQ(w.record().ESprite.size(), 2u);
    EXPECT_EQ(w.record().Ebehave.size(), 2u);
    EXPECT_EQ(w.record().BattleEnemyNumber, -1);
    EXPECT_EQ(w.scene(), seishun::kMazeScene);
}

// Monster 2 is worth five points on dates 3013 and 3023 but one on 1073 and 3123. Monsters 3 and
// 15 bring one point even on the dates when monster 2 brings five.
INSTANTIATE_TEST_SUITE_P(Scores, WonBattle,
                         testing::Values(ScoreCase{3013, 2, 5}, ScoreCase{3023, 2, 5}, ScoreCase{1073, 2, 1}, ScoreCase{3123, 2, 1},
                                         ScoreCase{3013, 3, 1}, ScoreCase{3023, 15, 1}));

struct ExperienceCase {
    float feature;
    float seishun::Mystatus::*grown;  // null: none grows
};

class Experience : public testing::TestWithParam<ExperienceCase> {};

TEST_P(Experience, GrowsThePendingChangeOfTheOpponentsSubject) {
    const ExperienceCase& c = GetParam();
    BattleWorld w;
    w.mazeOf(2);
    w.begin(2, [&c](eng::Object& manager) { manager.require<seishun::Dragonstatus>().Feature = c.feature; });
    win(w);
    const std::vector<float seishun::Mystatus::*> deltas = {&seishun::Mystatus::DELTAJapanese, &seishun::Mystatus::DELTAMath,
                                                             &seishun::Mystatus::DELTAEnglish, &seishun::Mystatus::DELTAScience,
                                                             &seishun::Mystatus::DELTASocial};
    // The grown subject gains 0.5 to 1.4 in whole tenths, and the other four must stay at exactly
    // 0. With a null `grown` no delta matches, so all five are checked for 0.
    for (const auto delta : deltas) {
        const float value = w.record().*delta;
        if (delta == c.grown) {
            EXPECT_GE(value, 0.5f);
            EXPECT_LE(value, 1.4f);
            EXPECT_FLOAT_EQ(value * 10, std::round(value * 10));
        } else {
            EXPECT_EQ(value, 0);
        }
    }
}

// Feature is cut to a whole number, not rounded: 1.9 still means Japanese, where rounding would
// give Math. 6 belongs to no subject, so nothing grows.
INSTANTIATE_TEST_SUITE_P(Subjects, Experience,
                         testing::Values(ExperienceCase{1, &seishun::Mystatus::DELTAJapanese},
                                         ExperienceCase{2, &seishun::Mystatus::DELTAMath},
                                         ExperienceCase{3, &seishun::Mystatus::DELTAEnglish},
                                         ExperienceCase{4, &seishun::Mystatus::DELTAScience},
                                         ExperienceCase{5, &seishun::Mystatus::DELTASocial}, ExperienceCase{6, nullptr},
                                         ExperienceCase{1.9f, &seishun::Mystatus::DELTAJapanese}));

// The win brings the score from 4 to 5, which picks Test_finish_all. The score is then cleared,
// and with no monster left in the lists the way leads to the conversation, not to the maze.
TEST(ExamEnd, BeatingTheLastOfFiveWithFourPointsIsThePerfectResult) {
    BattleWorld w;
    w.record().Date = 1073;
    w.record().score = 4;
    w.mazeOf(1);
    w.begin(7);
    win(w);
    EXPECT_EQ(w.record().ConvName, "Test_finish_all");
    EXPECT_EQ(w.record().score, 0);
    EXPECT_TRUE(w.record().Edate.empty());
    EXPECT_TRUE(w.record().EPosission.empty());
    EXPECT_TRUE(w.record().ESprite.empty());
    EXPECT_TRUE(w.record().Ebehave.empty());
    EXPECT_EQ(w.scene(), seishun::kConversationScene);
    EXPECT_EQ(w.tw.music.clip(), "Music/daily");
}

// Five monsters are still in the maze, yet a loss empties the lists and ends the exam at once. HP
// stays 0 on the way out.
TEST(ExamEnd, LosingTheFirstBattleEndsTheExamWithNoPoints) {
    BattleWorld w;
    w.record().Date = 1073;
    w.mazeOf(5);
    w.begin(3);
    lose(w);
    EXPECT_EQ(w.record().ConvName, "Test_finish");
    EXPECT_EQ(w.record().HP, 0);
    EXPECT_TRUE(w.record().Edate.empty());
    EXPECT_TRUE(w.record().Ebehave.empty());
    EXPECT_EQ(w.scene(), seishun::kConversationScene);
    EXPECT_EQ(w.tw.music.clip(), "Music/daily");
}

TEST(ExamEnd, TheCommonTestKeepsItsScoreForTheSecondStage) {
    BattleWorld w;
    w.record().Date = 3013;
    w.record().score = 13;
    w.mazeOf(1);
    w.begin(2);
    win(w);
    EXPECT_EQ(w.record().score, 18);
    EXPECT_EQ(w.record().ConvName, "CenterFinished1");
}

struct SecondStageCase {
    int scoreBefore;
    const char* convName;
    const char* university;
};

class SecondStage : public testing::TestWithParam<SecondStageCase> {};

TEST_P(SecondStage, IsJudgedAgainstTheUniversityAimedAt) {
    BattleWorld w;
    w.record().Date = 3023;
    w.record().university = "塔強大学";
    w.record().score = GetParam().scoreBefore;
    w.mazeOf(1);
    w.begin(2);  // the dragon: five points
    win(w);
    EXPECT_EQ(w.record().ConvName, GetParam().convName);
    EXPECT_EQ(w.record().university, GetParam().university);
    EXPECT_EQ(w.record().score, GetParam().scoreBefore + 5);
}

// The mark for this university is 30: 25 + 5 reaches it, 24 + 5 = 29 misses it by one, and a miss
// also replaces the university in the record with 浪人.
INSTANTIATE_TEST_SUITE_P(Marks, SecondStage,
                         testing::Values(SecondStageCase{25, "TokyoPass", "塔強大学"}, SecondStageCase{24, "TokyoFail", "浪人"}));

TEST(ExamEnd, EscapingWithNoMonsterLeftEndsTheExam) {
    BattleWorld w;
    w.record().score = 3;
    w.begin(5);
    // Asks for draws where range(1, 101) gives 1, with which the escape succeeds. mazeOf is not
    // called, so there is no maze to go back to.
    w.forceDraws([](eng::Random& r) { return r.range(1, 101) == 1; });
    w.click("Escape");
    w.tap();
    w.step();
    EXPECT_EQ(w.record().ConvName, "Test_finish_Good");
    EXPECT_EQ(w.scene(), seishun::kConversationScene);
}

TEST(ExamEnd, AWinWithNoMazeInTheRecordEndsTheExamRatherThanStartingAFreshMaze) {
    BattleWorld w;
    w.record().score = 2;
    w.begin(5);
    win(w);
    EXPECT_EQ(w.record().ConvName, "Test_finish_Good");
    EXPECT_EQ(w.scene(), seishun::kConversationScene);
}

// An index of 7 in lists of three is logged and removes nothing. BattleEnemyNumber still returns
// to -1, and the three monsters left lead back to the maze.
TEST(ExamEnd, AMonsterIndexOutsideTheListsRemovesNothingAndGoesBackToTheMaze) {
    BattleWorld w;
    w.mazeOf(3);
    w.record().BattleEnemyNumber = 7;  // an edited save
    w.begin(5);
    win(w);
    EXPECT_TRUE(w.tw.log.contains("no monster 7 in the maze lists"));
    EXPECT_EQ(w.record().Edate.size(), 3u);
    EXPECT_EQ(w.record().BattleEnemyNumber, -1);
    EXPECT_EQ(w.scene(), seishun::kMazeScene);
}

} // namespace
