// Building the maze: fresh on an exam date, resumed after a battle, the fallback, edited records.
#include "maze/MazeWorld.h"

#include "maze/MazeDates.h"
#include "maze/MonsterKinds.h"
#include "platform/widgets/Camera.h"
#include "platform/widgets/Slider.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

namespace {

using seishun::SuperMap;
using testing_support::MazeWorld;

// Puts a maze in progress into the record, as a contact leaves it.
void keepMaze(seishun::Mystatus& s, int player, const std::vector<std::pair<int, int>>& monsters, int escaped = -1) {
    s.PPosission = player;
    s.EPosission.clear();
    s.ESprite.clear();
    s.Edate.clear();
    s.Ebehave.clear();
    for (const auto& [cell, kind] : monsters) {
        const auto k = seishun::MonsterKinds::of(kind);
        s.EPosission.push_back(cell);
        s.ESprite.push_back(seishun::MonsterKinds::referenceTo(k ? k->picture : ""));
        s.Edate.push_back(kind);
        s.Ebehave.push_back(k ? static_cast<int>(k->behaviour) : 0);
    }
    s.BattleEnemyNumber = escaped;
}

TEST(MazeSetUp, AFreshJulyTestPutsThePlayerAndFiveMonstersInPlace) {
    MazeWorld m;
    m.record().turn = 17;
    m.enter(1073);
    const SuperMap& map = m.map();
    const auto& s = m.record();

    EXPECT_EQ(map.PlayerPosission, 78);
    EXPECT_EQ(map.TotalEnemy, 5);
    EXPECT_EQ(map.Enemydate, (std::vector<int>{3, 5, 8, 11, 7}));
    EXPECT_EQ(map.EnemyPosission, (std::vector<int>{88, 108, 222, 270, 280}));
    EXPECT_EQ(map.EnemySprite, (std::vector<std::string>{"Enemy_Japanese_Red", "Enemy_Math_Blue", "Enemy_English_Purple",
                                                         "Enemy_Science_Green", "Enemy_Social_Yellow"}));
    EXPECT_EQ(s.turn, 200);
    EXPECT_EQ(s.PPosission, 78);
    EXPECT_EQ(s.Edate, map.Enemydate);
    EXPECT_EQ(s.EPosission, map.EnemyPosission);
    EXPECT_EQ(s.Ebehave, (std::vector<int>{1, 1, 1, 1, 1}));
    ASSERT_EQ(s.ESprite.size(), 5u);
    for (std::size_t i = 0; i < 5; ++i) EXPECT_EQ(seishun::MonsterKinds::pictureOf(s.ESprite[i]), map.EnemySprite[i]);

    // One tile per cell, named after it; the tokens stand on their tiles, above them.
    EXPECT_EQ(map.GridInformations.size(), 24u * 15u);
    EXPECT_EQ(m.world().require(seishun::kMapsprite).childCount(), 24u * 15u);
    EXPECT_EQ(map.GridInformations.at(78).get()->name(), "Map78");
    EXPECT_EQ(map.GridInformations.at(78).get()->require<eng::SpriteRenderer>().picture, "floor");
    EXPECT_EQ(map.GridInformations.at(0).get()->require<eng::SpriteRenderer>().picture, "wall0");
    EXPECT_EQ(m.cellOfToken("PPP"), 78);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(m.cellOfToken("ENEMY" + std::to_string(i)), map.EnemyPosission[static_cast<std::size_t>(i)]);
    ASSERT_EQ(map.EnemyObject.size(), 5u);
    EXPECT_EQ(map.EnemyObject[3].get()->name(), "ENEMY3");
    EXPECT_EQ(m.world().require("PPP").require<eng::SpriteRenderer>().sortingOrder, 1);

    // The camera follows the player; the cover is gone; the turns left show.
    EXPECT_EQ(m.world().mainCamera()->object().parent(), m.world().find("PPP"));
    EXPECT_FALSE(m.active("Loding"));
    EXPECT_FALSE(m.active("TimeOver"));
    EXPECT_EQ(m.text("TurnNum"), "200");
    // The move controls carry the names a press is told by.
    for (const char* name : {"UpMoveButton", "LeftMoveButton", "RightMoveButton", "DownMoveButton"}) EXPECT_TRUE(m.active(name)) << name;
}

TEST(MazeSetUp, GaugesGrowWithTheMaximaAndTheirWidthsAreLogged) {
    MazeWorld m;
    m.record().MAXHP = 150;
    m.record().HP = 90;
    m.record().MAXMENTAL = 100;
    m.record().MENTAL = 40;
    m.tw.log.clear();
    m.enter(1031);
    const auto& hp = m.world().require("YourHp");
    const auto& mp = m.world().require("YourMp");
    EXPECT_EQ(hp.require<eng::Slider>().maxValue(), 150);
    EXPECT_EQ(hp.require<eng::Slider>().value(), 90);
    EXPECT_EQ(mp.require<eng::Slider>().value(), 40);
    EXPECT_EQ(hp.size.x, 300);
    EXPECT_EQ(mp.size.x, 200);
    // Both left ends at x = -350.
    EXPECT_EQ(hp.localPosition.x, -200);
    EXPECT_EQ(hp.localPosition.y, 100);
    EXPECT_EQ(mp.localPosition.x, -250);
    EXPECT_EQ(mp.localPosition.y, 70);
    EXPECT_TRUE(m.tw.log.contains("300  200"));
}

TEST(MazeSetUp, AfterAWinTheMazeResumesWithTheMonstersLeft) {
    MazeWorld m;
    m.record().Date = 1073;
    // Monster 2 of five was beaten: the former 3 and 4 are now 2 and 3.
    keepMaze(m.record(), 79, {{88, 3}, {108, 5}, {270, 11}, {280, 7}});
    m.record().turn = 150;
    m.enter();
    const SuperMap& map = m.map();
    EXPECT_EQ(map.TotalEnemy, 4);
    EXPECT_EQ(map.PlayerPosission, 79);
    EXPECT_EQ(map.EnemyPosission, (std::vector<int>{88, 108, 270, 280}));
    EXPECT_EQ(map.Enemydate, (std::vector<int>{3, 5, 11, 7}));
    EXPECT_EQ(m.cellOfToken("ENEMY2"), 270);
    EXPECT_EQ(m.cellOfToken("PPP"), 79);
    EXPECT_EQ(m.record().turn, 150);
    EXPECT_EQ(m.text("TurnNum"), "150");
    EXPECT_EQ(m.record().Edate.size(), 4u);
}

TEST(MazeSetUp, AfterAnEscapeTheMonsterStandsOnAnotherFloorCell) {
    const seishun::MazeLayout& layout = *seishun::MazeDates::forDate(1073).layout;
    int lastFloor = -1;
    for (int i = 0; i < layout.size(); ++i) {
        if (layout.isFloor(i)) lastFloor = i;
    }
    std::set<int> landed;
    for (std::uint64_t seed = 1; seed <= 40; ++seed) {
        MazeWorld m(seed);
        m.record().Date = 1073;
        // Standing on the last floor cell before the escape, so a move off it shows.
        keepMaze(m.record(), 78, {{88, 3}, {lastFloor, 5}, {222, 8}}, 1);
        m.enter();
        const SuperMap& map = m.map();
        const int cell = map.EnemyPosission[1];
        EXPECT_TRUE(layout.isFloor(cell));
        EXPECT_NE(cell, lastFloor);
        EXPECT_EQ(map.EnemyPosission[0], 88);
        EXPECT_EQ(map.EnemyPosission[2], 222);
        EXPECT_EQ(m.cellOfToken("ENEMY1"), cell);
        // The record keeps the old cell until the next contact.
        EXPECT_EQ(m.record().EPosission[1], lastFloor);
        EXPECT_EQ(m.record().BattleEnemyNumber, 1);
        landed.insert(cell);
    }
    EXPECT_GT(landed.size(), 10u);
}

TEST(MazeSetUp, AnyOtherDateBuildsTheFallbackWithItsWallStart) {
    MazeWorld m;
    m.record().turn = 42;
    m.enter(1041);
    const SuperMap& map = m.map();
    EXPECT_EQ(map.GridMapHorizontalSize, 16);
    EXPECT_EQ(map.GridMapVerticalSize, 9);
    EXPECT_EQ(map.PlayerPosission, 106);
    EXPECT_EQ(map.Enemydate, (std::vector<int>{11}));
    EXPECT_EQ(map.EnemyPosission, (std::vector<int>{57}));
    EXPECT_EQ(m.record().turn, 42);
    EXPECT_EQ(m.cellOfToken("PPP"), 106);
}

// Edited saves: a monster outside the maze or of no known kind is left out, an index that names
// no monster relocates nobody, and lists of unequal length begin the maze afresh.
TEST(MazeSetUp, AnEditedRecordLeavesOutWhatCannotBePlayed) {
    MazeWorld m;
    m.record().Date = 1073;
    keepMaze(m.record(), 78, {{88, 3}, {5000, 5}, {222, 99}, {-4, 8}, {280, 7}}, 4);
    m.record().turn = 120;
    m.enter();
    const SuperMap& map = m.map();
    EXPECT_EQ(map.TotalEnemy, 2);
    EXPECT_EQ(map.Enemydate, (std::vector<int>{3, 7}));
    EXPECT_EQ(map.EnemyObject.size(), 2u);
    EXPECT_TRUE(m.tw.log.contains("cannot be played"));
    // The escaped monster (index 4, now 1) is relocated; the record mirrors the maze played.
    EXPECT_NE(map.EnemyPosission[1], 280);
    EXPECT_EQ(m.record().Edate, (std::vector<int>{3, 7}));
    EXPECT_EQ(m.record().BattleEnemyNumber, 1);
    EXPECT_EQ(m.record().turn, 120);
}

TEST(MazeSetUp, AnIndexThatNamesNoMonsterRelocatesNobody) {
    MazeWorld m;
    m.record().Date = 1073;
    keepMaze(m.record(), 99999, {{88, 3}, {108, 5}}, 7);
    m.enter();
    const SuperMap& map = m.map();
    EXPECT_EQ(map.EnemyPosission, (std::vector<int>{88, 108}));
    EXPECT_EQ(map.PlayerPosission, 78);  // outside the maze: the start cell
    EXPECT_EQ(m.record().BattleEnemyNumber, -1);
    EXPECT_TRUE(m.tw.log.contains("names no monster"));
}

TEST(MazeSetUp, ListsOfUnequalLengthBeginTheMazeAfresh) {
    MazeWorld m;
    m.record().Date = 1073;
    keepMaze(m.record(), 80, {{88, 3}, {108, 5}});
    m.record().Ebehave.pop_back();
    m.record().turn = 30;
    m.enter();
    EXPECT_EQ(m.map().TotalEnemy, 5);
    EXPECT_EQ(m.map().PlayerPosission, 78);
    EXPECT_EQ(m.record().turn, 200);
    EXPECT_EQ(m.record().Ebehave.size(), 5u);
    EXPECT_TRUE(m.tw.log.contains("afresh"));
}

} // namespace
