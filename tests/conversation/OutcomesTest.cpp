// What an event conversation does to the record: the status changes with their clamps, cap and
// rounding, the reward lines, items and special moves, the story flag and the check that decides
// whether the character's next episode comes by chance.
#include "conversation/SuperConversation.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "platform/Text.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameWorld;
using seishun::Mystatus;

// Press and release each get a frame of their own. A test that needs the state right after the
// press does these steps itself.
void touch(GameWorld& game) {
    game.tw.backend->pointerDown();
    game.tw.step();
    game.tw.backend->pointerUp();
    game.tw.step();
}

// Every line of the conversation as it stood complete.
std::vector<std::string> playLines(GameWorld& game, const std::string& name) {
    std::vector<std::string> lines;
    game.playThrough(name, [&lines](const std::string& line) { lines.push_back(line); });
    return lines;
}

// One change to one status value. The two member pointers pick the value and the pending change
// that belongs to it, so a single test body serves all the fields.
struct StatusCase {
    const char* what;
    float Mystatus::*field;
    float start;
    float Mystatus::*pending;
    float change;
    const char* message;  // the reward line; "" for none
    float end;
};

std::ostream& operator<<(std::ostream& out, const StatusCase& row) { return out << row.what; }

class StatusChange : public ::testing::TestWithParam<StatusCase> {};

// Sets the value and its pending change, plays a conversation with a single line of its own, and
// checks the report, the new value and that the pending change is back at zero.
TEST_P(StatusChange, IsClampedReportedAndApplied) {
    const StatusCase& row = GetParam();
    GameWorld game{1, {testing_support::conversationFixtures()}};
    Mystatus& status = game.record();
    status.*row.field = row.start;
    status.*row.pending = row.change;
    const auto lines = playLines(game, "StatusPlain");
    std::vector<std::string> expected = {"テスト。"};
    // No report means no line at all, not an empty one.
    if (*row.message != '\0') expected.emplace_back(row.message);
    EXPECT_EQ(lines, expected);
    EXPECT_FLOAT_EQ(status.*row.field, row.end);
    EXPECT_EQ(status.*row.pending, 0.0f) << "the pending change is taken";
}

// The report gives the change that really took place, after clamping: 95 + 10 stops at 100 and
// reads 5, 5 - 8 stops at 0 and reads 5, and 148 + 5 stops at the cap of 150 and reads 2. Rounding
// comes later and touches only the value: 30 + 0.26 is stored as 30.3, while the message keeps
// 0.26.
INSTANTIATE_TEST_SUITE_P(
    Cases, StatusChange,
    ::testing::Values(StatusCase{"HP 95 of 100, +10", &Mystatus::HP, 95, &Mystatus::DELTAHP, 10, "HPが5上がった", 100},
                      StatusCase{"HP 10, -30", &Mystatus::HP, 10, &Mystatus::DELTAHP, -30, "HPが10下がった", 0},
                      StatusCase{"MAXHP 148, +5", &Mystatus::MAXHP, 148, &Mystatus::DELTAMAXHP, 5, "最大HPが2上がった", 150},
                      StatusCase{"MAXHP 120, -30 (no lower bound)", &Mystatus::MAXHP, 120, &Mystatus::DELTAMAXHP, -30,
                                 "最大HPが30下がった", 90},
                      StatusCase{"MENTAL 90 of 100, +20", &Mystatus::MENTAL, 90, &Mystatus::DELTAMENTAL, 20, "MPが10上がった", 100},
                      StatusCase{"MENTAL 5, -8", &Mystatus::MENTAL, 5, &Mystatus::DELTAMENTAL, -8, "MPが5下がった", 0},
                      StatusCase{"MAXMENTAL 149, +3", &Mystatus::MAXMENTAL, 149, &Mystatus::DELTAMAXMENTAL, 3, "最大MPが1上がった",
                                 150},
                      StatusCase{"0.26 reported as it is, applied as 0.3", &Mystatus::Japanese, 30, &Mystatus::DELTAJapanese, 0.26f,
                                 "国語の偏差値が0.26上がった", 30.3f},
                      StatusCase{"English -1.5", &Mystatus::English, 40, &Mystatus::DELTAEnglish, -1.5f, "英語の偏差値が1.5下がった",
                                 38.5f}));

