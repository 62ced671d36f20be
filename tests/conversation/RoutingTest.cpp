// Where an event conversation leads: endings and hints, the common test's university, the
// episode count, the template's scene, dated events with their girlfriend, tournament, draft and
// second-stage forms, and chance encounters.
#include "conversation/SuperConversation.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "conversation/EventRouter.h"
#include "platform/Random.h"
#include "state/Mystatus.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

namespace {

using seishun::EventRouter;
using seishun::Mystatus;
using seishun::NextBamen;
using seishun::Universities;

// A router over a record, with a given count of finished students in the lifetime records.
struct Routing {
    // A test sets up this record before routing and reads the result from it afterwards: the
    // router writes the next conversation, the movie name, the university and the episode counts
    // here, not into its return value.
    Mystatus record;
    // Seeded with 1, so a test that does not reseed it gets the same draws on each run. Tests that
    // need a spread of outcomes reseed it for each try.
    eng::Random random{1};
    // What the router's callback reports. The hint tests depend on it: 1 leads to Hint0, 5 to one
    // of the drawn hints.
    std::size_t finished = 0;
    // Counts calls of the callback, so that a test can show that a route never needed the lifetime
    // records.
    int finishedAsked = 0;

    // Builds a new router on each call, so only the record and the random generator carry anything
    // from one route to the next. The callback captures this and reads the count when it is
    // called: set the count before routing, and do not keep the router longer than this struct.
    EventRouter router() {
        return EventRouter(record, random, [this] {
            ++finishedAsked;
            return finished;
        });
    }
    // The default successor, Event, leaves the destination to the date and to chance; the other
    // values name a scene outright. The returned decision holds just the scene and its effects, so
    // a test checks the record as well.
    EventRouter::Decision route(std::string_view name, NextBamen next = NextBamen::Event, std::string_view nextConv = "",
                                Universities univ = Universities::Ronin) {
        return router().route({.name = name, .NextScene = next, .NextConv = nextConv, .Univ = univ});
    }
    // The slot found for a name indexes the state, episode count and random check lists alike. The
    // lookup is dereferenced unchecked, so the name must belong to a character with a slot.
    void setState(const char* character, const char* state) { record.FlagStateList[*record.slotOfCharacter(character)] = state; }
    // Returns a reference, so the same helper serves to read a count and to set one.
    int& count(const char* character) { return record.humancountflag[*record.slotOfCharacter(character)]; }
};

// One conversation of the ending family, the conversation it must lead to, and whether it takes
// over the template's university on the way.
struct EndingCase {
    const char* name;
    const char* next;
    bool setsUniversity;
};

class EndingFamily : public ::testing::TestWithParam<EndingCase> {};

// The template disagrees with the expected ending on purpose. If the router followed it, the scene
// would be TitleDummy or the conversation Kiryu2, so a pass shows that the conversation's name is
// decided on before the template's successor is looked at.
TEST_P(EndingFamily, LeadsToItsEndingWhateverTheTemplateSays) {
    const EndingCase& row = GetParam();
    Routing r;
    // One finished student makes the two EndingSave rows end at Hint0 without depending on a draw.
    r.finished = 1;
    // On this date an ordinary conversation grants its template's university. The two EndingSave
    // rows must still end as 浪人, which shows that they do not reach that step.
    r.record.Date = 3013;
    r.record.MovieName = "Kept";
    // Taken before routing because two rows are conversations of this character, and an episode
    // count can grow during a route.
    const int ohmoriyama = r.count("Ohmoriyama");
    const auto decision = r.route(row.name, NextBamen::Title, "Kiryu2", Universities::Geinin);
    EXPECT_EQ(decision.scene, "NewConversation");
    EXPECT_EQ(r.record.ConvName, row.next);
    // 浪人 is what a fresh record holds, so for the rows marked false this means that the university
    // was left alone.
    EXPECT_EQ(r.record.university, row.setsUniversity ? "芸人" : "浪人");
    // Most other routes replace the movie name, for example with NextDay; an ending must keep the
    // old one.
    EXPECT_EQ(r.record.MovieName, "Kept");
    EXPECT_EQ(r.count("Ohmoriyama"), ohmoriyama) << "the ending family ends the routing";
}

// The endings form chains: Ohmoriyama7 leads to OhmoriyamaEndingBad, that leads to EndingSave, and
// the numbered EndingSave conversations lead to a hint. The last two rows differ in leaving the
// university as it is.
INSTANTIATE_TEST_SUITE_P(Rows, EndingFamily,
                         ::testing::Values(EndingCase{"HikikomoriEnding", "EndingSave", true},
                                           EndingCase{"OhmoriyamaEndingBad", "EndingSave", true},
                                           EndingCase{"SeitoEndingBad", "EndingSave", true},
                                           EndingCase{"Ohmoriyama7", "OhmoriyamaEndingBad", true},
                                           EndingCase{"Seito7-0", "SeitoEndingBad", true},
                                           EndingCase{"Draft1", "EndingSave", true}, EndingCase{"Draft3", "EndingSave", true},
                                           EndingCase{"StaticEvent3023Samrai", "EndingSave", true},
                                           EndingCase{"EndingSave1", "Hint0", false}, EndingCase{"EndingSave3", "Hint0", false}));

// The count already includes the student who has just finished, so the first one is seen as 1 and
// not as 0.
TEST(Hints, TheFirstStudentGetsHintZero) {
    Routing r;
    r.finished = 1;
    r.route("EndingSave1");
    EXPECT_EQ(r.record.ConvName, "Hint0");
}

// Comparing whole sets checks both directions: a hint outside 1 to 13, such as Hint0, fails the
// test, and so does one that never turns up. With 400 seeds for 13 hints, an even draw leaves one
// out with negligible probability.
TEST(Hints, LaterStudentsGetOneOfTheThirteen) {
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 400; ++seed) {
        Routing r;
        r.random.seed(seed);
        r.finished = 5;
        r.route("EndingSave3");
        seen.insert(r.record.ConvName);
    }
    std::set<std::string> expected;
    for (int i = 1; i <= 13; ++i) expected.insert("Hint" + std::to_string(i));
    EXPECT_EQ(seen, expected);
}

