// The careers that only a character's story opens, played through the game's own templates on
// the common test's morning: a finished story meets the student at the station or the gate, and
// the answer decides between the test and the career.
#include "support/GameWorld.h"

#include "state/Mystatus.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameWorld;

struct MorningCase {
    const char* finishedFlag;  // the story finished before the test; "" for none
    const char* answer;        // the button pressed at the character's offer; "" when none comes
    const char* career;        // the career once the morning's road has ended
    const char* next;          // the conversation it leads to
};

class CommonTestMorning : public ::testing::TestWithParam<MorningCase> {
protected:
    GameWorld game;

    // Taps through the conversations of the morning until the road leaves them for `next` or
    // for the maze, pressing `answer` when a choice offers it.
    void playMorning(const MorningCase& row) {
        game.record().Date = 3013;
        game.record().university = "浪人";
        if (*row.finishedFlag != '\0') game.record().FlagStateList[*game.record().slotOfFlag(row.finishedFlag)] = "Finished";
        game.open("StaticEvent3013");
        for (int conversation = 0; conversation < 8; ++conversation) {
            for (int i = 0; i < 400 && !game.active(kButton) && game.scene() == "NewConversation"; ++i) {
                if (game.tapUntilSceneLoads(1)) break;
            }
            if (game.active(kButton)) {
                if (*row.answer != '\0') game.click(row.answer);
                continue;
            }
            game.step(2);
            if (game.scene() != "NewConversation" || game.record().ConvName == row.next) return;
        }
    }

    static constexpr const char* kButton = "C2_1";
};

TEST_P(CommonTestMorning, TheAnswerDecidesTheCareer) {
    const MorningCase& row = GetParam();
    playMorning(row);
    EXPECT_EQ(game.record().university, row.career);
    EXPECT_EQ(game.record().ConvName, row.next);
}

INSTANTIATE_TEST_SUITE_P(Roads, CommonTestMorning,
                         ::testing::Values(MorningCase{"", "", "浪人", "StaticEvent3013Exam"},
                                           MorningCase{"UtsunomiyaFlag", "C2_2", "芸人", "EndingSave"},
                                           MorningCase{"UtsunomiyaFlag", "C2_1", "浪人", "StaticEvent3013Exam"},
                                           MorningCase{"KaikyoFlag", "C2_2", "MeTuber", "EndingSave"},
                                           MorningCase{"KaikyoFlag", "C2_1", "浪人", "StaticEvent3013Exam"}));

} // namespace
