// The girlfriend conversation: the girlfriends' blocks shown or skipped, and each shown one ending
// her relationship as it begins; its own status changes (no pending changes, no cap, no rounding,
// its own slot order) and items; its routing, with its own dated events and chance encounters;
// the save before the scene changes; and the game's own break-up as a two-timing student meets it.
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "conversation/KanojoConv.h"
#include "conversation/KanojoRouter.h"
#include "platform/JsonRecord.h"
#include "platform/Random.h"
#include "platform/Storage.h"
#include "platform/Text.h"
#include "state/Mystatus.h"

#include <gtest/gtest.h>

#include <map>

namespace {

using testing_support::GameWorld;
using seishun::KanojoRouter;
using seishun::Mystatus;
using seishun::NextBamen;

// Ueno, Nasu and Echizen stand here in the order of their blocks in StatusKanojoLines: L2 to L4,
// L5 to L7 and L14 to L16. The states noted with each line cover these five names only, so Sakura,
// who has no block, is checked through the record.
constexpr std::array<const char*, 5> kBlockGirls = {"Ueno", "Nasu", "Kamokawa", "Uozu", "Echizen"};

// Returns a reference into the record, so the tests use it both to set a state and to read it. The
// name must be one the record knows, since the slot is dereferenced directly.
std::string& stateOf(Mystatus& record, std::string_view character) {
    return record.FlagStateList[*record.slotOfCharacter(character)];
}

// One complete line as the player saw it, with the five girlfriends' states at that moment.
struct Shown {
    // Without the end mark, so it compares directly with the template's text.
    std::string text;
    std::map<std::string, std::string> states;
};

// The states are copied inside the callback because the record goes on changing as later blocks
// begin; reading them after the playthrough would give the final states for every line.
std::vector<Shown> play(GameWorld& game, const std::string& name) {
    std::vector<Shown> shown;
    game.playThrough(name, [&](const std::string& text) {
        Shown line{text, {}};
        for (const char* girl : kBlockGirls) line.states[girl] = stateOf(game.record(), girl);
        shown.push_back(std::move(line));
    });
    return shown;
}

// Keeps the order and any repeats, so comparing the result with a list also catches a line that is
// extra, missing or out of place.
std::vector<std::string> texts(const std::vector<Shown>& shown) {
    std::vector<std::string> out;
    for (const auto& line : shown) out.push_back(line.text);
    return out;
}

// The state a girlfriend had while line `text` was shown.
std::string stateAt(const std::vector<Shown>& shown, const std::string& text, const char* girl) {
    // The first line with this text counts. at() throws for a name outside kBlockGirls, while a
    // line that never appeared gives the marker below, so the comparison fails with a readable
    // message.
    for (const auto& line : shown) {
        if (line.text == text) return line.states.at(girl);
    }
    return "<line not shown>";
}

// The student as the save file holds it.
Mystatus saved(GameWorld& game) {
    Mystatus record;
    const auto text = game.world().storage().readText(seishun::kSaveFile);
    // ASSERT macros work only in functions returning void, so this check is not fatal: with no
    // file the test is marked as failed and goes on with a default record.
    EXPECT_TRUE(text.has_value()) << "the record was never saved";
    if (text) {
        // readRecord hands back a value only when something went wrong, so an empty result means
        // the record was read.
        EXPECT_FALSE(eng::readRecord(*text, record).has_value());
    }
    return record;
}

// ---- Line skipping ---------------------------------------------------------------------------

struct SkipCase {
    const char* what;
    // These are set to Dating before the conversation starts; the others keep the default state,
    // which the test expects to be Null.
    std::vector<const char*> dating;
    std::vector<std::string> shown;
};

std::ostream& operator<<(std::ostream& out, const SkipCase& row) { return out << row.what; }

class LineSkipping : public ::testing::TestWithParam<SkipCase> {};

// Checks three things for each row: which lines appear, the states in the live record, and the
// same states in the save file. The file could differ from the record if the save came before the
// blocks had changed the states.
TEST_P(LineSkipping, ShowsTheBlocksOfTheGirlfriendsDatingAndEndsEachAsItBegins) {
    const SkipCase& row = GetParam();
    GameWorld game{1, {testing_support::conversationFixtures()}};
    for (const char* girl : row.dating) stateOf(game.record(), girl) = "Dating";
    const auto shown = play(game, "StatusKanojoLines");
    EXPECT_EQ(texts(shown), row.shown);
    Mystatus file = saved(game);
    for (const char* girl : kBlockGirls) {
        // The string_view makes std::find compare the characters; with a plain const char* it
        // would compare addresses.
        const bool dating = std::find(row.dating.begin(), row.dating.end(), std::string_view(girl)) != row.dating.end();
        EXPECT_EQ(stateOf(game.record(), girl), dating ? "Divorced" : "Null") << girl;
        EXPECT_EQ(stateOf(file, girl), dating ? "Divorced" : "Null") << girl << " in the save";
    }
}

// L0 and L1 belong to no girlfriend and appear in each row. A skipped block leaves no gap in the
// play: with only Nasu dating, L5 follows directly after L1.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineSkipping,
    ::testing::Values(SkipCase{"only Nasu dating", {"Nasu"}, {"L0", "L1", "L5", "L6", "L7"}},
                      SkipCase{"Ueno and Echizen dating", {"Ueno", "Echizen"}, {"L0", "L1", "L2", "L3", "L4", "L14", "L15", "L16"}},
                      SkipCase{"no girlfriend dating", {}, {"L0", "L1"}},
                      SkipCase{"all five dating", {"Ueno", "Nasu", "Kamokawa", "Uozu", "Echizen"},
                               {"L0", "L1", "L2", "L3", "L4", "L5", "L6", "L7", "L8", "L9", "L10", "L11", "L12", "L13", "L14",
                                "L15", "L16"}}));

