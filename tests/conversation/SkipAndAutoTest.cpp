// Auto mode and skip mode: auto goes on from a finished line after a pause that grows with its
// length; skip goes at once through lines read before and stops at the first unread line, at a
// choice and on a screen that needs the player.
#include "conversation/ReadingControls.h"
#include "conversation/SuperConversation.h"
#include "flow/Backlog.h"
#include "flow/ReadLines.h"
#include "flow/ReadingModes.h"
#include "flow/SettingsStore.h"
#include "flow/StatusBox.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameWorld;

// Each test gets a new instance, so read lines, modes and settings never carry over from one test
// to another.
struct Reading : ::testing::Test {
    GameWorld game{1, {testing_support::conversationFixtures()}};

    void SetUp() override { game.record().NAME = "タロウ"; }
    // Line numbers start at 0 and belong to one conversation; marks for another name have no
    // effect on the one being read.
    void markRead(const char* conversation, std::initializer_list<int> lines) {
        for (int line : lines) seishun::readLines(game.world()).markRead(conversation, line);
    }
    seishun::ReadingModes& modes() { return seishun::readingModes(game.world()); }
    // A press is only queued and is handled in the next frame, hence the step. Without it a check
    // right after would still see the old state.
    void press(const char* control) {
        game.world().queuePress(game.world().require(control));
        game.tw.step();
    }
    // Works only while StatusSpeakers is open, as the conversation found is used without a null
    // check.
    int line() { return game.conversation("StatusSpeakers")->messageNum; }
};

TEST_F(Reading, SkipGoesThroughReadLinesAndStopsAtTheFirstUnreadOne) {
    markRead("StatusSpeakers", {0, 1, 3});
    game.open("StatusSpeakers");
    press(seishun::kSkipButton);
    EXPECT_TRUE(modes().skipMode());
    game.tw.step(10);
    EXPECT_EQ(line(), 2) << "line 2 was never read";
    EXPECT_FALSE(modes().skipMode()) << "the stop turns skip mode off";
    EXPECT_FALSE(game.currentLineDone()) << "the unread line is typed as usual";
    game.tw.step(60);
    EXPECT_EQ(line(), 2) << "and waits for the player";
    // The lines skipped are in the history like any others.
    EXPECT_EQ(seishun::backlog(game.world()).lines().size(), 2U);
}

TEST_F(Reading, SkipStopsAtAChoice) {
    markRead("StatusChoice", {0});
    game.open("StatusChoice");
    modes().setSkipMode(true);
    game.tw.step(10);
    eng::Object* panel = game.world().find("TwoChoise");
    ASSERT_NE(panel, nullptr) << "the answers are offered";
    EXPECT_FALSE(modes().skipMode());
}

TEST_F(Reading, AHeldCtrlSkipsUntilAStopAndAgainOnlyOnceHeldAnew) {
    markRead("StatusSpeakers", {0, 1, 3});
    game.open("StatusSpeakers");
    game.tw.backend->holdControl(true);
    game.tw.step(10);
    EXPECT_EQ(line(), 2);
    game.typeLine();
    game.tw.tap();  // on to line 3, read before, with Ctrl still held
    game.tw.step(10);
    EXPECT_EQ(line(), 3);
    EXPECT_FALSE(game.currentLineDone()) << "a Ctrl held through a stop does not skip";
    // The frame between release and new hold is needed for the release to be noticed.
    game.tw.backend->holdControl(false);
    game.tw.step();
    game.tw.backend->holdControl(true);
    game.tw.step(3);
    EXPECT_EQ(line(), 4) << "held anew, it skips again";
}

TEST_F(Reading, SkipEndsOnAScreenThatNeedsThePlayer) {
    game.open("StatusSpeakers");
    modes().setSkipMode(true);
    game.world().loadScene("NANIWO");
    game.tw.step(2);
    EXPECT_FALSE(modes().skipMode());
}

TEST_F(Reading, AutoGoesOnAfterAPauseThatGrowsWithTheLine) {
    game.open("StatusSpeakers");
    press(seishun::kAutoButton);
    EXPECT_TRUE(modes().autoMode());
    EXPECT_EQ(line(), 0) << "the press on the control is not a tap on the line";
    game.typeLine();
    // "おはよう。" has five characters.
    const double pause = seishun::ReadingModes::autoPause(1.0, 5);
    EXPECT_DOUBLE_EQ(pause, 1.0 + 5 * seishun::ReadingModes::kAutoPausePerCharacter);
    game.tw.backend->runFor(pause - 0.05);
    EXPECT_EQ(line(), 0);
    game.tw.backend->runFor(0.1);
    EXPECT_EQ(line(), 1);
    // A longer line waits longer.
    EXPECT_GT(seishun::ReadingModes::autoPause(1.0, 10), pause);

    press(seishun::kAutoButton);
    EXPECT_FALSE(modes().autoMode());
    game.typeLine();
    game.tw.backend->runFor(5);
    EXPECT_EQ(line(), 1) << "without auto mode the line waits for a tap";
}

// At six frames a character, 7 frames show one and 13 show two, as the third needs 18. The odd
// frame keeps the checks clear of the exact moment a character appears.
TEST_F(Reading, TypingFollowsTheTextSpeedSetting) {
    seishun::ensureStatusBox(game.world());
    auto settings = seishun::settingsStore(game.world()).settings();
    settings.textSpeed = 0.1f;  // six frames of 1/60 s a character
    ASSERT_TRUE(seishun::settingsStore(game.world()).change(settings));
    game.open("StatusSpeakers");
    game.tw.step(7);
    EXPECT_EQ(game.line(), "お");
    game.tw.step(6);
    EXPECT_EQ(game.line(), "おは");
    // The auto pause is the setting's too.
    settings.autoPause = 2;
    // Changed while the conversation is open, to show that the new pause applies without opening
    // it again.
    ASSERT_TRUE(seishun::settingsStore(game.world()).change(settings));
    modes().setAutoMode(true);
    game.typeLine();
    game.tw.backend->runFor(seishun::ReadingModes::autoPause(2, 5) - 0.05);
    EXPECT_EQ(line(), 0);
    game.tw.backend->runFor(0.1);
    EXPECT_EQ(line(), 1);
}

// The step between the presses lets the first be handled, so that the second is a press of its
// own.
TEST_F(Reading, TheKeyATogglesAutoMode) {
    game.open("StatusSpeakers");
    game.tw.backend->pressKey(eng::Key::A);
    game.tw.step();
    EXPECT_TRUE(modes().autoMode());
    game.tw.backend->pressKey(eng::Key::A);
    game.tw.step();
    EXPECT_FALSE(modes().autoMode());
}

} // namespace