// The pending 2 takes the place of the template's 1 and is not added to it, so 30 becomes 32, not
// 33. The second world has nothing pending and falls back on the template: 30 becomes 31.
TEST(StatusChanges, APendingChangeReplacesTheTemplatesValueAndIsCleared) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    game.record().DELTAJapanese = 2;
    const auto lines = playLines(game, "StatusJapanese");  // JapaneseUP 1
    EXPECT_EQ(lines.back(), "国語の偏差値が2上がった");
    EXPECT_FLOAT_EQ(game.record().Japanese, 32);
    EXPECT_EQ(game.record().DELTAJapanese, 0.0f);

    GameWorld again{1, {testing_support::conversationFixtures()}};
    const auto own = playLines(again, "StatusJapanese");
    EXPECT_EQ(own.back(), "国語の偏差値が1上がった");
    EXPECT_FLOAT_EQ(again.record().Japanese, 31);
}

// Opening moves the pending change into the conversation's own list and clears it in the record;
// the value itself waits for the end. Between the two, the change exists only in StatusUPList.
TEST(StatusChanges, ThePendingChangesAreTakenWhenTheConversationStarts) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    game.record().DELTAMath = 3;
    game.open("StatusPlain");
    EXPECT_EQ(game.record().DELTAMath, 0.0f);
    EXPECT_FLOAT_EQ(game.record().Math, 30) << "applied only after the last line";
    auto* conversation = game.conversation("StatusPlain");
    ASSERT_NE(conversation, nullptr);
    // The two lists run in parallel: index 5 holds the 3 for maths here and the name of maths in
    // StatusstringList. Changing the order of one without the other would report changes under
    // wrong names.
    EXPECT_EQ(conversation->StatusUPList, (std::vector<float>{0, 0, 0, 0, 0, 3, 0, 0, 0}));
    EXPECT_EQ(conversation->StatusstringList,
              (std::vector<std::string>{"最大HP", "HP", "最大MP", "MP", "国語の偏差値", "数学の偏差値", "英語の偏差値", "理科の偏差値",
                                        "社会の偏差値"}));
}

// HP is clamped against the old maximum of 100 although MAXHP rises to 110 in the same
// conversation: 95 + 10 gives 100, reported as 5. MENTAL goes from 98 to 100 in the same way,
// reported as 2. The four messages fill one line of three and leave one over.
TEST(StatusChanges, HpAndMentalStayWithinTheMaximaTheyHadBeforeTheMaximaRise) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    Mystatus& status = game.record();
    status.HP = 95;
    status.DELTAMAXHP = 10;
    status.DELTAHP = 10;
    status.MENTAL = 98;
    status.DELTAMAXMENTAL = 5;
    status.DELTAMENTAL = 5;
    const auto lines = playLines(game, "StatusPlain");
    const std::vector<std::string> expected = {"テスト。", "最大HPが10上がった\nHPが5上がった\n最大MPが5上がった", "MPが2上がった"};
    EXPECT_EQ(lines, expected);
    EXPECT_FLOAT_EQ(status.MAXHP, 110);
    EXPECT_FLOAT_EQ(status.HP, 100);
    EXPECT_FLOAT_EQ(status.MAXMENTAL, 105);
    EXPECT_FLOAT_EQ(status.MENTAL, 100);
}

TEST(StatusChanges, SevenMessagesMakeLinesOfThreeThreeAndOne) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    Mystatus& status = game.record();
    // Starting at 50 keeps HP and MENTAL clear of their limits, so each message shows the full
    // change.
    status.HP = 50;
    status.MENTAL = 50;
    status.DELTAMAXHP = 1;
    status.DELTAHP = 2;
    status.DELTAMAXMENTAL = 3;
    status.DELTAMENTAL = -4;
    status.DELTAJapanese = 5;
    status.DELTAScience = 6;
    status.DELTASocial = -7;
    const auto lines = playLines(game, "StatusPlain");
    // Messages follow the order of the status list, maxima before their values. Maths and English
    // have no change and leave no gap; the seven others are joined by line breaks in threes.
    const std::vector<std::string> expected = {
        "テスト。", "最大HPが1上がった\nHPが2上がった\n最大MPが3上がった", "MPが4下がった\n国語の偏差値が5上がった\n理科の偏差値が6上がった",
        "社会の偏差値が7下がった"};
    EXPECT_EQ(lines, expected);
}