// L1 is the last line before Ueno's block and L2 its first, so the two checks enclose the moment
// of change. For Echizen the same is done with L4 and L14, which follow each other here because
// the blocks between them are skipped.
TEST(LineSkipping, AGirlfriendLeavesAsHerBlockBeginsNotBefore) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    stateOf(game.record(), "Ueno") = "Dating";
    stateOf(game.record(), "Echizen") = "Dating";
    const auto shown = play(game, "StatusKanojoLines");
    EXPECT_EQ(stateAt(shown, "L1", "Ueno"), "Dating");
    EXPECT_EQ(stateAt(shown, "L2", "Ueno"), "Divorced");
    EXPECT_EQ(stateAt(shown, "L4", "Echizen"), "Dating") << "Echizen's block has not begun";
    EXPECT_EQ(stateAt(shown, "L14", "Echizen"), "Divorced");
}

// Only the exact state Dating opens a block. A skipped block must not write Divorced either, so
// Nasu stays Good, and Sakura stays Dating for want of a block that could end it.
TEST(LineSkipping, OtherStatesThanDatingSkipTheBlockAndStayAsTheyAre) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    stateOf(game.record(), "Nasu") = "Good";
    stateOf(game.record(), "Uozu") = "Divorced";
    stateOf(game.record(), "Sakura") = "Dating";  // she has no block
    EXPECT_EQ(texts(play(game, "StatusKanojoLines")), (std::vector<std::string>{"L0", "L1"}));
    EXPECT_EQ(stateOf(game.record(), "Nasu"), "Good");
    EXPECT_EQ(stateOf(game.record(), "Uozu"), "Divorced");
    EXPECT_EQ(stateOf(game.record(), "Sakura"), "Dating");
}

// ---- Outcomes --------------------------------------------------------------------------------

TEST(GirlfriendOutcomes, TakeOnlyTheTemplatesChangesWithoutCapOrRoundingInTheirOwnOrder) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    // The same reference is read after the playthrough, so the test relies on the record staying
    // in place while the conversation runs.
    Mystatus& status = game.record();
    // Chosen so that the template's 5 passes 150: a capped sum would stop at 150 instead of
    // reaching 153.
    status.MAXHP = 148;
    status.DELTAJapanese = 2;  // the week's pending change waits for the next event conversation
    status.DELTAMath = 1;
    const auto shown = texts(play(game, "StatusKanojoRewards"));
    // The five gains come as one line of three and one of two, and the item gets a line of its
    // own. Maths is absent although a pending change of 1 is waiting, which shows that pending
    // changes are not announced here.
    EXPECT_EQ(shown, (std::vector<std::string>{"L0", "L1", "最大HPが5上がった\n国語の偏差値が0.26上がった\n理科の偏差値が1上がった",
                                               "社会の偏差値が2上がった\n英語の偏差値が3上がった", "パンを手に入れた"}));
    EXPECT_FLOAT_EQ(status.MAXHP, 153) << "148 + 5, no cap at 150";
    EXPECT_FLOAT_EQ(status.Japanese, 30.26f) << "added unrounded";
    EXPECT_FLOAT_EQ(status.Science, 31);
    EXPECT_FLOAT_EQ(status.Social, 32);
    EXPECT_FLOAT_EQ(status.English, 33);
    EXPECT_FLOAT_EQ(status.Math, 30);
    // Still the values set at the start: they were neither added to the subjects nor cleared.
    EXPECT_EQ(status.DELTAJapanese, 2.0f);
    EXPECT_EQ(status.DELTAMath, 1.0f);
    EXPECT_EQ(status.ItemList.back(), "パン");
}