// The count is passed as a callback and not as a number, so an ordinary route can finish without
// calling it. Reading the count up front in the router would break this.
TEST(Hints, OnlyTheLastConversationsAskForTheLifetimeRecords) {
    Routing r;
    r.route("Studied", NextBamen::Movie);
    EXPECT_EQ(r.finishedAsked, 0);
}

// Each case has its own record, since a university granted in one would hide the result of the
// next. The first shows the grant, the second that 浪人 does not overwrite, and the third that the
// day before leaves the record alone.
TEST(CommonTest, TheConversationOfThatDayGrantsItsUniversity) {
    Routing granted;
    granted.record.Date = 3013;
    granted.route("CenterFinished1", NextBamen::Movie, "", Universities::Keio);
    EXPECT_EQ(granted.record.university, "慶凰大学");

    // Starts from 芸人 because a record still at 浪人 would look the same whether or not the
    // template's 浪人 had been written.
    Routing kept;
    kept.record.Date = 3013;
    kept.record.university = "芸人";
    kept.route("CenterFinished6", NextBamen::Movie, "", Universities::Ronin);
    EXPECT_EQ(kept.record.university, "芸人") << "浪人 grants nothing";

    // Keio would be visible if it were granted here, so the unchanged 浪人 shows that a template's
    // university alone is not enough.
    Routing otherDay;
    otherDay.record.Date = 3012;
    otherDay.route("StatusPlain", NextBamen::Movie, "", Universities::Keio);
    EXPECT_EQ(otherDay.record.university, "浪人");
}

// The four routes share one record, whose counts start at 1. A count goes up by one and is not set
// from the number in the name: Kiryu3Good moves Kiryu from 1 to 2, not to 4. Suffixes such as Good
// or -1 do not prevent the match.
TEST(EpisodeCount, GrowsForTheCharacterOfTheConversation) {
    Routing r;
    r.route("Kiryu3Good", NextBamen::Movie);
    r.route("Nasu2-1", NextBamen::Movie);
    r.route("Ohmoriyama8", NextBamen::Movie);
    r.route("StaticEvent1071", NextBamen::Movie);
    EXPECT_EQ(r.count("Kiryu"), 2);
    EXPECT_EQ(r.count("Nasu"), 2);
    // Still at its starting value: Ohmoriyama8 does not raise the count, although its name begins
    // with the character's.
    EXPECT_EQ(r.count("Ohmoriyama"), 1);
}

// A successor named by the template, with the scene, movie name and music it must produce.
struct SceneCase {
    NextBamen next;
    const char* scene;
    const char* movieName;
    bool battleMusic;
};

