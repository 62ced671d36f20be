// Maze turns: the player's step, contact, the monsters' steps, exam time and the time-over.
#include "maze/MazeWorld.h"

#include "maze/MonsterIdHolder.h"
#include "platform/widgets/Slider.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

using seishun::SuperMap;
using testing_support::MazeWorld;
using Step = SuperMap::PushedButton;

constexpr int kWidth = 24;  // the July test's layout
// Turns a row and column into the cell index that SuperMap works with: cell(3, 7) is 3 * 24 + 7 =
// 79, one to the right of the start cell 78.
int cell(int row, int column) { return row * kWidth + column; }

// A July test maze whose monsters are set by the test: cells, behaviour codes.
class MazeTurn : public testing::Test {
protected:
    // HP is set before entering, because the gauge takes its value from the record while the maze
    // is built. 50 leaves room below the maximum for a turn's gain to show. Entering then gives
    // 200 turns and the player on r3 c6.
    void SetUp() override {
        m.record().HP = 50;
        m.enter(1073);
    }
    // Replaces the monsters in the running map only; the record's own lists stay as they were
    // until a contact writes them. The lists run parallel, so both arguments must be equally long.
    // All monsters become kind 5, and no token is moved to its new cell here.
    void place(std::vector<int> cells, std::vector<int> behaviours) {
        SuperMap& map = m.map();
        map.EnemyPosission = std::move(cells);
        map.EnemyBehave = std::move(behaviours);
        // Counted from the member, as the parameter has already been moved from.
        map.TotalEnemy = static_cast<int>(map.EnemyPosission.size());
        map.Enemydate.assign(map.EnemyPosission.size(), 5);
        map.EnemySprite.assign(map.EnemyPosission.size(), "Enemy_Math_Blue");
        map.EnemyObject.resize(map.EnemyPosission.size());
    }
    MazeWorld m;
};

TEST_F(MazeTurn, AStepIntoAWallCostsTheTurnAllTheSame) {
    // r3 c6: the wall is to the left and above.
    m.press("LeftMoveButton");
    const SuperMap& map = m.map();
    EXPECT_EQ(map.PlayerPosission, 78);
    // A completed turn takes 3 off the count and gives 3 HP: 200 becomes 197 and 50 becomes 53.
    EXPECT_EQ(m.record().turn, 197);
    EXPECT_EQ(m.record().HP, 53);
    EXPECT_EQ(m.world().require("YourHp").require<eng::Slider>().value(), 53);
    EXPECT_EQ(m.text("TurnNum"), "197");
    // The chasers came on: the one at r3 c16 stepped left, towards the player.
    EXPECT_EQ(map.EnemyPosission[0], cell(3, 15));
    EXPECT_EQ(m.cellOfToken("ENEMY0"), cell(3, 15));
}

// Two turns from 99 HP: the first gain would make 102 and is held at 100, as is the second. The
// count still drops by 3 each time, from 200 to 194.
TEST_F(MazeTurn, StepsMoveThePlayerAndItsTokenAndHpStopsAtItsMaximum) {
    m.record().HP = 99;
    m.press("RightMoveButton");
    m.press("DownMoveButton");
    EXPECT_EQ(m.map().PlayerPosission, cell(4, 7));
    EXPECT_EQ(m.cellOfToken("PPP"), cell(4, 7));
    EXPECT_EQ(m.record().HP, 100);
    EXPECT_EQ(m.record().turn, 194);
}

// Each key gets a step of its own, so that the two presses are taken as two separate turns.
TEST_F(MazeTurn, ArrowKeysPressTheMoveControls) {
    m.tw.backend->pressKey(eng::Key::Down);
    m.step();
    m.tw.backend->pressKey(eng::Key::Right);
    m.step();
    EXPECT_EQ(m.map().PlayerPosission, cell(4, 7));
}

// Contact is tested right after the player's step. When it is found, the turn breaks off there, so
// neither the 3 turns nor the 3 HP are booked.
TEST_F(MazeTurn, WalkingOntoAMonsterStartsTheBattleBeforeAnyMonsterMoves) {
    place({cell(5, 9), cell(3, 7), cell(9, 9)}, {1, 1, 1});
    m.pressNow("RightMoveButton");
    const auto& s = m.record();
    // The holder carries the monster's kind, which place() sets to 5, while BattleEnemyNumber
    // carries its index in the lists.
    EXPECT_EQ(seishun::MonsterIdHolder::get(m.world()), 5);
    EXPECT_EQ(s.BattleEnemyNumber, 1);
    // The record holds the whole maze, the touched monster included; nobody else moved.
    EXPECT_EQ(s.EPosission, (std::vector<int>{cell(5, 9), cell(3, 7), cell(9, 9)}));
    EXPECT_EQ(s.Edate.size(), 3u);
    EXPECT_EQ(s.PPosission, cell(3, 7));
    EXPECT_EQ(s.turn, 200);
    EXPECT_EQ(s.HP, 50);
    EXPECT_FALSE(m.active("ENEMY1"));
    EXPECT_TRUE(m.active("ENEMY0"));
}

