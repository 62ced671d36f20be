// The people menu: who can be sought out this week, how the offered people are drawn, and the
// conversation that choosing one of them names.
#include "daily/NANIWOserihu.h"
#include "platform/widgets/Label.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "collection/Human.h"
#include "platform/widgets/Image.h"

#include <algorithm>
#include <vector>

namespace {

using testing_support::GameWorld;

// Marks characters as waiting to be sought out (by slot).
void seekable(GameWorld& game, std::initializer_list<std::size_t> slots) {
    // False marks a next meeting that the player has to seek out; true leaves it to chance, which
    // is how a new student's slots start.
    for (std::size_t slot : slots) game.record().NextRandomCheck[slot] = false;
}

// Builds the week's screen with the generator seeded right before the people are chosen.
seishun::NANIWOserihu& startWeek(GameWorld& game, std::uint64_t seed) {
    game.load("NANIWO");
    // Seeding after the load and before the first step makes the choice of people start from the
    // beginning of the seed's sequence. A second eng::Random with the same seed can then repeat
    // the draws, as the tests below do.
    game.world().random().seed(seed);
    game.step();
    return game.world().require("NANIWOSYSTEM").require<seishun::NANIWOserihu>();
}

// Waits for the message to type out, since an earlier tap would only speed it up, then goes
// through the main menu. A failed ASSERT leaves this helper but not the calling test, which goes
// on with its own checks.
void openPeopleMenu(GameWorld& game) {
    game.run(1.0);
    game.tap();
    game.click("Movement");
    ASSERT_TRUE(game.active("Urotukis"));
}

std::string pictureOf(const GameWorld& game, const char* button) {
    eng::Object* o = game.world().find(button);
    // A missing button gives a text that matches no expected picture, so the comparison fails with
    // a readable value instead of a null pointer being followed.
    if (o == nullptr) return "<gone>";
    return o->requireChild("Picture").require<eng::Image>().picture;
}

std::string captionOf(const GameWorld& game, const char* button) {
    eng::Object* o = game.world().find(button);
    if (o == nullptr) return "<gone>";
    return o->requireChild("Caption").require<eng::Label>().text;
}

TEST(PeopleMenu, NobodyToMeetRemovesAllThreeButtons) {
    GameWorld game;  // a new student: every next conversation comes by chance
    auto& naniwo = startWeek(game, 1);
    openPeopleMenu(game);
    for (const char* button : {"Human1", "Human2", "Human3"}) EXPECT_FALSE(game.active(button)) << button;
    EXPECT_TRUE(game.active("NobodyText"));
    // The way back has to stay even when there is nobody to choose.
    EXPECT_TRUE(game.active("Back2"));
    EXPECT_TRUE(naniwo.human1.empty());
}

TEST(PeopleMenu, OneCandidateIsOfferedFirst) {
    GameWorld game;
    seekable(game, {7});  // Kamo
    game.record().humancountflag[7] = 3;
    auto& naniwo = startWeek(game, 1);
    openPeopleMenu(game);
    EXPECT_EQ(naniwo.human1, "Kamo");
    EXPECT_EQ(pictureOf(game, "Human1"), "NewConv/Kamo");
    EXPECT_EQ(captionOf(game, "Human1"), "加茂 直樹");
    EXPECT_FALSE(game.active("Human2"));
    EXPECT_FALSE(game.active("Human3"));
    EXPECT_FALSE(game.active("NobodyText"));

    game.click("Human1");
    // The conversation is the character's name followed by their count in humancountflag, here 3
    // from slot 7.
    EXPECT_EQ(game.record().ConvName, "Kamo3");
    EXPECT_EQ(game.scene(), "NewConversation");
}

TEST(PeopleMenu, TwoCandidatesAreDrawnInTurn) {
    // The candidates are gathered by slot, not in the order in which they were marked, so the list
    // given to seekable may be in any order.
    const std::vector<std::string> slotOrder = {"Kamo", "Kiryu"};  // slots 7 and 30
    bool sawEachFirst[2] = {false, false};
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        GameWorld game;
        seekable(game, {30, 7});
        auto& naniwo = startWeek(game, seed);
        eng::Random probe(seed);
        std::vector<std::string> rest = slotOrder;
        // The upper bound of an integer range is excluded, so this gives 0 or 1. With 1, Kiryu
        // comes first, and after the erase Kamo is left at index 0.
        const auto first = static_cast<std::size_t>(probe.range(0, 2));
        const std::string expected1 = rest[first];
        rest.erase(rest.begin() + static_cast<long>(first));
        // The second draw is made from the one name left and can only give 0.
        EXPECT_EQ(probe.range(0, 1), 0);
        EXPECT_EQ(naniwo.human1, expected1) << "seed " << seed;
        EXPECT_EQ(naniwo.human2, rest[0]) << "seed " << seed;
        EXPECT_TRUE(naniwo.human3.empty());
        sawEachFirst[first] = true;

        openPeopleMenu(game);
        EXPECT_EQ(pictureOf(game, "Human1"), "NewConv/" + naniwo.human1);
        EXPECT_EQ(pictureOf(game, "Human2"), "NewConv/" + naniwo.human2);
        EXPECT_FALSE(game.active("Human3"));
    }
    // Guards the loop itself: if all twelve seeds gave the same order, the checks above would have
    // covered only one of the two cases.
    EXPECT_TRUE(sawEachFirst[0] && sawEachFirst[1]) << "either may come first";
}

