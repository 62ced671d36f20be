// The current student's card in the week's screen.
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

namespace {

using testing_support::GameWorld;

// The name is written before the scene is entered. The second of running time lets the week's
// message appear, so that the tap has something to dismiss before the button is pressed.
void openCard(GameWorld& game) {
    game.record().NAME = "テスト";
    game.enter("NANIWO");
    game.tw.backend->runFor(1.0);
    game.tw.tap();  // the week's message is shown; the menu opens
    game.click("OpenButton");
}

TEST(StudentCard, ShowsTheNameTheScoresInTheF1FormAndTheSpecialMoves) {
    GameWorld game;
    game.record().Japanese = 67.89f;
    game.record().Math = 70;
    game.record().KillList = {"A", "B", "C"};
    openCard(game);
    ASSERT_TRUE(game.active("StudentIDCard"));
    EXPECT_EQ(game.text("MainName"), "氏名:    テスト");
    // The second decimal is cut off, not rounded: 67.89 shows as 67.8.
    EXPECT_EQ(game.text("JapaneseNum"), "67.8");
    EXPECT_EQ(game.text("MathNum"), "70.0");
    // Not set in this test, so this is the score the record starts with.
    EXPECT_EQ(game.text("EnglishNum"), "30.0");
    EXPECT_EQ(game.text("HissatuName"), "A/B/C");
    game.click("CloseButton");
    EXPECT_FALSE(game.active("StudentIDCard"));
    EXPECT_EQ(game.world().sceneName(), "NANIWO");
}

TEST(StudentCard, WithoutSpecialMovesSaysSoAndReadsTheRecordEachTimeItOpens) {
    GameWorld game;
    openCard(game);
    EXPECT_EQ(game.text("HissatuName"), "何もなし");
    game.click("CloseButton");
    // Changed while the card is closed and without entering the scene again, so only a fresh read
    // on opening can show it.
    game.record().KillList = {"胡蝶の夢"};
    game.record().Social = 41.25f;
    game.click("OpenButton");
    EXPECT_EQ(game.text("HissatuName"), "胡蝶の夢");
    EXPECT_EQ(game.text("SocialNum"), "41.2");
}

} // namespace
