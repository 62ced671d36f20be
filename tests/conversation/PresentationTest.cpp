// Showing a conversation: typing in frame time, the touch that speeds it up and the touch that
// goes on, the actors' moves, the bubbles and the placeholders.
#include "conversation/SuperConversation.h"
#include "state/DataSaver_Loader.h"
#include "support/GameWorld.h"

#include <gtest/gtest.h>

namespace {

using testing_support::GameWorld;

constexpr const char* kEndMark = "\u3000▼";

// The fixture "StatusTyping": "あいう" (left bubble), "えお" (bubble 7, the left actor enters),
// "かき" (right bubble, the right actor turns away and leaves), "pppppとppppp、qqqqq" (both).
struct Typing : ::testing::Test {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    long long created = 0;

    void SetUp() override {
        game.record().NAME = "タロウ";
        game.open("StatusTyping");
        ASSERT_NE(conversation(), nullptr);
        created = game.world().frame();
    }
    seishun::SuperConversation* conversation() { return game.conversation("StatusTyping"); }
    void touchNextFrame() { game.tw.backend->pointerDown(); }
    // Steps one frame at a time and notes the frame in which the text changed to each value.
    std::vector<std::pair<long long, std::string>> watch(int frames) {
        std::vector<std::pair<long long, std::string>> seen;
        std::string last = game.line();
        for (int i = 0; i < frames; ++i) {
            game.tw.step();
            if (game.line() != last) {
                last = game.line();
                seen.emplace_back(game.world().frame(), last);
            }
        }
        return seen;
    }
    eng::Object& bubble(const char* name) { return *game.world().find("MessageCanvas")->child(name); }
    void finishLineAndTouch() {
        game.typeLine();
        touchNextFrame();
        game.tw.step();
        game.tw.backend->pointerUp();
    }
};

TEST_F(Typing, TypesACharacterEveryFiftiethOfASecondWithTheEndMarkOnTheLast) {
    const auto seen = watch(12);
    // Typing begins in the first frame after the conversation is created; at 1/60 s a frame,
    // 0.05 s is three frames.
    const std::vector<std::pair<long long, std::string>> expected = {
        {created + 4, "あ"}, {created + 7, "あい"}, {created + 10, std::string("あいう") + kEndMark}};
    EXPECT_EQ(seen, expected);
    EXPECT_TRUE(conversation()->isOneMessage);
}

TEST(TypingSlowly, TypesAtMostOneCharacterPerFrame) {
    GameWorld game{1, {testing_support::conversationFixtures()}};
    game.tw.backend->setDeltaTime(0.1);
    game.open("StatusTyping");
    game.tw.step(2);  // the first frame adds its time; the second types
    EXPECT_EQ(game.line(), "あ");
    game.tw.step();
    EXPECT_EQ(game.line(), "あい");
    game.tw.step();
    EXPECT_EQ(game.line(), std::string("あいう") + kEndMark);
}

TEST_F(Typing, ATouchTypesTheRestOfTheLineOneCharacterPerFrame) {
    game.tw.step(4);
    ASSERT_EQ(game.line(), "あ");
    touchNextFrame();
    game.tw.step();  // the touch: the interval becomes 0.01 s
    game.tw.backend->pointerUp();
    EXPECT_EQ(game.line(), "あ");
    game.tw.step();
    EXPECT_EQ(game.line(), "あい");
    game.tw.step();
    EXPECT_EQ(game.line(), std::string("あいう") + kEndMark);
    EXPECT_FLOAT_EQ(conversation()->NowTextSpeed, 0.01f);

    // The next line types at the normal interval again (after its actor's 30-frame move wait).
    finishLineAndTouch();
    EXPECT_FLOAT_EQ(conversation()->NowTextSpeed, 0.05f);
    const long long touched = game.world().frame();
    const auto seen = watch(40);
    ASSERT_GE(seen.size(), 2U);
    EXPECT_EQ(seen[0], (std::pair<long long, std::string>{touched + 34, "え"}));
    EXPECT_EQ(seen[1].first, touched + 37);
}

TEST_F(Typing, AnEnteringActorHoldsTheTextForThirtyFrames) {
    finishLineAndTouch();  // on to "えお", whose left actor enters
    const long long touched = game.world().frame();
    eng::Object* left = conversation()->lefter.get();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->localPosition.x, -370.0f);
    EXPECT_EQ(left->localPosition.y, 42.0f);
    EXPECT_EQ(conversation()->WaitTime, 30);
    EXPECT_EQ(game.line(), "");