TEST(PeopleMenu, ThreeOrMoreOfferAThirdWithoutShowingWho) {
    // Slot order of the candidates: Ohmoriyama 0, Kamo 7, Kiryu 30, Kuma 37.
    const std::vector<std::string> candidates = {"Ohmoriyama", "Kamo", "Kiryu", "Kuma"};
    for (std::uint64_t seed : {3u, 5u, 8u}) {
        GameWorld game;
        seekable(game, {37, 30, 7, 0});
        // The four counts differ, so a conversation named with another character's count would not
        // match: Kamo must give Kamo9 and Kuma Kuma2.
        game.record().humancountflag[30] = 4;
        game.record().humancountflag[37] = 2;
        game.record().humancountflag[0] = 6;
        game.record().humancountflag[7] = 9;
        auto& naniwo = startWeek(game, seed);

        eng::Random probe(seed);
        std::vector<std::string> rest = candidates;
        std::vector<std::string> drawn;
        // Draws without replacement from 4, 3 and then 2 names; the fourth candidate is not
        // offered. Draws of 1, 2 and 0 would give Kamo, then Kuma from the remaining Ohmoriyama,
        // Kiryu and Kuma, then Ohmoriyama.
        for (int n = 4; n > 1; --n) {
            const auto i = static_cast<std::size_t>(probe.range(0, n));
            drawn.push_back(rest[i]);
            rest.erase(rest.begin() + static_cast<long>(i));
        }
        EXPECT_EQ(naniwo.human1, drawn[0]);
        EXPECT_EQ(naniwo.human2, drawn[1]);
        EXPECT_EQ(naniwo.human3, drawn[2]);

        openPeopleMenu(game);
        EXPECT_EQ(pictureOf(game, "Human1"), "NewConv/" + drawn[0]);
        EXPECT_EQ(pictureOf(game, "Human2"), "NewConv/" + drawn[1]);
        EXPECT_EQ(pictureOf(game, "Human3"), "") << "the third keeps the scene's own face";
        // The captions name the first two as the dictionary does; the third stays a surprise.
        EXPECT_EQ(captionOf(game, "Human1"), seishun::characterName(game.world(), drawn[0]).value());
        EXPECT_EQ(captionOf(game, "Human2"), seishun::characterName(game.world(), drawn[1]).value());
        EXPECT_EQ(captionOf(game, "Human3"), "？？？");

        game.click("Human3");
        // The button hides who the third person is, but the click must still lead to the one
        // drawn, with the count of that person's own slot.
        const auto slot = *game.record().slotOfCharacter(drawn[2]);
        EXPECT_EQ(game.record().ConvName, drawn[2] + std::to_string(game.record().humancountflag[slot]));
        EXPECT_EQ(game.scene(), "NewConversation");
    }
}

TEST(PeopleMenu, ChosenSecondPersonNamesTheirNextConversation) {
    GameWorld game;
    seekable(game, {7, 30});
    game.record().humancountflag[7] = 2;
    game.record().humancountflag[30] = 5;
    auto& naniwo = startWeek(game, 4);
    openPeopleMenu(game);
    // Copied before the click, because choosing a person leaves the scene that naniwo belongs to.
    // Which of the two comes second depends on the seed, so the expected name is worked out from
    // this copy.
    const std::string second = naniwo.human2;
    game.click("Human2");
    EXPECT_EQ(game.record().ConvName, second == "Kamo" ? "Kamo2" : "Kiryu5");
}

struct ExclusionCase {
    std::size_t slot;
    const char* state;
    bool offered;
};

class PeopleCandidates : public ::testing::TestWithParam<ExclusionCase> {};

TEST_P(PeopleCandidates, OnlyOpenStoriesOfSeekableCharacters) {
    const ExclusionCase& row = GetParam();
    GameWorld game;
    // With only this slot marked there is one candidate at most, so human1 alone tells whether it
    // was accepted and the seed has no influence.
    seekable(game, {row.slot});
    game.record().FlagStateList[row.slot] = row.state;
    auto& naniwo = startWeek(game, 1);
    EXPECT_EQ(!naniwo.human1.empty(), row.offered);
    if (row.offered) {
        EXPECT_EQ(naniwo.human1, game.record().HumanList[row.slot]);
    }
}

// The rows for slot 7 vary the state: Null, Good and Bad leave the character on offer, while
// Dating, Finished and Divorced rule them out although the slot is marked. The other rows keep
// Null and vary the slot, and of these only 36 is offered.
INSTANTIATE_TEST_SUITE_P(
    Slots, PeopleCandidates,
    ::testing::Values(ExclusionCase{7, "Null", true}, ExclusionCase{7, "Good", true}, ExclusionCase{7, "Bad", true},
                      ExclusionCase{7, "Dating", false}, ExclusionCase{7, "Finished", false},
                      ExclusionCase{7, "Divorced", false},
                      // Characters who only come by chance or by date.
                      ExclusionCase{10, "Null", false}, ExclusionCase{6, "Null", false}, ExclusionCase{35, "Null", false},
                      ExclusionCase{13, "Null", false}, ExclusionCase{38, "Null", false},
                      // Empty slots.
                      ExclusionCase{20, "Null", false}, ExclusionCase{39, "Null", false},
                      ExclusionCase{36, "Null", true}));

} // namespace
