// "LoadScene": continuing the stored student, beginning a new one with its bonuses, and naming
// him through the typed message window.
#include "flow/AudioTry.h"
#include "flow/Loadsuru.h"
#include "flow/MessageL.h"
#include "flow/Name.h"
#include "platform/JsonRecord.h"
#include "platform/Random.h"
#include "platform/Text.h"
#include "platform/widgets/InputField.h"
#include "platform/widgets/Label.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

#include <array>

namespace {

using testing_support::GameWorld;
using seishun::Mystatus;

// Seeds both the fixture's world and the replay in expectedSubjects. The two must stay the same,
// or the expected subjects come from a different random sequence than the game's.
constexpr std::uint64_t kSeed = 20;

// Holds a world that is built but not yet booted, so a test calls enter first and chooses there
// whether a student is stored and whether challenge mode is on.
class LoadSceneFlow : public testing::Test {
protected:
    // This initializer takes precedence over the one written at the member g, so the fixture's
    // tests run with kSeed.
    LoadSceneFlow() : g(kSeed, {}, GameWorld::Start::Later) {}

    // Enters the scene with or without a stored student.
    void enter(bool stored, bool challenge = true) {
        g.boot();
        if (stored) {
            // Writes the student to the file and then blanks the current record. A test that later
            // finds him in the record therefore knows that he was read back from storage.
            g.store().Status = storedStudent();
            g.store().SavePlayerData();
            g.store().Status = Mystatus();
        }
        g.world().loadScene("LoadScene");
        g.tw.step();
        // Set once the scene is entered and before a new student is begun. Passing false here is
        // what makes the carry-over bonus disappear in WithoutChallengeModeThereIsNoCarryOver.
        g.lifetime().challengemode = challenge;
        g.tw.step();
    }
    // The values differ from those of a blank record (30 in each subject), so a load that did
    // nothing would be noticed. 64.5 has an exact float form, which allows comparing with
    // EXPECT_EQ.
    static Mystatus storedStudent() {
        Mystatus s;
        s.NAME = "続きの学生";
        s.Date = 2073;
        s.Math = 64.5f;
        return s;
    }
    std::string message() { return g.world().require("MessageUI").getInChildren<eng::Label>(true)->text; }
    // The window counts as shown while the first child of MessageUI is active; the state of
    // MessageUI itself is not asked.
    bool windowShown() { return g.world().require("MessageUI").childAt(0)->activeSelf(); }
    // Reads the whole message: one tap completes the piece, the next moves on.
    void readMessage() {
        // The limit of 20 taps turns a window that never closes into a failed expectation instead
        // of an endless loop. The scene is compared before windowShown because a tap can lead to
        // another scene, where MessageUI need not exist.
        for (int n = 0; n < 20 && g.scene() == "LoadScene" && windowShown(); ++n) g.tap();
    }
    eng::Vec3 position(const char* name) { return g.world().require(name).localPosition; }
    // Needs the scene entered. It leaves the message window open with its first piece still being
    // typed, so callers go on with a tap or readMessage.
    void beginNewStudent() {
        g.click("Beginning");
        g.click("Byes");
    }
    // Replaces the whole text at once, so one call is one change of the name, however long it is.
    // The name field must already be offered, which takes readMessage first.
    void typeName(const std::string& name) {
        g.world().require("NameInput").require<eng::InputField>().setText(name);
        g.tw.step();
    }

