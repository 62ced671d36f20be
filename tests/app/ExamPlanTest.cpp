// The exam budget of the automatic player: how much mental strength an exam may spend, when the
// food kept for the entrance exams is eaten, and what the second stage may still bring.
#include "app/ExamPlan.h"

#include "state/Mystatus.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

seishun::Mystatus student(int date, float mental, float maxMental, std::vector<std::string> items = {}) {
    seishun::Mystatus s;
    s.Date = date;
    s.MENTAL = mental;
    s.MAXMENTAL = maxMental;
    s.ItemList = std::move(items);
    return s;
}

TEST(ExamPlan, EachExamSpendsDownToItsReserve) {
    struct Case {
        const char* what;
        int date;
        float mental;
        float maxMental;
        std::vector<std::string> items;
        bool move;
    };
    const std::vector<Case> cases = {
        {"periodic test: 40 % of the maximum stays", 1073, 50, 100, {}, true},
        {"periodic test: below the reserve after it", 1073, 49, 100, {}, false},
        {"periodic test: food is not counted", 2123, 45, 100, {"ガム"}, false},
        {"last periodic test: one move from the top", 3123, 110, 110, {}, true},
        {"last periodic test: kept for the common test", 3123, 104, 110, {}, false},
        {"common test: thirty kept for the second stage", 3013, 40, 120, {}, true},
        {"common test: food counts with mental strength", 3013, 25, 120, {"ガム"}, true},
        {"common test: out of both", 3013, 39, 120, {"パン"}, false},
        {"second stage: everything spent", 3023, 10, 120, {}, true},
        {"second stage: too little for a move", 3023, 9, 120, {}, false},
    };
    for (const Case& c : cases) {
        const seishun::Mystatus s = student(c.date, c.mental, c.maxMental, c.items);
        app::ExamPlan plan;
        plan.look(s);
        EXPECT_EQ(plan.affordsMove(s), c.move) << c.what;
    }
}

TEST(ExamPlan, TheBudgetIsSetOnTheExamsFirstLook) {
    // Enough for the top university: twelve moves in the common test, the rest kept.
    seishun::Mystatus s = student(3013, 150, 150, {"ガム", "ガム"});  // 210 and 15 to come
    app::ExamPlan plan;
    plan.look(s);
    s.MENTAL = 110;  // six moves later, and a look again
    plan.look(s);
    EXPECT_TRUE(plan.affordsMove(s));
    s.MENTAL = 40;  // with the gum, 90 left after a move: the second stage's share
    plan.look(s);
    EXPECT_TRUE(plan.affordsMove(s));
    s.MENTAL = 39;
    EXPECT_FALSE(plan.affordsMove(s));
}

TEST(ExamPlan, KeptFoodIsEatenOnlyForTheEntranceExams) {
    app::ExamPlan common;
    const seishun::Mystatus low = student(3013, 12, 120, {"チョコ", "ガム"});  // a move would leave less than 5
    common.look(low);
    EXPECT_FALSE(common.affordsMove(low));
    EXPECT_EQ(common.foodForMove(low), "ガム");  // room for all of it
    const seishun::Mystatus nearlyFull = student(3013, 100, 120, {"チョコ", "ガム"});
    app::ExamPlan full;
    full.look(nearlyFull);
    EXPECT_EQ(full.foodForMove(nearlyFull), "");  // a move is affordable as it is

    app::ExamPlan last;
    seishun::Mystatus s = student(3023, 5, 120, {"チョコ", "ノンスター"});
    last.look(s);
    EXPECT_EQ(last.movesAtStart(), 1);  // the chocolate makes ten
    EXPECT_EQ(last.foodForMove(s), "チョコ");
    s.MENTAL = 60;
    s.turn = 30;
    s.Edate = {5, 7};  // the opponent and one more
    EXPECT_EQ(last.foodForTime(s), "ノンスター");
    s.Edate = {5};  // the last monster: no time is wanted after it
    EXPECT_EQ(last.foodForTime(s), "");

    app::ExamPlan periodic;
    seishun::Mystatus test = student(2073, 5, 120, {"ガム", "ノンスター"});
    test.turn = 10;
    test.Edate = {5, 7};
    periodic.look(test);
    EXPECT_EQ(periodic.foodForMove(test), "");
    EXPECT_EQ(periodic.foodForTime(test), "");

    // A plan for the day alone keeps 40 % in the common test too, and its food is no reserve.
    app::ExamPlan forToday(app::ExamPlan::Horizon::ThisExam);
    const seishun::Mystatus common3013 = student(3013, 45, 100, {"ガム"});
    forToday.look(common3013);
    EXPECT_FALSE(forToday.affordsMove(common3013));
    EXPECT_EQ(forToday.foodForMove(common3013), "");
}

TEST(ExamPlan, SecondStageMarksFollowTheMovesLeft) {
    EXPECT_EQ(app::ExamPlan::expectedSecondStageMarks(student(3013, 0, 100)), 6);               // two moves from what comes
    EXPECT_EQ(app::ExamPlan::expectedSecondStageMarks(student(3013, 30, 100, {"ガム"})), 12);   // eight moves
    EXPECT_EQ(app::ExamPlan::expectedSecondStageMarks(student(3013, 150, 150, {"ガム"})), 16);  // as many as time allows
}

} // namespace