class FixedSuccessor : public ::testing::TestWithParam<SceneCase> {};

// All rows pass Kiryu2 as the next conversation, but only the NewConversation row may carry it
// into the record. This guards against a conversation name being left behind for a scene that did
// not ask for one.
TEST_P(FixedSuccessor, LoadsTheScene) {
    const SceneCase& row = GetParam();
    Routing r;
    r.record.Date = 1071;  // a dated event's date: a fixed successor wins over it
    r.record.MovieName = "Kept";
    const auto decision = r.route("Studied", row.next, "Kiryu2");
    EXPECT_EQ(decision.scene, row.scene);
    EXPECT_EQ(r.record.MovieName, row.movieName);
    EXPECT_EQ(decision.battleMusic, row.battleMusic);
    EXPECT_FALSE(decision.waitFlash);
    EXPECT_EQ(r.record.ConvName, row.next == NextBamen::NewConversation ? "Kiryu2" : "");
}

// The scene has the same name as the enumerator except for Title, which loads TitleDummy. Title is
// also the one row that keeps the movie name, and Kmp the one that asks for the battle music.
INSTANTIATE_TEST_SUITE_P(Rows, FixedSuccessor,
                         ::testing::Values(SceneCase{NextBamen::Movie, "Movie", "NextDay", false},
                                           SceneCase{NextBamen::NewConversation, "NewConversation", "NextDay", false},
                                           SceneCase{NextBamen::NANIWO, "NANIWO", "NextDay", false},
                                           SceneCase{NextBamen::Kmp, "Kmp", "NextDay", true},
                                           SceneCase{NextBamen::BattleScene, "BattleScene", "NextDay", false},
                                           SceneCase{NextBamen::Title, "TitleDummy", "Kept", false}));

// ---- Dated events ------------------------------------------------------------------------------

struct DatedCase {
    // Names the row in test output; it takes no part in the routing.
    const char* what;
    int date;
    const char* name;
    // The characters put into the Dating state before routing. An empty list means that nobody is.
    std::vector<const char*> dating;
    const char* expected;
};

// Lets the test framework print a row by its description instead of its raw bytes. It has to stay
// in the namespace of the struct to be found by argument-dependent lookup.
std::ostream& operator<<(std::ostream& out, const DatedCase& row) { return out << row.what; }

class DatedEvent : public ::testing::TestWithParam<DatedCase> {};

// The successor stays at Event, so the name in the record can only come from the date, the
// finished conversation's name and who is dating.
TEST_P(DatedEvent, NamesTheEventOfTheDay) {
    const DatedCase& row = GetParam();
    Routing r;
    r.record.Date = row.date;
    for (const char* girl : row.dating) r.setState(girl, "Dating");
    const auto decision = r.route(row.name);
    EXPECT_EQ(decision.scene, "NewConversation");
    EXPECT_FALSE(decision.waitFlash);
    EXPECT_EQ(r.record.ConvName, row.expected);
}

// GirlBif in the finished conversation's name asks for the girlfriend form. Nobody dating gives
// NoGirls, one appends her name, and two give Owakare. Without the mark a girlfriend changes
// nothing, and on a day such as 1042 the mark itself is ignored. Yagiyama is not counted as a
// girlfriend here, so 1022 gives NoGirls even while she is dating.
INSTANTIATE_TEST_SUITE_P(
    Girlfriends, DatedEvent,
    ::testing::Values(DatedCase{"no girlfriend mark", 1071, "Studied", {"Nasu"}, "StaticEvent1071"},
                      DatedCase{"mark, nobody dating", 1071, "StatusGirlBif1071", {}, "NoGirls"},
                      DatedCase{"mark, one dating", 1071, "StatusGirlBif1071", {"Nasu"}, "StaticEvent1071Nasu"},
                      DatedCase{"mark, Sakura dating", 1094, "StatusGirlBif1094", {"Sakura"}, "StaticEvent1094Sakura"},
                      DatedCase{"mark, two dating", 1071, "StatusGirlBif1071", {"Nasu", "Ueno"}, "Owakare"},
                      DatedCase{"mark on a day without girlfriends", 1042, "StatusGirlBif1042", {"Nasu"}, "StaticEvent1042"},
                      DatedCase{"a girl who is no girlfriend", 1022, "StatusGirlBif1022", {"Yagiyama"}, "NoGirls"}));