    GameWorld g{GameWorld::Start::Later};
};

// With nothing to continue, Beginning moves up, and answering no must neither undo the move nor
// repeat it.
TEST_F(LoadSceneFlow, WithoutAStoredStudentContinueIsRemovedAndBeginningRises) {
    enter(false);
    EXPECT_FALSE(g.active("Continue"));
    EXPECT_TRUE(g.active("Beginning"));
    EXPECT_TRUE(g.active("HaikeiGreen"));
    const float raised = position("Beginning").y;
    g.click("Beginning");
    EXPECT_TRUE(g.active("Byes"));
    EXPECT_TRUE(g.active("Bno"));
    EXPECT_FALSE(g.active("Beginning"));
    g.click("Bno");
    EXPECT_TRUE(g.active("Beginning"));
    EXPECT_FALSE(g.active("Continue"));
    EXPECT_FALSE(g.active("Byes"));
    // Compared with the height noted before the question: a raise applied again on return would
    // show here.
    EXPECT_EQ(position("Beginning").y, raised);

    // The raise is measured against a second world whose records have SaveOrNot set, where
    // Beginning keeps its ordinary height. The first world's button must lie 100 units higher.
    GameWorld other{GameWorld::Start::Later};
    seishun::MostBiggestData records;
    records.SaveOrNot = true;
    other.earlierRecords(records);
    other.bootInto("LoadScene");
    EXPECT_EQ(raised, other.world().require("Beginning").localPosition.y + 100);
}

// Either question hides both choices, and its no brings both back. Bno is tried here as well
// because without a stored student it must leave Continue away.
TEST_F(LoadSceneFlow, WithAStoredStudentBothChoicesAreOffered) {
    enter(true);
    EXPECT_TRUE(g.active("Continue"));
    EXPECT_TRUE(g.active("Beginning"));
    g.click("Continue");
    EXPECT_FALSE(g.active("Continue"));
    EXPECT_FALSE(g.active("Beginning"));
    EXPECT_TRUE(g.active("Cyes"));
    EXPECT_TRUE(g.active("Cno"));
    g.click("Cno");
    EXPECT_TRUE(g.active("Continue"));
    EXPECT_TRUE(g.active("Beginning"));
    EXPECT_FALSE(g.active("Cyes"));
    g.click("Beginning");
    EXPECT_FALSE(g.active("Continue"));
    g.click("Bno");
    EXPECT_TRUE(g.active("Continue"));
}

// enter blanked the record after saving, so the name, date and subject compared here can only come
// from the file.
TEST_F(LoadSceneFlow, ContinueReadsTheStoredStudentAndOpensHisWeek) {
    enter(true);
    g.click("Continue");
    g.click("Cyes");
    EXPECT_EQ(g.scene(), "NANIWO");
    EXPECT_EQ(g.store().Status.NAME, "続きの学生");
    EXPECT_EQ(g.store().Status.Date, 2073);
    EXPECT_EQ(g.store().Status.Math, 64.5f);
    EXPECT_EQ(g.tw.music.clip(), "Music/daily");
}

TEST_F(LoadSceneFlow, ContinueOfABrokenSaveStaysInTheScene) {
    enter(true);
    // The text breaks off inside a string, without closing quote or brace, so it cannot be parsed.
    // It is written after enter, when Continue is already on offer.
    ASSERT_TRUE(g.tw.storage->writeText(seishun::kSaveFile, "{\"NAME\":\"途中"));
    // A name of its own in the current record shows that the failed load leaves the record alone
    // instead of blanking or half filling it.
    g.store().Status.NAME = "いまの学生";
    g.click("Continue");
    g.click("Cyes");
    // One more frame, so that a scene change requested by Cyes would have happened before the
    // scene is compared.
    g.tw.step();
    EXPECT_EQ(g.scene(), "LoadScene");
    EXPECT_EQ(g.store().Status.NAME, "いまの学生");
    EXPECT_EQ(g.tw.music.clip(), "Music/title");
}

// The save file written by enter is still in place and only the flag is cleared, so it is
// SaveOrNot that withholds Continue, not a missing file.
TEST_F(LoadSceneFlow, FinishedStudentCannotBeContinued) {
    enter(true);
    g.lifetime().SaveOrNot = false;  // as recording a finished student leaves it
    g.world().loadScene("LoadScene");
    g.tw.step(2);
    EXPECT_FALSE(g.active("Continue"));
}

TEST_F(LoadSceneFlow, ContinueNamesTheStoredStudentAndHisWeek) {
    enter(true);
    // The date 2073 is read by its digits: 2 is the year, 07 the month and 3 the week.
    EXPECT_EQ(g.world().require("StoredStudent").require<eng::Label>().text, "続きの学生　2年 7月 3週目");
    // The stored student is only looked at: the current record stays as it was.
    EXPECT_EQ(g.store().Status.NAME, "");
}

TEST_F(LoadSceneFlow, ContinueOfABrokenSaveSaysSoBeforeItIsTried) {
    enter(true);
    ASSERT_TRUE(g.tw.storage->writeText(seishun::kSaveFile, "{\"NAME\":\"途中"));
    // enter loaded the scene while the save was still whole, so the scene is loaded again for the
    // label to be made from the broken text.
    g.world().loadScene("LoadScene");
    g.tw.step(2);
    EXPECT_EQ(g.world().require("StoredStudent").require<eng::Label>().text, "保存された学生を読み込めません");
}

TEST(LoadSceneQuestion, WarnsOfTheOverwriteOnlyOverAStoredStudent) {
    struct Row {
        bool stored;
        const char* question;
    };
    for (const Row& row : {Row{false, "新しい学生ではじめますか？"},
                           Row{true, "新しい学生ではじめますか？\n（保存された学生は上書きされます）"}}) {
        // Each row gets a world of its own, so the question of one row cannot carry over into the
        // next.
        GameWorld g{kSeed, {}, GameWorld::Start::Later};
        seishun::MostBiggestData records;
        records.SaveOrNot = row.stored;
        g.earlierRecords(records);
        g.bootInto("LoadScene");
        g.click("Beginning");
        // The stored flag is added to the failure text to tell which row failed.
        EXPECT_EQ(g.world().require("Byes").requireChild("Question").require<eng::Label>().text, row.question) << row.stored;
    }
}

// Back stays through the question about continuing, but is gone from the moment a new student is
// begun, both during the message and once a name is typed.
TEST_F(LoadSceneFlow, BackLeadsToTheMenuUntilANewStudentIsBeingNamed) {
    enter(true);
    EXPECT_TRUE(g.active("Back"));
    g.click("Continue");
    EXPECT_TRUE(g.active("Back"));
    g.click("Cno");
    beginNewStudent();
    EXPECT_FALSE(g.active("Back"));
    readMessage();
    typeName("名無し");
    EXPECT_FALSE(g.active("Back"));

    // The first world is already naming a student and has no Back to press, so leading to the menu
    // is tried in a fresh one.
    GameWorld other{GameWorld::Start::Later};
    other.bootInto("LoadScene");
    other.click("Back");
    other.tw.step();
    EXPECT_EQ(other.scene(), "GameOrDic");
}

// The expected subjects: 20 from the starting values, the seeded random change in the order
// Japanese, Math, English, Science, Social, and the carry-over bonus.
std::array<float, 5> expectedSubjects(int bonus) {
    // A second generator with the same seed repeats the game's draws only as long as the game
    // draws nothing before the five subjects. An additional earlier draw in the game shifts the
    // sequence and fails the tests that use this.
    eng::Random replay(kSeed);
    std::array<float, 5> out{};
    // The division is between integers and cuts toward zero: a draw of -37 gives -3, and with a
    // bonus of 2 the subject becomes 20 - 3 + 2 = 19. Dividing as float would leave fractions.
    for (float& subject : out) subject = 20.0f + static_cast<float>(replay.range(-50, 50) / 10) + static_cast<float>(bonus);
    return out;
}

// The order must match the order of the draws in expectedSubjects, since the arrays are compared
// position by position.
std::array<float, 5> subjectsOf(const Mystatus& s) { return {s.Japanese, s.Math, s.English, s.Science, s.Social}; }

TEST_F(LoadSceneFlow, NewStudentGetsTheRandomChangeAndTheFirstPlayersCarryOverOfTwo) {
    enter(false);
    beginNewStudent();
    // Exact comparison works because starting value, change and bonus are all whole numbers, which
    // a float of this size holds exactly.
    EXPECT_EQ(subjectsOf(g.store().Status), expectedSubjects(2));
    EXPECT_EQ(g.store().Status.MENTAL, 80);
    EXPECT_EQ(g.store().Status.Date, 1041);
    EXPECT_FALSE(g.active("Byes"));
    EXPECT_FALSE(g.active("HaikeiGreen"));
}

// The seed is the same as in the test above, so the random changes are too, and each subject ends
// exactly 2 lower.
TEST_F(LoadSceneFlow, WithoutChallengeModeThereIsNoCarryOver) {
    enter(false, false);
    beginNewStudent();
    EXPECT_EQ(subjectsOf(g.store().Status), expectedSubjects(0));
}

TEST(RandomBuff, ChangesEachSubjectByAWholeNumberFromMinusFiveToFour) {
    GameWorld g{GameWorld::Start::Later};
    g.bootInto("LoadScene");
    auto& flow = g.world().require("GameManager").require<seishun::Loadsuru>();
    std::array<int, 10> seen{};  // changes -5..4
    // 2000 rounds of five subjects make 10000 draws. The rarest change, -5, is then expected about
    // 100 times and 0 about 1900 times, which leaves wide room for the comparisons at the end.
    for (int round = 0; round < 2000; ++round) {
        // A blank record each round keeps the changes from adding up; it starts each subject at
        // 30, the value subtracted below.
        g.store().Status = Mystatus();
        flow.RandomBuff();
        for (float subject : subjectsOf(g.store().Status)) {
            const float change = subject - 30;
            // Converting to int and back drops a fraction, so the values agree only if the change
            // is whole.
            ASSERT_EQ(change, static_cast<float>(static_cast<int>(change)));
            ASSERT_GE(change, -5);
            ASSERT_LE(change, 4);
            // Shifting by 5 maps -5..4 to the slots 0..9. The two range assertions above end the
            // test first if the index would fall outside the array.
            ++seen[static_cast<std::size_t>(change + 5)];
        }
    }
    // 0 takes 19 draws in 100, -5 only one.
    EXPECT_GT(seen[5], seen[4]);
    // Slot 0 counts -5, reached by the draw -50 alone, while slot 1 counts -4, reached by the ten
    // draws -49 to -40.
    EXPECT_LT(seen[0], seen[1]);
    EXPECT_GT(seen[0], 0);
}

// The first three numbers go into the records of earlier students; the last is the amount expected
// on top of each subject.
struct BonusCase {
    int repeatCount;
    int finishedCharacters;
    int reachedCareers;
    int bonus;
};

class CarryOver : public testing::TestWithParam<BonusCase> {};

// Calls StatusChanger directly, without RandomBuff, so the subjects are exactly 30 plus the bonus.
// The records are filled after the scene has loaded, which means the bonus must be worked out at
// the call.
TEST_P(CarryOver, GrowsWithWhatEarlierStudentsAchieved) {
    GameWorld g{GameWorld::Start::Later};
    g.bootInto("LoadScene");
    auto& records = g.lifetime();
    records.RepeatCount = GetParam().repeatCount;
    for (int i = 0; i < GetParam().finishedCharacters; ++i) records.FlagStateList[static_cast<std::size_t>(i)] = true;
    for (int i = 0; i < GetParam().reachedCareers; ++i) records.SinroStateList[static_cast<std::size_t>(i)] = true;
    g.store().Status = Mystatus();
    g.world().require("GameManager").require<seishun::Loadsuru>().StatusChanger();
    for (float subject : subjectsOf(g.store().Status)) EXPECT_EQ(subject, 30 + GetParam().bonus);
}

// Most rows change one record and sit at the edges of its steps: 4 finished characters still give
// 2, 5 give 3 and 10 give 4. The last row shows that the parts add up: 12 for 11 repeats, 2 more
// for the characters and 5 more for the careers make 19.
INSTANTIATE_TEST_SUITE_P(
    Records, CarryOver,
    testing::Values(BonusCase{0, 0, 0, 2}, BonusCase{-3, 0, 0, -1}, BonusCase{1, 0, 0, 3}, BonusCase{2, 0, 0, 3},
                    BonusCase{3, 0, 0, 5}, BonusCase{5, 0, 0, 5}, BonusCase{6, 0, 0, 7}, BonusCase{10, 0, 0, 7},
                    BonusCase{11, 0, 0, 12}, BonusCase{0, 4, 0, 2}, BonusCase{0, 5, 0, 3}, BonusCase{0, 9, 0, 3},
                    BonusCase{0, 10, 0, 4}, BonusCase{0, 0, 1, 2}, BonusCase{0, 0, 2, 3}, BonusCase{0, 0, 3, 3},
                    BonusCase{0, 0, 4, 5}, BonusCase{0, 0, 6, 5}, BonusCase{0, 0, 7, 6}, BonusCase{0, 0, 9, 6},
                    BonusCase{0, 0, 10, 7}, BonusCase{11, 23, 21, 19}),
    [](const testing::TestParamInfo<BonusCase>& row) {
        // GoogleTest accepts only letters, digits and underscores in these names, so -3 is written
        // Minus3. Names must also be unique, so two rows may not share all three record numbers.
        const auto number = [](int n) { return n < 0 ? "Minus" + std::to_string(-n) : std::to_string(n); };
        return "Repeat" + number(row.param.repeatCount) + "Characters" + number(row.param.finishedCharacters) + "Careers" +
               number(row.param.reachedCareers);
    });

TEST_F(LoadSceneFlow, NamingSavesEachChangeAndStartsTheFirstWeek) {
    enter(false);
    beginNewStudent();
    EXPECT_TRUE(windowShown());
    readMessage();
    EXPECT_TRUE(g.active("NameInput"));
    EXPECT_FALSE(g.active("Decide"));

    typeName("山田");
    EXPECT_TRUE(g.active("Decide"));
    // Read before Decide is pressed: the change of the text alone already saves, and the second
    // name below must replace the first in the file.
    EXPECT_EQ(eng::Json::parse(g.file(seishun::kSaveFile))["NAME"], "山田");
    EXPECT_EQ(g.lifetime().CorrectSaveFlag, seishun::SaveFlag::PassiveSave);
    EXPECT_TRUE(g.lifetime().SaveOrNot);
    typeName("山田太郎");
    EXPECT_EQ(eng::Json::parse(g.file(seishun::kSaveFile))["NAME"], "山田太郎");

    g.click("Decide");
    EXPECT_FALSE(g.active("NameInput"));
    EXPECT_FALSE(g.active("Decide"));
    g.tap();
    g.tap();
    EXPECT_EQ(message(), "山田太郎 さんですね！");
    readMessage();
    EXPECT_TRUE(g.active("Nyes"));
    EXPECT_TRUE(g.active("HaikeiGreen"));

    g.click("Nyes");
    EXPECT_FALSE(g.active("Nyes"));
    EXPECT_FALSE(g.active("HaikeiGreen"));
    g.tap();
    EXPECT_EQ(message(), "ゲームスタート！ ▼");
    readMessage();
    // readMessage stops as soon as the window is closed; this frame lets the scene change that
    // follows take place.
    g.tw.step();
    EXPECT_EQ(g.scene(), "NewConversation");
    // The number is the new student's starting date, 1041: first year, April, first week.
    EXPECT_EQ(g.store().Status.ConvName, "StaticEvent1041");
    const auto saved = eng::Json::parse(g.file(seishun::kSaveFile));
    // The conversation must be in the file as well as in the record, so a save has to follow the
    // point where it is named.
    EXPECT_EQ(saved["ConvName"], "StaticEvent1041");
    EXPECT_EQ(saved["NAME"], "山田太郎");
    EXPECT_EQ(g.tw.music.clip(), "Music/daily");
}

// The question ends in a ▼ of its own, so the cue stays away even when it is whole. The
// confirmation has none, and there the cue may appear only after the last character.
TEST_F(LoadSceneFlow, AWholePieceWithoutAMarkOfItsOwnShowsTheTapCue) {
    enter(false);
    beginNewStudent();  // the window opens
    const auto& mark = g.world().require("TapCue").require<eng::Label>();
    g.tap();
    ASSERT_EQ(message(), "君の名前は？ ▼");
    EXPECT_FALSE(g.tw.labelShowsWithin(mark, 80));
    readMessage();
    typeName("山田");
    g.click("Decide");
    EXPECT_FALSE(g.tw.labelShowsWithin(mark, 20));  // still being typed
    g.tap();
    ASSERT_EQ(message(), "山田 さんですね！");
    EXPECT_TRUE(g.tw.labelShowsWithin(mark, 80));
}

TEST_F(LoadSceneFlow, EmptyNameIsAccepted) {
    enter(false);
    beginNewStudent();
    readMessage();
    typeName("ab");
    // Clearing a name typed before makes this a change of its own, so the file has to follow it
    // back from ab.
    typeName("");
    g.click("Decide");
    g.tap();
    EXPECT_EQ(message(), " さんですね！");
    EXPECT_EQ(eng::Json::parse(g.file(seishun::kSaveFile))["NAME"], "");
}

// Nno must lead back to the start of the question, with the window open again and the name field
// returning after it is read.
TEST_F(LoadSceneFlow, NoToTheNameAsksForItAgain) {
    enter(false);
    beginNewStudent();
    readMessage();
    typeName("佐藤");
    g.click("Decide");
    readMessage();
    g.click("Nno");
    EXPECT_FALSE(g.active("Nyes"));
    EXPECT_TRUE(windowShown());
    g.tap();
    EXPECT_EQ(message(), "君の名前は？ ▼");
    readMessage();
    EXPECT_TRUE(g.active("NameInput"));
}

// EndText saves the name before it needs the button and opens the window after it, so the failure
// leaves the name in the file and the window closed.
TEST_F(LoadSceneFlow, MissingDecideButtonStopsTheConfirmationBeforeTheQuestion) {
    enter(false);
    beginNewStudent();
    readMessage();
    typeName("佐藤");
    g.world().destroy(g.world().require("Decide"));
    // Lets the removal take effect before EndText looks for the button.
    g.tw.step();
    EXPECT_THROW(g.world().require("GameManager").require<seishun::Name>().EndText(), eng::EngineError);
    EXPECT_EQ(eng::Json::parse(g.file(seishun::kSaveFile))["NAME"], "佐藤");  // what was done so far stays done
    EXPECT_FALSE(windowShown());
}

// Splits a tap into press and release, each with a frame of its own, so a test can look at the
// message between the two.
class MessageWindow : public LoadSceneFlow {
protected:
    seishun::MessageL& window() { return g.world().require("MessageUI").require<seishun::MessageL>(); }
    void press() {
        g.tw.backend->pointerDown();
        g.tw.step();
    }
    void release() {
        g.tw.backend->pointerUp();
        g.tw.step();
    }
};

TEST_F(MessageWindow, TypesOneCharacterEveryTenthOfASecond) {
    enter(false);
    window().SetMessagePanel("あいうえお");
    g.run(0.09);
    EXPECT_EQ(message(), "");
    // Each character waits at least a tenth of a second, counted in whole frames.
    g.run(0.3);
    // 0.39 s have passed, so the characters due at 0.1, 0.2 and 0.3 s are there and the fourth is
    // not. Characters are counted, not bytes, as each of these takes three bytes in UTF-8.
    EXPECT_EQ(eng::text::characterCount(message()), 3u);
    EXPECT_FALSE(window().isOneMessage);
    g.run(0.3);
    EXPECT_EQ(message(), "あいうえお");
    EXPECT_TRUE(window().isOneMessage);
}

TEST_F(MessageWindow, PiecesBetweenSeparatorsEachNeedTheirOwnTap) {
    enter(false);
    // The spaces before the first separator and the tab after it must be gone from the split
    // pieces.
    window().SetMessagePanel("はじめ  <>\tつぎ<>おわり");
    EXPECT_EQ(window().splitMessage, (std::vector<std::string>{"はじめ", "つぎ", "おわり"}));
    press();
    EXPECT_EQ(message(), "はじめ");
    release();  // the press that completed the piece does not move past it
    EXPECT_EQ(message(), "はじめ");
    g.tap();
    g.tap();
    EXPECT_EQ(message(), "つぎ");
    g.tap();
    g.tap();
    EXPECT_EQ(message(), "おわり");
    // Showing the last piece whole is not the end yet; the message ends only when it is tapped
    // away.
    EXPECT_FALSE(window().isEndMessage);
    g.tap();
    g.tap();
    EXPECT_TRUE(window().isEndMessage);
    EXPECT_FALSE(windowShown());
}

TEST_F(MessageWindow, TapOnAShownPieceMovesOnAtOnce) {
    enter(false);
    window().SetMessagePanel("あ<>い");
    // Long enough for the single character to appear by itself. The piece is then whole without a
    // tap, and the next tap is free to move on.
    g.run(0.3);
    EXPECT_EQ(message(), "あ");
    g.tap();
    g.run(0.3);
    EXPECT_EQ(message(), "い");
}

TEST_F(MessageWindow, PressAndReleaseInOneFrameCompletesWithoutMovingOn) {
    enter(false);
    window().SetMessagePanel("ながいぶん<>つぎ");
    // Both events arrive before the one frame is run, so the window sees press and release
    // together. They must count as completing the piece and not also as moving past it.
    g.tw.backend->pointerDown();
    g.tw.backend->pointerUp();
    g.tw.step();
    EXPECT_EQ(message(), "ながいぶん");
    g.tap();
    EXPECT_EQ(message(), "");  // the next piece begins empty and types on
    g.run(0.3);
    EXPECT_EQ(message(), "つぎ");
}

} // namespace