TEST(GirlfriendOutcomes, StartsWithoutTheWaitFlash) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    game.open("StatusKanojoLines");
    EXPECT_NE(game.world().find("StatusKanojoLines(Clone)"), nullptr);
    EXPECT_EQ(game.world().find("WaitFlash(Clone)"), nullptr);
    auto* conversation = game.world().find("StatusKanojoLines(Clone)")->get<seishun::KanojoConv>();
    ASSERT_NE(conversation, nullptr);
    // Compared as a whole, so the order counts. The gains in the rewards test follow it: maximum
    // HP, Japanese, science, then social studies and English.
    EXPECT_EQ(conversation->StatusstringList,
              (std::vector<std::string>{"最大HP", "HP", "最大MP", "MP", "国語の偏差値", "数学の偏差値", "理科の偏差値", "社会の偏差値",
                                        "英語の偏差値"}));
}

// ---- Routing ---------------------------------------------------------------------------------

struct Routing {
    // Routing needs only a record and a random source, so these tests run without a world. The
    // seed is fixed, which makes the draws repeatable.
    Mystatus record;
    eng::Random random{1};

    // A new router for each call, bound to the same record and random source: what carries over
    // from one route to the next is held in those two.
    KanojoRouter router() { return KanojoRouter(record, random); }
    // Returns the name of the scene to load; the conversation or film chosen is left in the
    // record. The defaults describe a template that names no successor.
    std::string route(NextBamen next = NextBamen::Event, std::string_view nextConv = "") {
        return router().route({.NextScene = next, .NextConv = nextConv});
    }
    // Leaves only `character` in the character slots, so the chance draw can only pick them.
    std::size_t onlyCharacter(const char* character) {
        // The slot is returned because the meeting counts are indexed by it as well.
        const std::size_t slot = *record.slotOfCharacter(character);
        for (auto& name : record.HumanList) name = "NONE";
        record.HumanList[slot] = character;
        return slot;
    }
};

struct DatedCase {
    int date;
    std::vector<const char*> dating;
    const char* convName;
};

std::ostream& operator<<(std::ostream& out, const DatedCase& row) { return out << row.convName; }

class GirlfriendDatedEvent : public ::testing::TestWithParam<DatedCase> {};

// "Kept" is a marker: a dated event must leave MovieName alone, whereas a fixed successor writes
// NextDay there.
TEST_P(GirlfriendDatedEvent, NamesTheDayWithWhoeverIsStillDating) {
    const DatedCase& row = GetParam();
    Routing r;
    r.record.Date = row.date;
    r.record.MovieName = "Kept";
    for (const char* girl : row.dating) stateOf(r.record, girl) = "Dating";
    EXPECT_EQ(r.route(), "NewConversation");
    EXPECT_EQ(r.record.ConvName, row.convName);
    EXPECT_EQ(r.record.MovieName, "Kept");
}

// On 1094 the number of girlfriends still dating picks the ending: none gives nogirls, exactly one
// gives her name, two give manygirls. Sakura counts although she has no block. On 1092 the name
// stays plain even with two of them dating.
INSTANTIATE_TEST_SUITE_P(Cases, GirlfriendDatedEvent,
                         ::testing::Values(DatedCase{1094, {"Nasu", "Ueno"}, "StaticEvent1094manygirls"},
                                           DatedCase{1094, {}, "StaticEvent1094nogirls"},
                                           DatedCase{1094, {"Sakura"}, "StaticEvent1094Sakura"},
                                           DatedCase{3022, {"Uozu"}, "StaticEvent3022Uozu"},
                                           DatedCase{1092, {"Nasu", "Ueno"}, "StaticEvent1092"},  // its own list only
                                           DatedCase{1041, {}, "StaticEvent1041"},
                                           DatedCase{1063, {}, "StaticEvent1063"},  // no tournament step
                                           DatedCase{3023, {}, "StaticEvent3023"}));  // no second-stage step

