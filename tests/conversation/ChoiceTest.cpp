// The choice and chance-choice conversations: the answers offered after the lines, a press and
// the follow-up it creates in the same scene, the draw of the chance choice, and the actors'
// moves of the two kinds.
#include "conversation/SuperConversation.h"
#include "platform/widgets/Label.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include "conversation/ChoicePresenter.h"
#include "conversation/ProbChoise.h"
#include "platform/JsonRecord.h"
#include "platform/Random.h"
#include "platform/widgets/Button.h"

#include <gtest/gtest.h>

#include <array>
#include <set>

namespace {

using testing_support::GameWorld;
using seishun::ChoicePresenter;
using seishun::ProbChoise;

void touch(GameWorld& game) {
    game.tw.backend->pointerDown();
    game.tw.step();
    game.tw.backend->pointerUp();
    game.tw.step();
}

// A choice conversation opened in scene "NewConversation", its controller held by a handle
// (the object is hidden, so no longer found by name, once an answer is pressed).
struct Choice {
    explicit Choice(const std::string& name, std::uint64_t seed = 1) : game(seed, {testing_support::conversationFixtures()}) {
        game.open(name);
        if (eng::Object* object = game.world().find(name + "(Clone)")) controller = eng::refTo(object->require<ChoicePresenter>());
    }

    // Types and touches through every line; the answers are offered in the frame after.
    void playLines() {
        for (int i = 0; i < 50 && controller && !controller->isEndMessage; ++i) {
            game.typeLine();
            touch(game);
        }
        game.tw.step();
    }

    // Presses the answer button of that name as a finger would: down and up on it.
    void tapButton(const std::string& button) {
        eng::Object& pressed = game.world().require(button);
        const eng::Vec3 at = pressed.position();
        game.tw.backend->setPointer({at.x, at.y});
        touch(game);
    }

    [[nodiscard]] eng::Object& panel(const char* panelName) {
        return game.world().require("ChoiseCanvas").requireChild(panelName);
    }

    [[nodiscard]] std::vector<eng::Object*> activeButtons(const char* panelName) {
        std::vector<eng::Object*> out;
        for (eng::Object* child : panel(panelName).children()) {
            if (child->activeSelf()) out.push_back(child);
        }
        return out;
    }

    GameWorld game{1, {testing_support::conversationFixtures()}};
    eng::Ref<ChoicePresenter> controller;
};

// ---- Offering the answers ----------------------------------------------------------------------

struct OfferCase {
    const char* convName;
    const char* panel;
    const char* otherPanel;
    std::vector<std::string> buttons;
    std::vector<std::string> captions;
};

std::ostream& operator<<(std::ostream& out, const OfferCase& row) { return out << row.convName; }

class Offer : public ::testing::TestWithParam<OfferCase> {};

TEST_P(Offer, ShowsOneButtonPerAnswerWithItsCaptionAfterTheLastLine) {
    const OfferCase& row = GetParam();
    Choice choice(row.convName);
    ASSERT_TRUE(choice.controller);
    EXPECT_FALSE(choice.panel(row.panel).activeSelf()) << "no answers while the lines are shown";

    choice.playLines();
    EXPECT_TRUE(choice.panel(row.panel).activeSelf());
    EXPECT_FALSE(choice.panel(row.otherPanel).activeSelf());
    const auto buttons = choice.activeButtons(row.panel);
    ASSERT_EQ(buttons.size(), row.buttons.size());
    for (std::size_t i = 0; i < buttons.size(); ++i) {
        EXPECT_EQ(buttons[i]->name(), row.buttons[i]);
        EXPECT_NE(buttons[i]->get<eng::Button>(), nullptr);
        EXPECT_EQ(buttons[i]->getInChildren<eng::Label>()->text, row.captions[i]);
    }
    // The last line's pictures stay, the bubbles go, and the question stays readable in the
    // window, without the mark that asked for a tap.
    EXPECT_NE(choice.controller->lefter.get(), nullptr);
    EXPECT_FALSE(choice.game.world().find("MessageCanvas")->child("LeftBubble")->activeSelf());
    EXPECT_EQ(choice.game.line(), choice.controller->SerihuList.back());

    choice.game.tw.step(3);
    EXPECT_EQ(choice.activeButtons(row.panel).size(), row.buttons.size()) << "the buttons are made once";
}

INSTANTIATE_TEST_SUITE_P(Kinds, Offer,
                         ::testing::Values(OfferCase{"StatusChoice", "TwoChoise", "ThreeChoise", {"C2_1", "C2_2"}, {"はい", "いいえ"}},
                                           OfferCase{"StatusChance", "TwoChoise", "ThreeChoise", {"C2_1", "C2_2"}, {"賭ける", "確かめる"}},
                                           OfferCase{"StatusChoice3",
                                                     "ThreeChoise",
                                                     "TwoChoise",
                                                     {"ChoiseButton3_0(Clone)", "ChoiseButton3_1(Clone)", "ChoiseButton3_2(Clone)"},
                                                     {"一つ目", "二つ目", "三つ目"}}));

TEST(Offer, PlacesTheTwoAnswersAboveAndBelowThePanelsMiddle) {
    Choice choice("StatusChoice");
    choice.playLines();
    EXPECT_EQ(choice.controller->NullButton2_1->localPosition, (eng::Vec3{0, 50, 0}));
    EXPECT_EQ(choice.controller->NullButton2_2->localPosition, (eng::Vec3{0, -50, 0}));
    EXPECT_FALSE(choice.controller->PPPP);
}

// ---- Answering ---------------------------------------------------------------------------------

struct AnswerCase {
    const char* convName;
    const char* button;
    const char* panel;
    const char* followUp;   // the created object's name without "(Clone)"
    const char* firstLine;  // tells apart templates of the same name in different folders
};

std::ostream& operator<<(std::ostream& out, const AnswerCase& row) { return out << row.convName << " " << row.button; }

class Answer : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(Answer, HidesTheChoiceAndCreatesTheFollowUpFiledByTheKindsRule) {
    const AnswerCase& row = GetParam();
    Choice choice(row.convName);
    choice.playLines();
    const std::string recordBefore = eng::writeRecord(choice.game.record());
    choice.tapButton(row.button);

