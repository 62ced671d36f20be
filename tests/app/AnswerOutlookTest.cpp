// What the automatic player reads of a choice's answers: the road each one turns, the chance of
// a place at a university and the marks it asks, from the follow-up templates of the game's own
// choices.
#include "app/AnswerOutlook.h"

#include "conversation/ChoicePresenter.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameWorld;

std::vector<app::AnswerOutlook> offeredAnswers(GameWorld& game, const std::string& name) {
    game.open(name);
    eng::Object* object = game.world().find(name + "(Clone)");
    if (object == nullptr) return {};
    const auto choice = eng::refTo(object->require<seishun::ChoicePresenter>());
    for (int i = 0; i < 50 && choice && !choice->isEndMessage; ++i) {
        game.typeLine();
        game.tap();
    }
    game.step();
    app::AnswerReader reader;
    return choice ? reader.outlooks(game.world(), *choice) : std::vector<app::AnswerOutlook>{};
}

TEST(AnswerOutlook, AChoiceTellsTheGoodRoadFromTheBad) {
    GameWorld game;
    const auto answers = offeredAnswers(game, "Asahiyama2");  // Asahiyama2Good / Asahiyama2Bad
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_NE(answers[0].button, nullptr);
    EXPECT_FLOAT_EQ(answers[0].road, 1);
    EXPECT_FLOAT_EQ(answers[1].road, -1);
}

TEST(AnswerOutlook, AChanceChoiceWeighsItsFollowUps) {
    GameWorld game;
    // The applications after the common test: the top university, the teacher's advice, or a
    // year more as 浪人, whose follow-up names no university.
    const auto answers = offeredAnswers(game, "CenterFinished1");
    ASSERT_EQ(answers.size(), 3u);
    EXPECT_FLOAT_EQ(answers[0].university, 1);
    EXPECT_FLOAT_EQ(answers[1].university, 1);
    EXPECT_FLOAT_EQ(answers[2].university, 0);
    for (const auto& answer : answers) EXPECT_FLOAT_EQ(answer.road, 0);
    // What the second stage asks of each: the top university 30 marks, the advised ones 20.
    EXPECT_FLOAT_EQ(answers[0].passMark, 30);
    EXPECT_FLOAT_EQ(answers[1].passMark, 20);

    GameWorld chance;
    const auto weighed = offeredAnswers(chance, "Belize3Bad");  // 80/20 and 10/90 of Good and Divorced
    ASSERT_EQ(weighed.size(), 2u);
    EXPECT_NEAR(weighed[0].road, 0.6, 1e-5);
    EXPECT_NEAR(weighed[1].road, -0.8, 1e-5);
}

} // namespace