TEST_F(MazeTurn, TheLowestIndexWinsWhenMonstersShareThePlayersCell) {
    // The pair sharing a cell has indexes 1 and 2, so the expected 1 can't be confused with a
    // plain zero. Behaviour 3 keeps all of them still.
    place({cell(9, 9), cell(3, 7), cell(3, 7)}, {3, 3, 3});
    m.pressNow("RightMoveButton");
    EXPECT_EQ(m.record().BattleEnemyNumber, 1);
}

// Contact is tested again after a monster's step, not once for the whole round, which is why the
// record shows monster 0 moved and monster 2 still in place.
TEST_F(MazeTurn, AMonsterSteppingOntoThePlayerEndsTheTurnBeforeTheRestMove) {
    place({cell(9, 9), cell(3, 7), cell(10, 10)}, {1, 1, 1});
    m.pressNow("LeftMoveButton");  // into the wall: the player stays on r3 c6
    EXPECT_EQ(m.record().BattleEnemyNumber, 1);
    // Monster 0 moved before the contact (up, towards the player); monster 2 did not.
    EXPECT_EQ(m.record().EPosission, (std::vector<int>{cell(8, 9), cell(3, 6), cell(10, 10)}));
    EXPECT_EQ(m.record().turn, 200);
}

// Chase and flee: where a monster steps from, seen from the player.
struct MoveCase {
    const char* why;
    // 0 walks at random, 1 chases, 2 flees, 3 stays; another code, such as the 7 among the cases,
    // leaves the monster where it is.
    int behaviour;
    int player;
    int monster;
    int expected;
};

class MonsterSteps : public testing::TestWithParam<MoveCase> {
protected:
    MazeWorld m;
};

// Calls the step of a single monster directly, so no player's step, contact or turn cost comes
// into it. TotalEnemy is cut to 1 so that the other monsters of the date don't count as being in
// the way.
TEST_P(MonsterSteps, MonsterStepsByItsBehaviour) {
    const MoveCase& c = GetParam();
    m.enter(1073);
    SuperMap& map = m.map();
    map.PlayerPosission = c.player;
    map.EnemyPosission = {c.monster};
    map.EnemyBehave = {c.behaviour};
    map.TotalEnemy = 1;
    map.EnemyMoveSelect(0);
    EXPECT_EQ(map.EnemyPosission[0], c.expected) << c.why;
}

// The larger distance picks the axis, and a tie goes to the vertical: from r6 c15 to r9 c12 it is
// 3 rows and 3 columns, so the chaser goes down to r7 c15. From r9 c10 to r10 c7 it is 1 row and 3
// columns, so it goes left. A blocked step leaves the monster in place. On cell 0, a step left or
// up would give -1 or -24.
INSTANTIATE_TEST_SUITE_P(
    Cases, MonsterSteps,
    testing::Values(MoveCase{"chaser level with the player, on its right, steps left", 1, cell(9, 7), cell(9, 12), cell(9, 11)},
                    MoveCase{"chaser level with the player, on its left, steps right", 1, cell(9, 12), cell(9, 7), cell(9, 8)},
                    MoveCase{"chaser in the same column below steps up", 1, cell(4, 8), cell(9, 8), cell(8, 8)},
                    MoveCase{"chaser in the same column above steps down", 1, cell(10, 8), cell(4, 8), cell(5, 8)},
                    MoveCase{"chaser exactly diagonal steps vertically", 1, cell(9, 12), cell(6, 15), cell(7, 15)},
                    MoveCase{"chaser further in columns than rows steps sideways", 1, cell(10, 7), cell(9, 10), cell(9, 9)},
                    MoveCase{"fleer in the same column below steps down", 2, cell(4, 8), cell(9, 8), cell(10, 8)},
                    MoveCase{"fleer level with the player on its right steps right", 2, cell(9, 8), cell(9, 11), cell(9, 12)},
                    MoveCase{"fleer level with the player on its left steps left", 2, cell(9, 12), cell(9, 8), cell(9, 7)},
                    MoveCase{"fleer exactly diagonal above steps up", 2, cell(9, 10), cell(6, 7), cell(5, 7)},
                    MoveCase{"chaser stays behind a wall", 1, cell(9, 8), cell(7, 11), cell(7, 11)},
                    MoveCase{"fleer backed against the wall stays", 2, cell(9, 8), cell(11, 8), cell(11, 8)},
                    MoveCase{"a stayer stays", 3, cell(9, 8), cell(9, 12), cell(9, 12)},
                    MoveCase{"an unknown behaviour does nothing", 7, cell(9, 8), cell(9, 12), cell(9, 12)},
                    MoveCase{"a random walker walled in on every side stays", 0, cell(9, 8), cell(1, 1), cell(1, 1)},
                    MoveCase{"a random walker on the grid's first cell stays inside it", 0, cell(9, 8), 0, 0}));