    game.tw.step(19);
    EXPECT_EQ(left->localPosition.x, -370.0f + 6 * 19);
    game.tw.step();
    EXPECT_EQ(left->localPosition.x, -250.0f) << "20 steps after the touch";
    game.tw.step(10);
    EXPECT_EQ(game.world().frame(), touched + 30);
    EXPECT_EQ(game.line(), "") << "nothing is typed while the actor moves";
    EXPECT_EQ(conversation()->WaitTime, 0);
    const auto seen = watch(4);
    ASSERT_EQ(seen.size(), 1U);
    EXPECT_EQ(seen[0].first, touched + 34);
}

TEST_F(Typing, ALeavingRightActorTurnsAwayFirst) {
    finishLineAndTouch();
    finishLineAndTouch();  // on to "かき": the right actor turns away and leaves
    eng::Object* right = conversation()->righter.get();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->localScale.x, 1.0f) << "shown mirrored, then turned away at once";
    EXPECT_EQ(right->localPosition.x, 250.0f);
    game.tw.step(59);
    EXPECT_EQ(right->localPosition.x, 250.0f + 6 * 59);
    game.tw.step(5);
    EXPECT_EQ(right->localPosition.x, 250.0f + 6 * 59) << "it stays where the last step left it";
    eng::Object* left = conversation()->lefter.get();
    ASSERT_NE(left, nullptr);
    EXPECT_EQ(left->localPosition.x, -250.0f);
}

TEST_F(Typing, ShowsTheRightActorMirroredAndTheBackground) {
    eng::Object* right = conversation()->righter.get();
    ASSERT_NE(right, nullptr);
    EXPECT_EQ(right->localScale.x, -1.0f);
    EXPECT_EQ(right->localPosition.x, 250.0f);
    EXPECT_EQ(right->parent(), game.world().find("HumanCanvas"));
    eng::Object* back = conversation()->back.get();
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->parent(), game.world().find("BackGroundCanvas"));
    EXPECT_EQ(back->localPosition, (eng::Vec3{0, 0, 0}));
}

TEST_F(Typing, BubblesFollowEachLineAndAnUnknownStateKeepsThem) {
    EXPECT_TRUE(bubble("LeftBubble").activeSelf());
    EXPECT_FALSE(bubble("RightBubble").activeSelf());
    finishLineAndTouch();  // bubble 7
    EXPECT_TRUE(bubble("LeftBubble").activeSelf());
    EXPECT_FALSE(bubble("RightBubble").activeSelf());
    finishLineAndTouch();  // bubble 2
    EXPECT_FALSE(bubble("LeftBubble").activeSelf());
    EXPECT_TRUE(bubble("RightBubble").activeSelf());
    finishLineAndTouch();  // bubble 3
    EXPECT_TRUE(bubble("LeftBubble").activeSelf());
    EXPECT_TRUE(bubble("RightBubble").activeSelf());
    // After the last line both go.
    finishLineAndTouch();
    EXPECT_FALSE(bubble("LeftBubble").activeSelf());
    EXPECT_FALSE(bubble("RightBubble").activeSelf());
}

TEST_F(Typing, PlaceholdersShowTheNameEachTimeAndTheUniversity) {
    finishLineAndTouch();
    finishLineAndTouch();
    finishLineAndTouch();
    game.typeLine();
    EXPECT_EQ(game.line(), std::string("タロウとタロウ、浪人") + kEndMark);
}

TEST_F(Typing, OnlyATouchOnACompleteLineGoesOn) {
    game.typeLine();
    game.tw.step(30);
    EXPECT_EQ(conversation()->messageNum, 0);
    finishLineAndTouch();
    EXPECT_EQ(conversation()->messageNum, 1);
}

} // namespace