    EXPECT_EQ(choice.game.world().find(std::string(row.convName) + "(Clone)"), nullptr) << "the choice hides itself";
    ASSERT_TRUE(choice.controller);
    EXPECT_FALSE(choice.panel(row.panel).activeSelf());
    EXPECT_TRUE(choice.activeButtons(row.panel).empty());
    seishun::SuperConversation* next = choice.game.conversation(row.followUp);
    ASSERT_NE(next, nullptr);
    EXPECT_EQ(next->SerihuList.front(), row.firstLine);
    EXPECT_TRUE(choice.game.tw.log.lines().empty()) << choice.game.tw.log.lines().front();
    // The record is not touched: ConvName still names the choice.
    EXPECT_EQ(eng::writeRecord(choice.game.record()), recordBefore);
    EXPECT_EQ(choice.game.record().ConvName, row.convName);
}

INSTANTIATE_TEST_SUITE_P(
    Kinds, Answer,
    ::testing::Values(AnswerCase{"StatusChoice", "C2_2", "TwoChoise", "Studied", "テスト。"},
                      AnswerCase{"StatusChoice3", "ChoiseButton3_0(Clone)", "ThreeChoise", "StatusPlain", "テスト。"},
                      AnswerCase{"StatusChance", "C2_2", "TwoChoise", "StatusPlain", "テスト。"},
                      // "TokyoPass" is its own folder for the choice button and a university word
                      // for the chance-choice button.
                      AnswerCase{"StatusTokyoChoice", "C2_1", "TwoChoise", "TokyoPass", "選択の後。"},
                      AnswerCase{"StatusTokyoChance", "C2_1", "TwoChoise", "TokyoPass", "確率の後。"}));

TEST(Answer, AFollowUpWithoutTemplateCreatesNothingIsLoggedAndToldWithTheWeeksChoiceAsTheWayOn) {
    Choice choice("StatusChoice3");
    choice.playLines();
    choice.tapButton("ChoiseButton3_2(Clone)");
    EXPECT_EQ(choice.game.world().find("StatusNowhere(Clone)"), nullptr);
    const auto& lines = choice.game.tw.log.lines();
    ASSERT_GE(lines.size(), 2U);
    EXPECT_NE(lines[0].find("ALLConversation/General/StatusNowhere"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("back to the week's choice"), std::string::npos) << lines[1];
    eng::Object* goOn = choice.game.world().find("ErrorGoOn");
    ASSERT_NE(goOn, nullptr);
    choice.game.world().queuePress(*goOn);
    choice.game.tw.step(2);
    EXPECT_EQ(choice.game.world().sceneName(), "NANIWO");
}

TEST(Answer, ALaterChoiceInTheSameSceneShowsOnlyItsOwnButtons) {
    Choice first("StatusChoiceAgain");
    first.playLines();
    first.tapButton("C2_1");
    eng::Object* again = first.game.world().find("StatusChoice(Clone)");
    ASSERT_NE(again, nullptr);
    const eng::Ref<ChoicePresenter> second = eng::refTo(again->require<ChoicePresenter>());
    for (int i = 0; i < 50 && second && !second->isEndMessage; ++i) {
        first.game.typeLine();
        touch(first.game);
    }
    first.game.tw.step();

    const auto buttons = first.activeButtons("TwoChoise");
    ASSERT_EQ(buttons.size(), 2U);
    EXPECT_EQ(buttons[0], second->NullButton2_1.get());
    EXPECT_EQ(buttons[0]->getInChildren<eng::Label>()->text, "はい");
    first.tapButton("C2_1");
    EXPECT_NE(first.game.conversation("StatusPlain"), nullptr);
}

// ---- The chance draw ---------------------------------------------------------------------------

struct BandCase {
    std::vector<int> percentages;
    int r;
    const char* chosen;
};

class Bands : public ::testing::TestWithParam<BandCase> {};

TEST_P(Bands, ChooseTheFollowUpWhoseBandHoldsTheDraw) {
    const BandCase& row = GetParam();
    EXPECT_EQ(ProbChoise::chosenFor(row.r, {"Kiryu2Good", "Kiryu2Bad"}, row.percentages), row.chosen);
}

INSTANTIATE_TEST_SUITE_P(Percentages, Bands,
                         ::testing::Values(BandCase{{70, 30}, 0, "Kiryu2Good"}, BandCase{{70, 30}, 69, "Kiryu2Good"},
                                           BandCase{{70, 30}, 70, "Kiryu2Bad"}, BandCase{{70, 30}, 99, "Kiryu2Bad"},
                                           BandCase{{20, 80}, 19, "Kiryu2Good"}, BandCase{{20, 80}, 20, "Kiryu2Bad"},
                                           BandCase{{0, 100}, 0, "Kiryu2Bad"}, BandCase{{100, 0}, 99, "Kiryu2Good"},
                                           // Short of 100: the draws above the sum lead nowhere.
                                           BandCase{{50, 40}, 95, ""}));

TEST(Draw, FollowsThePercentagesOverManySeeds) {
    constexpr int kSeeds = 2000;
    std::array<int, 2> seventyThirty{};
    for (int seed = 1; seed <= kSeeds; ++seed) {
        eng::Random random(static_cast<std::uint64_t>(seed));
        ++seventyThirty[ProbChoise::draw(random, {"A", "B"}, {70, 30}) == "A" ? 0 : 1];
        eng::Random certain(static_cast<std::uint64_t>(seed));
        EXPECT_EQ(ProbChoise::draw(certain, {"A", "B"}, {100, 0}), "A") << "seed " << seed;
    }
    EXPECT_NEAR(seventyThirty[0], kSeeds * 7 / 10, kSeeds / 20);
}

TEST(Draw, TheSceneDrawsWithTheWorldsRandomNumbers) {
    // With the chances 70/30 both follow-ups come up over a few seeds.
    std::set<std::string> seen;
    for (std::uint64_t seed = 1; seed <= 12; ++seed) {
        Choice choice("StatusChance", seed);
        choice.playLines();
        choice.tapButton("C2_1");
        for (const char* name : {"StatusPlain", "Studied"}) {
            if (choice.game.conversation(name) != nullptr) seen.insert(name);
        }
    }
    EXPECT_EQ(seen, (std::set<std::string>{"StatusPlain", "Studied"}));
}

// ---- The actors' moves -------------------------------------------------------------------------

// Line `line` of "StatusChoiceMoves" has the move `line`; x of each actor in the frame of the
// touch that starts the line, then 14, 15 and 70 frames later.
struct MoveCase {
    int line;
    std::array<float, 4> left;
    std::array<float, 4> right;
    float rightScale;
};

std::ostream& operator<<(std::ostream& out, const MoveCase& row) { return out << "move " << row.line; }

class ChoiceMoves : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ChoiceMoves, StepSixUnitsFromWhereTheActorsStand) {
    const MoveCase& row = GetParam();
    Choice choice("StatusChoiceMoves");
    for (int i = 0; i < row.line; ++i) {
        choice.game.typeLine();
        choice.game.tw.step(70);  // the move of the line before has ended
        choice.game.tw.backend->pointerDown();
        choice.game.tw.step();
        choice.game.tw.backend->pointerUp();
    }
    ASSERT_EQ(choice.controller->messageNum, row.line);
    EXPECT_EQ(choice.controller->WaitTime, 30);
    constexpr std::array<int, 4> kFramesBefore = {0, 14, 1, 55};
    std::array<float, 4> left{};
    std::array<float, 4> right{};
    for (std::size_t i = 0; i < kFramesBefore.size(); ++i) {
        choice.game.tw.step(kFramesBefore[i]);
        left[i] = choice.controller->lefter->localPosition.x;
        right[i] = choice.controller->righter->localPosition.x;
    }
    EXPECT_EQ(left, row.left);
    EXPECT_EQ(right, row.right);
    EXPECT_EQ(choice.controller->righter->localScale.x, row.rightScale);
    EXPECT_EQ(choice.controller->lefter->localPosition.y, 42.0f);
}

INSTANTIATE_TEST_SUITE_P(
    EntrancesAndExits, ChoiceMoves,
    ::testing::Values(
        // Entrances: from 370 outside, 15 steps of 6 reach 280, then the actor is placed at 250.
        MoveCase{1, {-364, -280, -250, -250}, {250, 250, 250, 250}, -1},
        MoveCase{2, {-250, -250, -250, -250}, {364, 280, 250, 250}, -1},
        MoveCase{3, {-364, -280, -250, -250}, {364, 280, 250, 250}, -1},
        // Exits: 60 steps of 6 outwards, and the actor stays where the last step left it.
        MoveCase{4, {-256, -340, -346, -610}, {250, 250, 250, 250}, -1},
        MoveCase{5, {-250, -250, -250, -250}, {256, 340, 346, 610}, 1},
        MoveCase{6, {-256, -340, -346, -610}, {256, 340, 346, 610}, -1}));

} // namespace