INSTANTIATE_TEST_SUITE_P(OtherDates, DatedEvent,
                         ::testing::Values(DatedCase{"a dated event", 2104, "Clubed", {}, "StaticEvent2104"}));

// A university in the record and the second-stage conversation expected for it.
struct SecondStageCase {
    const char* university;
    const char* expected;
};

class SecondStage : public ::testing::TestWithParam<SecondStageCase> {};

// Only the university varies between the rows. The date and the finished conversation are the
// same, so the suffix must come from the record.
TEST_P(SecondStage, AppendsTheKindOfUniversity) {
    Routing r;
    r.record.Date = 3023;
    r.record.university = GetParam().university;
    r.route("Studied");
    EXPECT_EQ(r.record.ConvName, GetParam().expected);
}

// 塔強大学 and 浪人 have forms of their own and the rest share Sonota. 芸人 is included to show that a
// career which is no university also takes the shared form.
INSTANTIATE_TEST_SUITE_P(Kinds, SecondStage,
                         ::testing::Values(SecondStageCase{"塔強大学", "StaticEvent3023Tokyo"},
                                           SecondStageCase{"浪人", "StaticEvent3023Samrai"},
                                           SecondStageCase{"慶凰大学", "StaticEvent3023Sonota"},
                                           SecondStageCase{"芸人", "StaticEvent3023Sonota"}));

// A club count of 200 would win any draw out of 100, so the count cannot be the cause of
// NoKoshien; the state Good is simply not enough.
TEST(Koshien, WithoutYagiyamaDatingTheSchoolStaysHomeWithoutADraw) {
    Routing r;
    r.record.Date = 2063;
    r.record.baseballcount = 200;
    r.setState("Yagiyama", "Good");
    r.route("Clubed");
    EXPECT_EQ(r.record.ConvName, "NoKoshien");
    EXPECT_FALSE(r.record.koshienflag);
    // A second generator with the same seed is the yardstick: both give the same next number only
    // if the router took none. The wide range makes a chance match very unlikely.
    eng::Random untouched{1};
    EXPECT_EQ(r.random.range(0, 1000000), untouched.range(0, 1000000)) << "no draw was made";
}

// A club count of 45 gives 55 in 100, so about 1100 of the 2000 seeds should reach the tournament.
// The limits of 1000 and 1200 are more than four standard deviations away, yet narrow enough to
// notice a missing ten points. The seeds are fixed, so the outcome does not vary between runs.
TEST(Koshien, WithYagiyamaDatingTheChanceIsTheClubCountPlusTen) {
    int reached = 0;
    constexpr int kSeeds = 2000;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Routing r;
        r.random.seed(static_cast<std::uint64_t>(seed));
        r.record.Date = 2063;
        r.record.baseballcount = 45;
        r.setState("Yagiyama", "Dating");
        r.route("Clubed");
        const bool koshien = r.record.ConvName == "Koshien";
        EXPECT_TRUE(koshien || r.record.ConvName == "NoKoshien") << r.record.ConvName;
        // The flag and the conversation must agree on each try, because the draft later reads the
        // flag and not the conversation's name.
        EXPECT_EQ(r.record.koshienflag, koshien);
        reached += koshien ? 1 : 0;
    }
    // 55 in 100.
    EXPECT_GT(reached, kSeeds * 50 / 100);
    EXPECT_LT(reached, kSeeds * 60 / 100);

    // 90 plus 10 makes 100, which no draw can miss, so one try is enough. It also uses the other
    // tournament date and a different finished conversation.
    Routing certain;
    certain.record.Date = 1063;
    certain.record.baseballcount = 90;
    certain.setState("Yagiyama", "Dating");
    certain.route("Studied");
    EXPECT_EQ(certain.record.ConvName, "Koshien");
}

