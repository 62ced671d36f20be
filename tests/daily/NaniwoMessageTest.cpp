// The week's screen up to the menu: the figure that slides in, the typed message of each kind of
// date, the tap that opens the menu or leads away, and the menu panels.
#include "daily/NANIWOserihu.h"
#include "platform/widgets/Label.h"
#include "state/BiggestSave.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "platform/JsonRecord.h"
#include "platform/Text.h"
#include "platform/widgets/Image.h"

#include <algorithm>
#include <vector>

namespace {

using seishun::SaveFlag;
using testing_support::GameWorld;

// Plays the week's screen from its loading to the point where the menu is used or the scene is
// left. The tests set the date, MENTAL or the save flag first, because these decide the figure,
// the message and where the first tap after the message leads. They then run the clock until the
// message has typed out, tap, and read which panels are active or which scene has followed. A tap
// that comes while the text is still being typed only speeds it up, so the waiting time before it
// matters.
constexpr const char* kUsual = "何をしようかな";
constexpr const char* kExam = "今日はテストだぞ！！！";
constexpr const char* kSecondStage = "今日は２次試験だぞ！！！！！";
constexpr const char* kCommonTest = "今日は共通テストだぞ！！！！";
constexpr const char* kNoStrength = "何もする気がおきないな\n今日は学校休むか";

// The figure is the first child of HumanCanvas and exists only once the scene has started, so the
// tests step or run first and assert that it is not null before using it. It is looked up anew on
// each call.
eng::Object* figure(const GameWorld& game) { return game.world().require("HumanCanvas").childAt(0); }

struct MessageCase {
    int date;
    float mental;
    const char* figure;
    const char* message;
    const char* background;
};

class WeekMessage : public ::testing::TestWithParam<MessageCase> {};

TEST_P(WeekMessage, FigureAndMessageOfTheDate) {
    const MessageCase& row = GetParam();
    GameWorld game;
    game.record().Date = row.date;
    game.record().MENTAL = row.mental;
    game.load("NANIWO");
    // Long enough for the longest message: kNoStrength has 20 characters, about 1 s at 0.05 s
    // each.
    game.run(2.0);
    ASSERT_NE(figure(game), nullptr);
    const std::string figureName = row.figure;
    // The object is named after the last part of the path, with the suffix of an instantiated
    // copy: NewConv/Teacher becomes Teacher(Clone).
    EXPECT_EQ(figure(game)->name(), figureName.substr(figureName.rfind('/') + 1) + "(Clone)");
    EXPECT_EQ(game.text("SerihuText"), row.message);
    EXPECT_EQ(game.world().require("BackGround").require<eng::Image>().picture, row.background);
}

// Exam rows cover month 07 week 3 and month 12 week 3 in all three grades, and month 03 week 1 in
// the first two. 3013 and 3023 have messages of their own, and 3014, a week after 3013, is back to
// the usual one.
INSTANTIATE_TEST_SUITE_P(
    Dates, WeekMessage,
    ::testing::Values(MessageCase{1041, 80, "NewConv/Player", kUsual, "BackGround/Classroom"},
                      MessageCase{3014, 100, "NewConv/Player", kUsual, "BackGround/Classroom"},
                      MessageCase{1073, 100, "NewConv/Teacher", kExam, "BackGround/ExamHall"},
                      MessageCase{1123, 100, "NewConv/Teacher", kExam, "BackGround/ExamHall"},
                      MessageCase{1031, 100, "NewConv/Teacher", kExam, "BackGround/ExamHall"},
                      MessageCase{2073, 100, "NewConv/Teacher", kExam, "BackGround/ExamHall"},
                      MessageCase{2123, 100, "NewConv/Teacher", kExam, "BackGround/ExamHall"},
                      MessageCase{2031, 100, "NewConv/Teacher", kExam, "BackGround/ExamHall"},
                      MessageCase{3073, 100, "NewConv/Teacher", kExam, "BackGround/ExamHall"},
                      MessageCase{3123, 100, "NewConv/Teacher", kExam, "BackGround/ExamHall"},
                      MessageCase{3013, 100, "NewConv/Teacher", kCommonTest, "BackGround/ExamHall"},
                      MessageCase{3023, 100, "NewConv/Teacher", kSecondStage, "BackGround/ExamHall"},
                      // No mental strength overrides every exam message.
                      MessageCase{1052, 0, "NewConv/PlayerBad", kNoStrength, "BackGround/NightRoom"},
                      MessageCase{1073, 0, "NewConv/PlayerBad", kNoStrength, "BackGround/NightRoom"},
                      MessageCase{3013, 0, "NewConv/PlayerBad", kNoStrength, "BackGround/NightRoom"},
                      MessageCase{3023, 0, "NewConv/PlayerBad", kNoStrength, "BackGround/NightRoom"},
                      // Only exactly 0 counts.
                      MessageCase{1052, 0.5f, "NewConv/Player", kUsual, "BackGround/Classroom"}));

TEST(WeekScreen, FigureSlidesInFromTheLeft) {
    GameWorld game;
    game.load("NANIWO");
    game.step();  // the scene starts: the figure is made at its starting place
    ASSERT_NE(figure(game), nullptr);
    std::vector<float> xs;
    for (int frame = 0; frame < 40; ++frame) {
        // Read before the step, so that the first sample is the starting place of -370.
        xs.push_back(figure(game)->localPosition.x);
        EXPECT_EQ(figure(game)->localPosition.y, 42.0f);
        game.step();
    }
    // Twenty steps of 6 points, 0.01 s apart; the 20th (-256) is at once replaced by -250.
    std::vector<float> distinct;
    for (float x : xs) {
        // Drops repeats of the same place, such as the frames spent resting at -250. Only
        // neighbours are compared, so a figure that moved back to an earlier place would still
        // show up as an extra entry.
        if (distinct.empty() || distinct.back() != x) distinct.push_back(x);
    }
    std::vector<float> expected;
    // k runs from 0 to 18, so the places go from -370 to -262. Whole multiples of 6 are exact in
    // floats, which allows the vectors to be compared for equality.
    for (int k = 0; k < 19; ++k) expected.push_back(-370.0f + 6.0f * static_cast<float>(k));
    expected.push_back(-250.0f);
    EXPECT_EQ(distinct, expected);
}

TEST(WeekScreen, MessageTypesOutAndATapSpeedsItUp) {
    GameWorld game;
    game.record().MENTAL = 0;  // the long two-line message
    game.load("NANIWO");
    // At 0.05 s a character, 0.3 s gives about six; the bounds leave room for waits that end on
    // whole frames.
    game.run(0.3);
    const auto typed = eng::text::characterCount(game.text("SerihuText"));
    EXPECT_GE(typed, 4u);
    EXPECT_LE(typed, 7u);  // about one character each 0.05 s
    auto& naniwo = game.world().require("NANIWOSYSTEM").require<seishun::NANIWOserihu>();
    EXPECT_FALSE(naniwo.isOneMessage);

    game.tap();  // while typing: faster, but no road is taken yet
    EXPECT_EQ(naniwo.NowTextSpeed, 0.01f);
    EXPECT_EQ(game.scene(), "NANIWO");
    // At least 4 of the 20 characters are out by now, so at most 16 remain for these eighteen
    // frames.
    game.run(0.3);  // 18 more characters at 0.01 s each and a frame of 1/60 s
    EXPECT_TRUE(naniwo.isOneMessage);
    EXPECT_EQ(game.text("SerihuText"), kNoStrength);
}

TEST(WeekScreen, ATapCueShowsOnceTheMessageIsWhole) {
    GameWorld game;
    game.load("NANIWO");
    game.step();
    const auto& mark = game.world().require("TapCue").require<eng::Label>();
    EXPECT_FALSE(game.tw.labelShowsWithin(mark, 10));  // "何をしようかな" is still being typed
    const auto& naniwo = game.world().require("NANIWOSYSTEM").require<seishun::NANIWOserihu>();
    // Stops on the first frame with the whole message, so that the mark is checked right after it.
    // The limit of 120 frames makes a message that never ends fail the assertion below instead of
    // hanging the test.
    for (int n = 0; n < 120 && !naniwo.isOneMessage; ++n) game.step();
    ASSERT_TRUE(naniwo.isOneMessage);
    game.step();
    EXPECT_GT(mark.color.a, 0) << "the mark shows as soon as the message is whole";
    EXPECT_TRUE(game.tw.labelShowsWithin(mark, 80));
}

TEST(WeekScreen, TapAfterTheMessageOpensTheMainMenuOnce) {
    GameWorld game;
    game.load("NANIWO");
    game.step();
    EXPECT_TRUE(game.active("MessageCanvas"));
    EXPECT_FALSE(game.active("DoSelectCanvas"));
    // The usual message has 7 characters, about 0.35 s of typing, so the tap comes after its end
    // and opens the menu instead of speeding up the text.
    game.run(1.0);
    game.tap();
    EXPECT_FALSE(game.active("MessageCanvas"));
    EXPECT_TRUE(game.active("DoSelectCanvas"));
    EXPECT_TRUE(game.active("First"));
    EXPECT_FALSE(game.active("Second"));
    EXPECT_FALSE(game.active("Urotukis"));
    EXPECT_TRUE(game.active("SaveButton"));
    for (const char* caption : {"勉強する", "部活", "出かける", "休む"}) {
        bool found = false;
        // A caption may be on any of the four buttons; the test does not fix which one carries it.
        for (const char* button : {"Study", "Club active", "Movement", "Lest"}) found = found || game.text(button) == caption;
        EXPECT_TRUE(found) << caption;
    }

    game.click("Study");
    EXPECT_TRUE(game.active("Second"));
    EXPECT_FALSE(game.active("First"));
    // Later taps do not reopen the main menu over the subject menu.
    game.tap();
    EXPECT_FALSE(game.active("First"));
    EXPECT_TRUE(game.active("Second"));
    EXPECT_EQ(game.text("StudyJapanese"), "国語");
    EXPECT_EQ(game.text("Back1"), "もどる");
}

TEST(WeekScreen, MenusSwitchBackAndForthWithoutChangingTheRecord) {
    GameWorld game;
    game.load("NANIWO");
    game.run(1.0);
    game.tap();
    // Taken after the menu has opened, so that the comparison at the end covers nothing but the
    // switching between panels.
    const std::string before = eng::writeRecord(game.record());
    for (int round = 0; round < 3; ++round) {
        game.click("Study");
        game.click("Back1");
        game.click("Movement");
        EXPECT_TRUE(game.active("Urotukis"));
        EXPECT_FALSE(game.active("First"));
        game.click("Back2");
    }
    EXPECT_TRUE(game.active("First"));
    EXPECT_FALSE(game.active("Second"));
    EXPECT_FALSE(game.active("Urotukis"));
    EXPECT_EQ(eng::writeRecord(game.record()), before);
    EXPECT_EQ(game.scene(), "NANIWO");
}

TEST(WeekScreen, EscapeGoesBackFromEitherSubMenu) {
    GameWorld game;
    game.load("NANIWO");
    game.run(1.0);
    game.tap();
    game.click("Study");
    // The key is pressed on the backend, and the screen answers it in the step that follows.
    game.tw.backend->pressKey(eng::Key::Escape);
    game.step();
    EXPECT_TRUE(game.active("First"));
    game.click("Movement");
    game.tw.backend->pressKey(eng::Key::Escape);
    game.step();
    EXPECT_TRUE(game.active("First"));
    EXPECT_FALSE(game.active("Urotukis"));
}

TEST(WeekScreen, TapOnAMenuButtonPlaceOpensTheMenuWithoutPressingIt) {
    GameWorld game;
    game.load("NANIWO");
    game.run(1.0);
    // The place is read while DoSelectCanvas is still inactive, so that the pointer already rests
    // on Study when the tap opens the menu. Had that same tap also pressed the button, Second
    // would be showing instead of First.
    const eng::Vec3 study = game.world().require("ALLDATA").path("DoSelectCanvas/First/Study")->position();
    game.tw.backend->setPointer({study.x, study.y});
    game.tap();
    EXPECT_TRUE(game.active("First"));
    EXPECT_FALSE(game.active("Second"));
    game.tap();  // now the button is there: a real press
    EXPECT_TRUE(game.active("Second"));
}

TEST(WeekScreen, NoMentalStrengthLeadsToTheShutInRoad) {
    GameWorld game;
    game.record().MENTAL = 0;
    // Both reasons to leave the screen hold at once. Punishment alone would lead to
    // NewConversation, so arriving in Movie shows that MENTAL is looked at first.
    game.lifetime().CorrectSaveFlag = SaveFlag::Punishment;  // the shut-in road comes first
    game.load("NANIWO");
    game.run(1.0);
    game.tap();
    EXPECT_EQ(game.scene(), "Movie");
    EXPECT_EQ(game.record().MovieName, "NextNextNextDay");
}

TEST(WeekScreen, PunishedStudentMeetsTheBrokenSaveConversation) {
    GameWorld game;
    game.lifetime().CorrectSaveFlag = SaveFlag::Punishment;
    game.load("NANIWO");
    game.run(1.0);
    EXPECT_EQ(game.scene(), "NANIWO");
    // Press and release are sent in separate frames, unlike game.tap(), so that the panels can be
    // checked between them.
    game.tw.backend->pointerDown();
    game.step();
    EXPECT_FALSE(game.active("First")) << "the menu is never shown";
    game.tw.backend->pointerUp();
    game.step();
    EXPECT_EQ(game.scene(), "NewConversation");
    EXPECT_EQ(game.record().ConvName, "InCorrectSave");
}

TEST(WeekScreen, SaveButtonSavesAndReturnsToTheTitle) {
    GameWorld game;
    game.record().Date = 2052;
    game.lifetime().CorrectSaveFlag = SaveFlag::PassiveSave;
    game.load("NANIWO");
    game.run(1.0);
    game.tap();
    game.click("SaveButton");
    EXPECT_EQ(game.scene(), "TitleDummy");
    EXPECT_EQ(game.lifetime().CorrectSaveFlag, SaveFlag::ActiveSave);
    // Has to stop the test on failure, because the next line dereferences the text read from
    // storage.
    ASSERT_TRUE(game.saved());
    EXPECT_NE(game.tw.storage->readText("/lagoon.json")->find("\"Date\":2052"), std::string::npos);
}

} // namespace
