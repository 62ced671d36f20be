// The graduation date in scene "Movie": the endings scan over the flag slots with its cursor,
// one ending conversation per visit, then the closing one.
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "flow/Anime.h"
#include "state/Calendar.h"

namespace {

using testing_support::GameWorld;

// One visit of "Movie" on the graduation date, as a conversation leads back to it; returns the
// conversation named when the scene changes (the record is read in the frame of the change).
std::string visit(GameWorld& game) {
    game.record().MovieName = "NextDay";
    game.load("Movie");
    const double end = game.world().time() + 3.0;
    while (game.scene() == "Movie" && game.world().time() < end) game.step();
    return game.scene() == "NewConversation" ? game.record().ConvName : "<stayed in " + game.scene() + ">";
}

void graduate(GameWorld& game) {
    game.record().Date = seishun::calendar::kGraduationDay;
    game.record().a = 0;
}

TEST(GraduationEndings, OneVisitPerEndingInSlotOrderThenTheClosingConversation) {
    GameWorld game;
    graduate(game);
    game.record().FlagStateList[6] = "Dating";    // Sakura: no ending of her own
    game.record().FlagStateList[7] = "Dating";    // Kamo
    game.record().FlagStateList[8] = "Finished";  // Nasu
    EXPECT_EQ(visit(game), "EndingKamo");
    EXPECT_EQ(game.record().a, 8);
    EXPECT_EQ(visit(game), "EndingNasu");
    EXPECT_EQ(game.record().a, 9);
    EXPECT_EQ(visit(game), "EndingSave");
    EXPECT_EQ(game.record().a, 39);
    EXPECT_EQ(game.record().Date, seishun::calendar::kGraduationDay);
    EXPECT_FALSE(game.saved());
}

TEST(GraduationEndings, NoPartnerAndNoFinishedStoryGoesStraightToTheClose) {
    GameWorld game;
    graduate(game);
    game.record().FlagStateList[1] = "Good";
    game.record().FlagStateList[30] = "Bad";
    game.record().FlagStateList[31] = "Divorced";
    EXPECT_EQ(visit(game), "EndingSave");
}

TEST(GraduationEndings, LateSlotsBeforeTheClose) {
    GameWorld game;
    graduate(game);
    game.record().FlagStateList[36] = "Finished";  // Uozu
    game.record().FlagStateList[37] = "Dating";    // Kuma
    game.record().FlagStateList[38] = "Dating";    // Josco: no ending
    EXPECT_EQ(visit(game), "EndingUozu");
    EXPECT_EQ(visit(game), "EndingKuma");
    EXPECT_EQ(game.record().a, 38);
    EXPECT_EQ(visit(game), "EndingSave");
}

TEST(GraduationEndings, TheScanGoesOnFromTheCursor) {
    GameWorld game;
    graduate(game);
    game.record().FlagStateList[0] = "Finished";  // Ohmoriyama, before the cursor
    game.record().FlagStateList[9] = "Dating";    // Ueno
    game.record().a = 5;
    EXPECT_EQ(visit(game), "EndingUeno");
}

TEST(GraduationEndings, FlashesWhenTheSceneStarts) {
    GameWorld game;
    graduate(game);
    game.record().a = 40;  // every ending told: the scan has nothing left to load
    game.record().MovieName = "NextDay";
    game.load("Movie");
    game.step();
    const auto flashes = [&] {
        int n = 0;
        for (const eng::Object* child : game.world().require("Canvas").children()) n += child->name() == "WaitFlash(Clone)";
        return n;
    };
    EXPECT_EQ(flashes(), 2) << "the scene and the animation each flash";
    game.run(0.15);
    EXPECT_EQ(flashes(), 0);
}

TEST(GraduationEndings, NoWeekFollowsTheGraduationDate) {
    GameWorld game;
    graduate(game);
    game.record().a = 40;
    EXPECT_EQ(visit(game), "<stayed in Movie>");
    EXPECT_EQ(game.record().Date, seishun::calendar::kGraduationDay);
    EXPECT_FALSE(game.saved());
}

} // namespace