// Four changes give two reward lines, the fewest that show the difference between the first and a
// later one.
TEST(StatusChanges, TheFirstRewardLineKeepsThePicturesAndTheNextOnesShowThemAgain) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    for (float Mystatus::*pending : {&Mystatus::DELTAJapanese, &Mystatus::DELTAMath, &Mystatus::DELTAEnglish,
                                     &Mystatus::DELTAScience}) {
        game.record().*pending = 1;
    }
    game.open("StatusPlain");
    auto* conversation = game.conversation("StatusPlain");
    ASSERT_NE(conversation, nullptr);
    game.typeLine();
    // Kept to compare identity: the same pointer after the touch means the actor's object was not
    // built again.
    eng::Object* left = conversation->lefter.get();
    touch(game);
    // The conversation's own line plus two reward lines, appended when the last line was touched.
    // The lists for bubbles, moves and pictures grow with it and must keep the same length.
    ASSERT_EQ(conversation->SerihuList.size(), 3U);
    EXPECT_EQ(conversation->lefter.get(), left) << "no new pictures for the first reward line";
    EXPECT_FALSE(game.world().find("MessageCanvas")->child("LeftBubble")->activeSelf());
    // The reward lines get state 0, which shows no bubble, while the picture names are copied from
    // the last line.
    EXPECT_EQ(conversation->Bubblestate, (std::vector<int>{1, 0, 0}));
    EXPECT_EQ(conversation->Move, (std::vector<int>{0, 0, 0}));
    EXPECT_EQ(conversation->LeftHumans, (std::vector<std::string>{"Fixture/Left", "Fixture/Left", "Fixture/Left"}));
    game.typeLine();
    touch(game);
    EXPECT_NE(conversation->lefter.get(), left) << "the later reward lines set their pictures as usual";
    EXPECT_NE(conversation->lefter.get(), nullptr);
}

// Items are grouped in threes like the status messages. The bread given twice is reported twice
// and stored twice.
TEST(Rewards, FourItemsMakeTwoLines) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    const auto lines = playLines(game, "StatusFourItems");
    const std::vector<std::string> expected = {"テスト。", "おにぎりを手に入れた\nパンを手に入れた\nノンスターを手に入れた",
                                               "パンを手に入れた"};
    EXPECT_EQ(lines, expected);
    EXPECT_EQ(game.record().ItemList, (std::vector<std::string>{"おにぎり", "パン", "ノンスター", "パン"}));
}

// Each kind of reward starts a line of its own, so the single status message and the single item
// are not joined.
TEST(Rewards, StatusThenItemsThenSpecialMoves) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    game.record().KillList = {"胡蝶の夢"};
    const auto lines = playLines(game, "StatusRewards");
    const std::vector<std::string> expected = {"テスト。", "HPが5下がった", "すしを手に入れた",
                                               "必殺技「Subjunctive-mood」を覚えた\n必殺技「胡蝶の夢」を覚えた"};
    EXPECT_EQ(lines, expected);
    EXPECT_FLOAT_EQ(game.record().HP, 95);
    EXPECT_EQ(game.record().ItemList, std::vector<std::string>{"すし"});
    // The move was already known, yet it is reported and added again; the list keeps duplicates in
    // the order they came.
    EXPECT_EQ(game.record().KillList, (std::vector<std::string>{"胡蝶の夢", "Subjunctive-mood", "胡蝶の夢"}));
}

TEST(Rewards, NothingToReportEndsRightAfterTheLastLine) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    game.open("StatusPlain");
    game.typeLine();
    // Only one step follows the press, not the two of touch(), because the next step already
    // changes the scene and the conversation has to be looked at before that.
    game.tw.backend->pointerDown();
    game.tw.step();
    game.tw.backend->pointerUp();
    auto* conversation = game.conversation("StatusPlain");
    ASSERT_NE(conversation, nullptr);
    EXPECT_TRUE(conversation->isEndMessage);
    EXPECT_EQ(conversation->SerihuList.size(), 1U);
    game.tw.step();
    EXPECT_EQ(game.world().sceneName(), "Movie");
}

