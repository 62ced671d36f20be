// Scene "Movie": the four-frame animations, the follow-up conversation of each activity, the
// week advance with its automatic save, and the shut-in road.
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "flow/Anime.h"
#include "platform/widgets/Image.h"

namespace {

using seishun::SaveFlag;
using testing_support::GameWorld;

// Runs frames until the scene changes to `name` or the time runs out; checks the record at the
// very frame of the change, before the next scene's controllers start.
bool runUntilScene(GameWorld& game, const std::string& name, double limit) {
    // The limit is world time, which advances with the frames run, so the result does not depend
    // on the speed of the machine.
    const double end = game.world().time() + limit;
    while (game.scene() != name && game.world().time() < end) game.step();
    // The scene is compared once more, so a change on the last permitted frame still counts.
    return game.scene() == name;
}

// The name goes into the record before the load because the scene chooses its animation from it.
void playMovie(GameWorld& game, const char* movieName) {
    game.record().MovieName = movieName;
    game.load("Movie");
}

struct FollowUpCase {
    const char* movie;
    const char* conversation;
    int clubWeeks;  // baseballcount after one animation, from 4
};

class MovieFollowUp : public ::testing::TestWithParam<FollowUpCase> {};

TEST_P(MovieFollowUp, NamesTheStatusConversationAfterFourFrames) {
    const FollowUpCase& row = GetParam();
    GameWorld game;
    // Club must raise this to 5 and the other activities must leave it at 4, so an increase on the
    // wrong road shows.
    game.record().baseballcount = 4;
    // The pending changes are not zero, so applying or clearing them too early in this scene would
    // be noticed below.
    game.record().DELTAHP = -30;
    game.record().DELTAMath = 1.5f;
    game.record().Date = 1052;
    playMovie(game, row.movie);
    // 1.9 s is just short of 4 × 0.5 = 2.0 s; the change must then come within the next 0.3 s.
    game.run(1.9);
    EXPECT_EQ(game.scene(), "Movie") << "four frames of 0.5 s";
    ASSERT_TRUE(runUntilScene(game, "NewConversation", 0.3));
    EXPECT_EQ(game.record().ConvName, row.conversation);
    EXPECT_EQ(game.record().baseballcount, row.clubWeeks);
    // The pending changes are the status conversation's to apply.
    EXPECT_EQ(game.record().DELTAHP, -30.0f);
    EXPECT_EQ(game.record().DELTAMath, 1.5f);
    EXPECT_EQ(game.record().Date, 1052);
    EXPECT_FALSE(game.saved());
}

INSTANTIATE_TEST_SUITE_P(Activities, MovieFollowUp,
                         ::testing::Values(FollowUpCase{"StudyGood", "Studied", 4}, FollowUpCase{"StudyNormal", "Studied", 4},
                                           FollowUpCase{"StudyBad", "Studied", 4}, FollowUpCase{"Club", "Clubed", 5},
                                           FollowUpCase{"Lest", "Lested", 4}));

TEST(MovieFrames, ShowOneFrameAtATimeEveryHalfSecond) {
    GameWorld game;
    playMovie(game, "Lest");
    game.step();  // the scene starts and the animation begins
    eng::Object& lest = game.world().require("Lest");
    EXPECT_FALSE(game.world().require("anime").child("Club")->activeSelf()) << "only the chosen animation plays";
    // Joins the names of all visible frames, so two shown at once give a text such as mai1mai2 and
    // fail the comparison.
    auto shown = [&] {
        std::string frames;
        for (const char* mai : {"mai1", "mai2", "mai3", "mai4"}) {
            if (lest.requireChild(mai).activeSelf()) frames += mai;
        }
        return frames;
    };
    EXPECT_EQ(shown(), "mai1");
    EXPECT_EQ(lest.requireChild("mai1").require<eng::Image>().picture, "anime/Lest_1");
    // 0.45 s lies before the first change at 0.5 s and the 0.1 s below goes past it. Each later
    // half second lands just after the next change.
    game.run(0.45);
    EXPECT_EQ(shown(), "mai1");
    game.run(0.1);
    EXPECT_EQ(shown(), "mai2");
    EXPECT_EQ(lest.requireChild("mai2").require<eng::Image>().picture, "anime/Lest_2");
    game.run(0.5);
    EXPECT_EQ(shown(), "mai3");
    game.run(0.5);
    EXPECT_EQ(shown(), "mai4");
}

// One ended week and what must follow it. The conversation is compared only in a row that does not
// save.
struct AdvanceCase {
    int date;
    int next;
    bool saved;
    const char* scene;
    const char* conversation;  // for the graduation
};

class WeekAdvance : public ::testing::TestWithParam<AdvanceCase> {};

TEST_P(WeekAdvance, NextDayMovesTheDateOnAndSaves) {
    const AdvanceCase& row = GetParam();
    GameWorld game;
    game.record().Date = row.date;
    game.record().NAME = "テスト";
    // Starts from the other kind of save, so PassiveSave afterwards shows that the week advance
    // saved by itself, and an unchanged flag shows that it did not.
    game.lifetime().CorrectSaveFlag = SaveFlag::ActiveSave;
    playMovie(game, "NextDay");
    // Stops at the frame of the change, before the next scene's controllers can alter the record.
    ASSERT_TRUE(runUntilScene(game, row.scene, 2.5));
    EXPECT_EQ(game.record().Date, row.next);
    EXPECT_EQ(game.saved(), row.saved);
    if (row.saved) {
        EXPECT_EQ(game.lifetime().CorrectSaveFlag, SaveFlag::PassiveSave);
        EXPECT_TRUE(game.lifetime().SaveOrNot);
        const auto file = game.tw.storage->readText("/lagoon.json");
        ASSERT_TRUE(file.has_value());
        // Searches the raw text for the new date, for example "Date":1044, so a save made before
        // the advance would fail. The search relies on the file having no space after the colon.
        EXPECT_NE(file->find("\"Date\":" + std::to_string(row.next)), std::string::npos) << "saved after the advance";
    } else {
        EXPECT_EQ(game.lifetime().CorrectSaveFlag, SaveFlag::ActiveSave);
        EXPECT_EQ(game.record().ConvName, row.conversation);
    }
}

// The last digit counts weeks to 4 and then the month moves on, as in 1044 to 1051. Graduation
// breaks this: 3023 goes straight to 3031, without a fourth week and without a save.
INSTANTIATE_TEST_SUITE_P(Dates, WeekAdvance,
                         ::testing::Values(AdvanceCase{1043, 1044, true, "NANIWO", ""},
                                           AdvanceCase{1044, 1051, true, "NANIWO", ""},
                                           AdvanceCase{1124, 1011, true, "NANIWO", ""},
                                           AdvanceCase{1034, 2041, true, "NANIWO", ""},
                                           AdvanceCase{2034, 3041, true, "NANIWO", ""},
                                           AdvanceCase{3014, 3021, true, "NANIWO", ""},
                                           AdvanceCase{3023, 3031, false, "NewConversation", "Sotsugyosiki"}));

TEST(WeekAdvance, TheNextWeekOpensWithItsOwnDate) {
    GameWorld game;
    game.record().Date = 1072;
    playMovie(game, "NextDay");
    ASSERT_TRUE(runUntilScene(game, "NANIWO", 2.5));
    // The scene has only just changed; this frame lets its controllers start and set the pictures.
    game.step();
    EXPECT_EQ(game.world().require("Month1").require<eng::Image>().picture, "Numbers/number7");
    EXPECT_EQ(game.world().require("Week").require<eng::Image>().picture, "Numbers/number3");
    // Gives the line time to be typed out before it is compared.
    game.run(1.0);
    EXPECT_EQ(game.text("SerihuText"), "今日はテストだぞ！！！");  // 1073 is a test day
}

// The three animations follow one another inside the same scene, each naming the next in the
// record. With four frames each they last 2.0, 2.8 and 4.0 s.
TEST(ShutInRoad, ThreeEverSlowerAnimationsEndInTheShutInEnding) {
    GameWorld game;
    game.record().Date = 2062;
    game.record().MENTAL = 0;
    playMovie(game, "NextNextNextDay");
    game.step();
    eng::Object& anime = game.world().require("anime");
    EXPECT_TRUE(anime.child("NextNextNextDay")->activeSelf());

    // The runs stop just before and just after each boundary: 1.95 and 2.05 s around 2.0 s, then
    // 4.75 and 4.9 s around 4.8 s.
    game.run(1.95);
    EXPECT_TRUE(anime.child("NextNextNextDay")->activeSelf()) << "0.5 s a frame";
    game.run(0.1);
    EXPECT_FALSE(anime.child("NextNextNextDay")->activeSelf());
    EXPECT_TRUE(anime.child("NextNextNextDay2")->activeSelf());
    EXPECT_EQ(game.record().MovieName, "NextNextNextDay2");
    EXPECT_TRUE(anime.path("NextNextNextDay2/mai1")->activeSelf()) << "the next animation starts from its first frame";

    game.run(2.7);
    EXPECT_TRUE(anime.child("NextNextNextDay2")->activeSelf()) << "0.7 s a frame";
    game.run(0.15);
    EXPECT_TRUE(anime.child("NextNextNextDay3")->activeSelf());
    EXPECT_EQ(game.record().MovieName, "NextNextNextDay3");

    // This reaches about 8.6 s, short of the end at 2.0 + 2.8 + 4.0 = 8.8 s, and the following
    // wait of up to 0.4 s covers it.
    game.run(3.7);
    EXPECT_EQ(game.scene(), "Movie") << "1.0 s a frame";
    ASSERT_TRUE(runUntilScene(game, "NewConversation", 0.4));
    EXPECT_EQ(game.record().ConvName, "HikikomoriEnding");
    EXPECT_EQ(game.record().Date, 2062) << "the date does not advance on this road";
    EXPECT_FALSE(game.saved());
}

TEST(MovieFrames, ANameWithoutAnAnimationStaysInTheScene) {
    GameWorld game;
    playMovie(game, "Nothing");
    // Longer than the slowest single animation, which takes 4.0 s, so a late scene change would be
    // seen. The unknown name is reported in the log and does not throw.
    game.run(5.0);
    EXPECT_EQ(game.scene(), "Movie");
    EXPECT_TRUE(game.tw.log.contains("no animation named 'Nothing'"));
}

} // namespace