TEST_F(MazeTurn, TwoMonstersNeverShareACell) {
    // A chaser steps towards the player onto another monster's cell: refused.
    place({cell(9, 10), cell(9, 11)}, {3, 1});
    m.map().PlayerPosission = cell(9, 6);
    m.map().EnemyMoveSelect(1);
    EXPECT_EQ(m.map().EnemyPosission[1], cell(9, 11));
    // Despite its name, KabeOrEnemy answers true for a cell that can be entered: floor with no
    // monster on it.
    EXPECT_FALSE(m.map().KabeOrEnemy(cell(9, 10)));
    EXPECT_TRUE(m.map().KabeOrEnemy(cell(9, 9)));
    EXPECT_FALSE(m.map().KabeOrEnemy(cell(8, 10)));  // wall
    // Random walkers packed together never land on one cell, over many turns.
    place({cell(9, 8), cell(9, 9), cell(10, 8), cell(10, 9), cell(11, 8)}, {0, 0, 0, 0, 0});
    for (int turn = 0; turn < 60; ++turn) {
        for (int j = 0; j < 5; ++j) m.map().EnemyMoveSelect(j);
        // Sorted as a copy, because the order of EnemyPosission ties each cell to its monster.
        // After sorting, two monsters on one cell would be neighbours, which adjacent_find
        // detects.
        std::vector<int> cells = m.map().EnemyPosission;
        std::sort(cells.begin(), cells.end());
        EXPECT_EQ(std::adjacent_find(cells.begin(), cells.end()), cells.end()) << "turn " << turn;
    }
}

// The count is not stopped at zero: 1 - 3 leaves -2, and that ends the exam. The single monster
// stands far off and never moves, since a contact would break off the turn before the count is
// charged.
TEST_F(MazeTurn, WithOneTurnLeftTheNextTurnEndsTheExam) {
    place({cell(11, 16)}, {3});
    m.record().turn = 1;
    m.record().score = 0;
    m.press("DownMoveButton");
    const auto& s = m.record();
    EXPECT_EQ(s.turn, -2);
    EXPECT_TRUE(m.map().TestEnd);
    EXPECT_EQ(s.ConvName, "Test_finish");
    EXPECT_EQ(s.score, 0);
    EXPECT_TRUE(s.Edate.empty() && s.EPosission.empty() && s.ESprite.empty() && s.Ebehave.empty());
    EXPECT_EQ(m.text("TurnNum"), "200");  // keeps its last value
    EXPECT_TRUE(m.active("TimeOver"));
    EXPECT_EQ(m.tw.music.clip(), "Music/daily");

    // Presses in between do nothing; two seconds on, the result conversation plays.
    m.press("DownMoveButton");
    EXPECT_EQ(m.map().PlayerPosission, cell(4, 6));
    EXPECT_EQ(s.turn, -2);
    // 1.8 and then 0.3 seconds fall on either side of the two-second delay, so the scene must
    // still be the maze first and the conversation afterwards.
    m.run(1.8);
    EXPECT_EQ(m.scene(), "Kmp");
    m.run(0.3);
    EXPECT_EQ(m.scene(), "NewConversation");
}

// The score is judged before it is cleared: 3 selects the good result, where 0 in the test above
// selects the plain one.
TEST_F(MazeTurn, APeriodicTestResultResetsTheScore) {
    place({cell(11, 16)}, {3});
    m.record().turn = 2;
    m.record().score = 3;
    m.press("DownMoveButton");
    EXPECT_EQ(m.record().ConvName, "Test_finish_Good");
    EXPECT_EQ(m.record().score, 0);
}

TEST(MazeTimeOver, TheSecondStageExamJudgesTheUniversity) {
    MazeWorld m;
    m.record().university = "塔強大学";
    m.record().score = 29;
    m.enter(3023);
    // Set after entering, because a fresh exam maze overwrites the count with its budget, 400 on
    // this date. The next turn then takes it to -3.
    m.record().turn = 0;
    m.map().EnemyBehave.assign(m.map().EnemyBehave.size(), 3);  // nobody comes near
    m.press("UpMoveButton");
    EXPECT_EQ(m.record().ConvName, "TokyoFail");
    EXPECT_EQ(m.record().university, "浪人");
    // Unlike after the periodic test, the score is kept; the failure shows in the university field
    // instead.
    EXPECT_EQ(m.record().score, 29);
}

} // namespace