TEST(Draft, FollowsTheClubCountAndTheTournament) {
    // Tallies the conversations reached over 1000 seeds. A name that never comes up has no entry,
    // so comparing with a map of one entry proves that all the tries ended the same way.
    auto outcomes = [](int clubWeeks, bool koshien, const char* name) {
        std::map<std::string, int> seen;
        for (std::uint64_t seed = 1; seed <= 1000; ++seed) {
            Routing r;
            r.random.seed(seed);
            r.record.Date = 3103;
            r.record.baseballcount = clubWeeks;
            r.record.koshienflag = koshien;
            r.route(name);
            ++seen[r.record.ConvName];
        }
        return seen;
    };
    // Run with the tournament flag set, to show that even this bonus does not lift a count of 30
    // into the draft.
    EXPECT_EQ(outcomes(30, true, "DraftDay"), (std::map<std::string, int>{{"Draft5", 1000}})) << "30 club weeks are too few";
    EXPECT_EQ(outcomes(130, false, "DraftDay"), (std::map<std::string, int>{{"Draft1", 1000}}));
    const auto middling = outcomes(50, false, "DraftDay");  // first round below 30, third below 50
    // The three outcomes split as about 30, 20 and 50 in 100, so Draft5 must be seen more often
    // than Draft1.
    EXPECT_EQ(middling.size(), 3U);
    EXPECT_GT(middling.at("Draft5"), middling.at("Draft1"));
    // Uses the same seeds and club count as the run before, so the flag is the only cause of a
    // difference.
    const auto withKoshien = outcomes(50, true, "DraftDay");  // the count counts as 60
    EXPECT_GT(withKoshien.at("Draft1"), middling.at("Draft1"));
    // The date and the count of 130 that gave Draft1 a thousand times now give the plain dated
    // event, because the finished conversation has a different name.
    EXPECT_EQ(outcomes(130, false, "Studied"), (std::map<std::string, int>{{"StaticEvent3103", 1000}}))
        << "only a draft conversation leads to the draft";
}

// ---- Chance encounters -------------------------------------------------------------------------

TEST(ChanceEncounter, HappensAtMostHalfTheTimeAndOnlyWithOpenStories) {
    // Their stories are closed by the states set below: Finished, Dating and Divorced.
    const std::set<std::string> closed = {"Kiryu", "Nasu", "Ueno"};
    // Their states stay open; it is the random check, set to false below, that keeps them out of
    // the draw.
    const std::set<std::string> soughtOut = {"Kamo", "Ohji"};
    // These five are left out by name, whatever their state or random check says, so the loop does
    // nothing to prepare them.
    const std::set<std::string> neverByChance = {"Oharai", "Sakura", "Nagasaki", "Josco", "Sandwich"};
    int none = 0;
    std::map<std::string, int> met;
    constexpr int kSeeds = 3000;
    for (int seed = 1; seed <= kSeeds; ++seed) {
        Routing r;
        r.random.seed(static_cast<std::uint64_t>(seed));
        r.record.Date = 1051;
        r.setState("Kiryu", "Finished");
        r.setState("Nasu", "Dating");
        r.setState("Ueno", "Divorced");
        // Belize alone has both a state and a raised count, so that one character tests the full
        // form of an episode's name: Belize, 4 and Good make Belize4Good.
        r.setState("Belize", "Good");
        r.count("Belize") = 4;
        for (const auto& name : soughtOut) r.record.NextRandomCheck[*r.record.slotOfCharacter(name)] = false;
        const auto decision = r.route("Studied");
        // NextDay marks a day on which nobody was met. Such a try is checked and left out of the
        // tally, whose keys must all be episode names.
        if (r.record.MovieName == "NextDay") {
            ++none;
            EXPECT_EQ(decision.scene, "Movie");
            EXPECT_FALSE(decision.waitFlash);
            continue;
        }
        EXPECT_EQ(decision.scene, "NewConversation");
        // The wait for the flash belongs to chance meetings: the dated events and fixed successors
        // above expect it to be false.
        EXPECT_TRUE(decision.waitFlash);
        ++met[r.record.ConvName];
    }
    // Half is a lower limit and not an exact share, since a draw can also end without a meeting
    // for other reasons, such as picking an excluded character.
    EXPECT_GE(none, kSeeds / 2);
    std::set<std::string> whoCame;
    for (const auto& [name, times] : met) {
        // Cuts the name at its first digit, so Belize4Good becomes Belize and can be compared with
        // the lists above.
        const std::string character = name.substr(0, name.find_first_of("0123456789"));
        whoCame.insert(character);
        // The character's next episode, with the state of the story.
        EXPECT_EQ(name, character == "Belize" ? "Belize4Good" : character + "1");
        EXPECT_EQ(closed.count(character), 0U) << name;
        EXPECT_EQ(soughtOut.count(character), 0U) << name;
        EXPECT_EQ(neverByChance.count(character), 0U) << name;
    }
    // 23 less 3, 2 and 5 leaves 13 characters, and each of them must have come at least once. This
    // catches a character wrongly shut out, which the checks inside the loop cannot see.
    EXPECT_EQ(whoCame.size(), 23U - closed.size() - soughtOut.size() - neverByChance.size());
}