TEST(GirlfriendRouting, AFixedSuccessorEndsTheDay) {
    Routing r;
    EXPECT_EQ(r.route(NextBamen::NewConversation, "Kiryu2"), "NewConversation");
    EXPECT_EQ(r.record.ConvName, "Kiryu2");
    EXPECT_EQ(r.record.MovieName, "NextDay");
    // A second record, since the first already holds NextDay and would hide a missing write.
    Routing movie;
    movie.record.Date = 1094;  // a dated event's date does not matter with a fixed successor
    EXPECT_EQ(movie.route(NextBamen::Movie), "Movie");
    EXPECT_EQ(movie.record.MovieName, "NextDay");
}

// With no dated event for 1042 in this router, the chance draw decides. Kiryu is the only one left
// to draw, and the count goes from 2 to 3 before the name is built, hence Kiryu3.
TEST(GirlfriendRouting, OnADateOfTheEventConversationsListOnlyMeetsByChance) {
    Routing r;
    r.record.Date = 1042;
    const std::size_t kiryu = r.onlyCharacter("Kiryu");
    r.record.humancountflag[kiryu] = 2;
    EXPECT_EQ(r.route(), "NewConversation");
    EXPECT_EQ(r.record.ConvName, "Kiryu3");
}

struct ChanceCase {
    const char* character;
    const char* state;
    // The conversation name, or "NONE" when nobody is met.
    const char* met;
};

std::ostream& operator<<(std::ostream& out, const ChanceCase& row) { return out << row.character << " " << row.state; }

class GirlfriendChance : public ::testing::TestWithParam<ChanceCase> {};

// The number in the name is the count after it was raised, followed by the state unless that is
// Null: 2 becomes 3, so Nasu in state Dating gives Nasu3Dating. A Finished character is still
// counted and only then passed over, so the result is NONE with a count of 3. Echizen is not
// counted at all and stays at 2.
TEST_P(GirlfriendChance, RaisesTheCountFirstAndPassesOverOnlyAFinishedStory) {
    const ChanceCase& row = GetParam();
    Routing r;
    const std::size_t slot = r.onlyCharacter(row.character);
    r.record.humancountflag[slot] = 2;
    r.record.NextRandomCheck[slot] = false;  // not asked by this kind
    stateOf(r.record, row.character) = row.state;
    EXPECT_EQ(r.router().RandomChoose(), row.met);
    const bool counted = std::string_view(row.character) != "Echizen";
    EXPECT_EQ(r.record.humancountflag[slot], counted ? 3 : 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, GirlfriendChance,
                         ::testing::Values(ChanceCase{"Kiryu", "Null", "Kiryu3"}, ChanceCase{"Kiryu", "Good", "Kiryu3Good"},
                                           ChanceCase{"Nasu", "Dating", "Nasu3Dating"},
                                           ChanceCase{"Ueno", "Divorced", "Ueno3Divorced"},
                                           ChanceCase{"Kiryu", "Finished", "NONE"},
                                           ChanceCase{"Echizen", "Null", "NONE"}));  // never met by chance here

// One record serves all twenty rounds, so the names run from Kiryu2 to Kiryu21 and the count ends
// at 21. If each round had an even chance of meeting nobody, twenty meetings in a row would come
// up about once in a million seeds.
TEST(GirlfriendChance, HasNoEvenChanceOfMeetingNobody) {
    Routing r;
    r.record.Date = 1051;
    const std::size_t kiryu = r.onlyCharacter("Kiryu");
    for (int i = 0; i < 20; ++i) {
        EXPECT_EQ(r.route(), "NewConversation");
        EXPECT_EQ(r.record.ConvName, "Kiryu" + std::to_string(i + 2));
    }
    EXPECT_EQ(r.record.humancountflag[kiryu], 21);
}

// Sakura is not met by chance in this router, so with her alone in the slots the draw finds nobody
// and the route falls through to the film that ends the day.
TEST(GirlfriendChance, NobodyMetEndsTheDay) {
    Routing r;
    r.record.Date = 1051;
    r.onlyCharacter("Sakura");
    EXPECT_EQ(r.route(), "Movie");
    EXPECT_EQ(r.record.MovieName, "NextDay");
}

// ---- Through the scene -----------------------------------------------------------------------

TEST(GirlfriendConversation, SavesBeforeItLeavesTheSceneWithTheFlagItMoves) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    Mystatus& status = game.record();
    status.Date = 1094;
    stateOf(status, "Ueno") = "Dating";
    stateOf(status, "Nasu") = "Dating";
    // No file may exist beforehand, or the one read below might not come from this conversation.
    ASSERT_FALSE(game.world().storage().readText(seishun::kSaveFile).has_value());
    play(game, "StatusKanojoEvent");
    EXPECT_EQ(game.world().sceneName(), "NewConversation");
    Mystatus file = saved(game);
    // Both were dating at the start, yet the name ends in nogirls: the blocks end the
    // relationships before the route counts who is left.
    EXPECT_EQ(file.ConvName, "StaticEvent1094nogirls");
    EXPECT_EQ(stateOf(file, "Ueno"), "Divorced");
    EXPECT_EQ(stateOf(file, "Nasu"), "Divorced");
    EXPECT_EQ(stateOf(file, "Kiryu"), "Good") << "the template's flag, moved before the save";
}