// On this date the club count of 5 decides the change: MENTAL rises by 10, from 50 to 60, and the
// report reads 10 instead of the template's 1.
TEST(StatusChanges, ADayOfTheTournamentLiftsMentalByTheClubWeeks) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    game.record().Date = 3063;
    game.record().baseballcount = 5;
    game.record().MENTAL = 50;
    const auto lines = playLines(game, "StatusMovie3063");  // NextScene Movie, MENTALUP 1
    EXPECT_EQ(lines.back(), "MPが10上がった");
    EXPECT_FLOAT_EQ(game.record().MENTAL, 60);
}

// ---- Flag update and the next-conversation check ---------------------------------------------

struct FlagCase {
    const char* conversation;
    const char* character;
    // The character's episode count before the conversation; playing it adds one, and the new
    // count picks the episode to look for.
    int count;
    const char* flag;           // the flag the template sets
    const char* state;          // its state afterwards
    bool nextByChance;          // NextRandomCheck afterwards (it starts as the opposite, or false)
    int countAfter;
};

std::ostream& operator<<(std::ostream& out, const FlagCase& row) { return out << row.conversation << " at " << row.count; }

class FlagUpdate : public ::testing::TestWithParam<FlagCase> {};

// The next episode's name is made of the character, the new count and the flag's state: Kiryu at 2
// with "Good" looks for Kiryu3Good. NextRandomCheck becomes true if that one leads to "Movie", and
// false if it leads elsewhere or does not exist.
TEST_P(FlagUpdate, SetsTheFlagAndDecidesHowTheNextEpisodeIsMet) {
    const FlagCase& row = GetParam();
    GameWorld game{1, {testing_support::conversationFixtures()}};
    Mystatus& status = game.record();
    status.Date = 1051;
    // The same slot indexes the count and the check. The result is dereferenced at once, so a case
    // has to name a character that has a slot.
    const auto slot = *status.slotOfCharacter(row.character);
    status.humancountflag[slot] = row.count;
    // Starting from the opposite value proves that the conversation wrote the result, for true and
    // false alike.
    status.NextRandomCheck[slot] = !row.nextByChance;
    playLines(game, row.conversation);
    EXPECT_EQ(status.FlagStateList[*status.slotOfFlag(row.flag)], row.state);
    EXPECT_EQ(status.NextRandomCheck[slot], row.nextByChance);
    EXPECT_EQ(status.humancountflag[slot], row.countAfter);
}

// The last case plays Kiryu2 with the count at 5, so it looks for number 6: the count decides, not
// the digit in the conversation's name.
INSTANTIATE_TEST_SUITE_P(
    Cases, FlagUpdate,
    ::testing::Values(
        // Kiryu3Good leads to "Movie": met by chance.
        FlagCase{"Kiryu2", "Kiryu", 2, "KiryuFlag", "Good", true, 3},
        // Kamo3Bad leads elsewhere: sought out by going out.
        FlagCase{"Kamo2", "Kamo", 2, "KamoFlag", "Bad", false, 3},
        // No Kiryu6Good at all.
        FlagCase{"Kiryu2", "Kiryu", 5, "KiryuFlag", "Good", false, 6}));

// The conversation sets its flag but skips the character's part: the check keeps the false set
// here, and the count stays at 1.
TEST(FlagUpdate, ANameWithAnEightNamesNoCharacter) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    Mystatus& status = game.record();
    status.Date = 1051;
    const auto slot = *status.slotOfCharacter("Ohmoriyama");
    status.NextRandomCheck[slot] = false;
    playLines(game, "Ohmoriyama8");
    EXPECT_EQ(status.FlagStateList[slot], "Good") << "the flag is still set";
    EXPECT_FALSE(status.NextRandomCheck[slot]) << "no next-conversation check";
    EXPECT_EQ(status.humancountflag[slot], 1) << "no episode counted";
}

} // namespace