// With each place in the list set to NONE there is no name to find, so the draw must still end and
// return NONE instead of searching on.
TEST(ChanceEncounter, NobodyToDrawMeetsNobody) {
    Routing r;
    r.record.HumanList.fill("NONE");
    EXPECT_EQ(r.router().RandomChoose(), "NONE");
}

// Nothing filters by name and needs no record, while PlusFlagState reads the record. A story
// without a state adds no suffix, which gives plain names such as Kiryu1, and an unknown name is
// treated the same way instead of failing.
TEST(ChanceEncounter, StateSuffixAndExclusions) {
    Routing r;
    EXPECT_EQ(EventRouter::Nothing("Sandwich"), "NONE");
    EXPECT_EQ(EventRouter::Nothing("Kiryu"), "Kiryu");
    EXPECT_EQ(r.router().PlusFlagState("Kiryu"), "");
    r.setState("Kiryu", "Bad");
    EXPECT_EQ(r.router().PlusFlagState("Kiryu"), "Bad");
    EXPECT_EQ(r.router().PlusFlagState("Nobody"), "");
}

// ---- Through the scene -------------------------------------------------------------------------

TEST(RoutingScene, TitleLeavesTheWeekAsItIs) {
    // From here on the routing is reached by playing a fixture conversation to its end, which also
    // covers the scene acting on the decision.
    testing_support::GameWorld game{1, {testing_support::conversationFixtures()}};
    game.record().MovieName = "Kept";
    game.open("StatusGoTitle");
    ASSERT_TRUE(game.tapUntilSceneLoads());
    EXPECT_EQ(game.world().sceneName(), "TitleDummy");
    EXPECT_EQ(game.record().MovieName, "Kept");
}

// The name has to be in the record by the time the scene loads, because the reloaded scene creates
// its conversation from it.
TEST(RoutingScene, ANextConversationIsCreatedInTheReloadedScene) {
    testing_support::GameWorld game{1, {testing_support::conversationFixtures()}};
    game.open("StatusGoOn");  // NewConversation, NextConv "Kiryu2"
    ASSERT_TRUE(game.tapUntilSceneLoads());
    EXPECT_EQ(game.record().ConvName, "Kiryu2");
    EXPECT_EQ(game.record().MovieName, "NextDay");
    // Gives the reloaded scene time to create its conversation before the test looks for it.
    game.tw.step(2);
    EXPECT_NE(game.conversation("Kiryu2"), nullptr);
}

TEST(RoutingScene, TheMazeGetsTheBattleMusicAndTheRoutingRunsOnce) {
    testing_support::GameWorld game{1, {testing_support::conversationFixtures()}};
    game.open("StatusMaze");
    // Goes on tapping well after the last line. The results are ignored on purpose: extra taps
    // must not route again, and a second routing would show up as another clip call.
    for (int i = 0; i < 20; ++i) game.tapUntilSceneLoads(1);
    EXPECT_EQ(game.tw.music.clip(), "Music/battle");
    // The current clip would look the same after being set twice, so the recorded calls are
    // counted instead.
    int clips = 0;
    for (const auto& call : game.tw.music.calls) clips += call == "clip Music/battle" ? 1 : 0;
    EXPECT_EQ(clips, 1);
}

TEST(RoutingScene, AChanceEncounterOpensTheEpisode) {
    // Seeds differ in what they draw; find one that meets someone and check what it did.
    for (std::uint64_t seed = 1; seed <= 50; ++seed) {
        // Each seed gets a fresh game, so a try that met nobody leaves nothing behind for the next
        // one.
        testing_support::GameWorld game{seed, {testing_support::conversationFixtures()}};
        game.record().Date = 1051;
        game.open("Studied");
        ASSERT_TRUE(game.tapUntilSceneLoads());
        if (game.world().sceneName() != "NewConversation") continue;
        // The name must have moved on from the finished conversation; which episode it is depends
        // on the seed, so it is not pinned down.
        EXPECT_NE(game.record().ConvName, "Studied");
        return;
    }
    FAIL() << "no seed met anyone";
}

} // namespace