TEST(GirlfriendConversation, AFailedSaveIsToldAndGoingOnLeavesTheSceneUnsaved) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    Mystatus& status = game.record();
    status.Date = 1094;
    stateOf(status, "Ueno") = "Dating";
    // Makes the write stage of each save fail while the other stages go through.
    game.world().storage().setFaultInjector([](std::string_view stage) { return stage == "write"; });
    play(game, "StatusKanojoEvent");
    eng::Object* goOn = game.world().find("ErrorGoOn");
    ASSERT_NE(goOn, nullptr) << "the failed save is not told";
    EXPECT_NE(game.world().find("ErrorRetry"), nullptr);
    EXPECT_FALSE(game.world().storage().exists(seishun::kSaveFile));
    // The next scene is also called NewConversation, so its name would not show that a change took
    // place. The reference becomes null when the old scene's object is destroyed.
    const eng::Ref<eng::Object> scene = game.world().require("SetConversation").ref();
    game.world().queuePress(*goOn);
    game.tw.step(2);
    EXPECT_EQ(scene.get(), nullptr) << "the scene of the next conversation is loaded";
    // Going on keeps the route already chosen in the live record, although no file was written.
    EXPECT_EQ(game.record().ConvName, "StaticEvent1094nogirls");
    EXPECT_FALSE(game.world().storage().exists(seishun::kSaveFile));
}

// The game's own break-up, played from its start on `date` with `dating` girlfriends: the lines
// shown, and the student as the save file holds it afterwards.
struct BreakUp {
    std::vector<Shown> shown;
    Mystatus file;
    // Taken from the live record after the play, so that the HP check can be relative to the
    // student's own maximum.
    float maxHp = 0;
};

// Plays the game's own assets instead of the fixtures, so the tests below depend on the real
// conversation's line order and outcomes.
BreakUp breakUp(int date, std::initializer_list<const char*> dating) {
    GameWorld game(1, {testing_support::gameAssets()});
    game.record().Date = date;
    for (const char* girl : dating) stateOf(game.record(), girl) = "Dating";
    BreakUp result;
    result.shown = play(game, "Owakare");
    result.file = saved(game);
    result.maxHp = game.record().MAXHP;
    return result;
}

TEST(TwoTimingStudent, IsFoundOutAndTheSaveRecordsWhoLeft) {
    BreakUp b = breakUp(1094, {"Nasu", "Ueno"});
    // Two opening lines and two blocks of three make eight. The check is fatal because the lines
    // below are read by index.
    ASSERT_GE(b.shown.size(), 8U);
    // The order comes from the template, not from the list passed in, where Nasu stands first.
    // Index 2 is the first line of Ueno's block and index 5 the first of Nasu's.
    EXPECT_EQ(b.shown[2].states.at("Ueno"), "Divorced") << "Ueno's block shows first";
    EXPECT_EQ(b.shown[2].states.at("Nasu"), "Dating");
    EXPECT_EQ(b.shown[5].states.at("Nasu"), "Divorced");
    EXPECT_EQ(b.file.ConvName, "StaticEvent1094nogirls");
    for (const char* girl : {"Nasu", "Ueno"}) EXPECT_EQ(stateOf(b.file, girl), "Divorced") << girl;
    EXPECT_FLOAT_EQ(b.file.HP, b.maxHp - 10);
}

// Two are dating at the start, but Kamokawa's block ends her relationship before the route is
// chosen. Sakura is then the only one left, so the event carries her name and not manygirls.
TEST(TwoTimingStudent, TheGirlfriendWithoutABlockStays) {
    BreakUp b = breakUp(1022, {"Sakura", "Kamokawa"});
    EXPECT_EQ(b.file.ConvName, "StaticEvent1022Sakura");
    EXPECT_EQ(stateOf(b.file, "Kamokawa"), "Divorced");
    EXPECT_EQ(stateOf(b.file, "Sakura"), "Dating");
}

} // namespace
