// The end of an exam: the result conversation by score and date, and the second-stage pass marks.
#include "state/ExamResults.h"
#include "state/Mystatus.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using seishun::ExamResults;
using seishun::Mystatus;

// Sets a student record to a date and a score, has it judged, and checks which conversation is
// named, what remains of the score and which career the student ends up with. The date picks the
// kind of exam: 3013 is judged as the common test, 3023 as the second stage, and the other dates
// tried here as periodic tests. One parameterised body serves three tables of rows, and a second
// one pins the tier and pass mark behind the second stage. Two plain tests cover points carried
// between exams and the emptying of the maze.
struct ResultCase {
    int date;
    int score;
    const char* university;
    const char* convName;     // expected result conversation
    int scoreAfter;           // expected score afterwards
    const char* universityAfter;
};

class ExamResultTable : public testing::TestWithParam<ResultCase> {};

TEST_P(ExamResultTable, ScoreChoosesTheResultConversation) {
    const ResultCase& c = GetParam();
    Mystatus s;
    s.Date = c.date;
    s.score = c.score;
    s.university = c.university;
    // A marker distinct from the result conversations: a row that expects it back, such as 3073
    // with score 6, shows that judging left the name alone.
    s.ConvName = "Before";
    ExamResults::judge(s);
    EXPECT_EQ(s.ConvName, c.convName);
    EXPECT_EQ(s.score, c.scoreAfter);
    EXPECT_EQ(s.university, c.universityAfter);
}

// Score 0 has its own conversation, 1 and 2 are bad, 3 and 4 good, 5 is full marks, and a negative
// score counts as bad. The score goes back to 0 in each row, even for 6, where no conversation is
// chosen. The career is untouched.
INSTANTIATE_TEST_SUITE_P(
    PeriodicTests, ExamResultTable,
    testing::Values(ResultCase{1073, 0, "浪人", "Test_finish", 0, "浪人"},
                    ResultCase{1031, 1, "浪人", "Test_finish_Bad", 0, "浪人"},
                    ResultCase{2123, 2, "浪人", "Test_finish_Bad", 0, "浪人"},
                    ResultCase{3123, -3, "浪人", "Test_finish_Bad", 0, "浪人"},
                    ResultCase{1123, 3, "浪人", "Test_finish_Good", 0, "浪人"},
                    ResultCase{2031, 4, "塔強大学", "Test_finish_Good", 0, "塔強大学"},
                    ResultCase{2073, 5, "浪人", "Test_finish_all", 0, "浪人"},
                    ResultCase{3073, 6, "浪人", "Before", 0, "浪人"},
                    // A date that is no exam judges as a periodic test.
                    ResultCase{1041, 3, "浪人", "Test_finish_Good", 0, "浪人"}));

// The rows sit on both edges of each band: 15 and up, 11 to 14, 9 to 10, 5 to 8, 2 to 4, and 1 or
// less. Unlike a periodic test, the score survives, because the second stage builds on it.
INSTANTIATE_TEST_SUITE_P(
    CommonTest, ExamResultTable,
    testing::Values(ResultCase{3013, 40, "浪人", "CenterFinished1", 40, "浪人"},
                    ResultCase{3013, 15, "浪人", "CenterFinished1", 15, "浪人"},
                    ResultCase{3013, 14, "浪人", "CenterFinished2", 14, "浪人"},
                    ResultCase{3013, 11, "浪人", "CenterFinished2", 11, "浪人"},
                    ResultCase{3013, 10, "浪人", "CenterFinished3", 10, "浪人"},
                    ResultCase{3013, 9, "浪人", "CenterFinished3", 9, "浪人"},
                    ResultCase{3013, 8, "浪人", "CenterFinished4", 8, "浪人"},
                    ResultCase{3013, 5, "浪人", "CenterFinished4", 5, "浪人"},
                    ResultCase{3013, 4, "浪人", "CenterFinished5", 4, "浪人"},
                    ResultCase{3013, 2, "浪人", "CenterFinished5", 2, "浪人"},
                    ResultCase{3013, 1, "浪人", "CenterFinished6", 1, "浪人"},
                    ResultCase{3013, -2, "浪人", "CenterFinished6", -2, "浪人"}));

// Each pass mark is tried at the mark and one point below it, so 29 fails and 30 passes for the
// first tier. A fail turns the career into 浪人, while the score stays in either case.
INSTANTIATE_TEST_SUITE_P(
    SecondStage, ExamResultTable,
    testing::Values(ResultCase{3023, 29, "塔強大学", "TokyoFail", 29, "浪人"},
                    ResultCase{3023, 30, "塔強大学", "TokyoPass", 30, "塔強大学"},
                    ResultCase{3023, 19, "究州大学", "SonotaFail", 19, "浪人"},
                    ResultCase{3023, 20, "統北大学", "SonotaPass", 20, "統北大学"},
                    ResultCase{3023, 20, "王阪大学", "SonotaPass", 20, "王阪大学"},
                    ResultCase{3023, 14, "慶凰大学", "SonotaFail", 14, "浪人"},
                    ResultCase{3023, 15, "倭勢田大学", "SonotaPass", 15, "倭勢田大学"},
                    ResultCase{3023, 7, "冬田大学", "SonotaFail", 7, "浪人"},
                    ResultCase{3023, 8, "茶岡大学", "SonotaPass", 8, "茶岡大学"},
                    ResultCase{3023, 8, "旧潟大学", "SonotaPass", 8, "旧潟大学"},
                    ResultCase{3023, 3, "近鮪大学", "SonotaFail", 3, "浪人"},
                    ResultCase{3023, 4, "近鮪大学", "SonotaPass", 4, "近鮪大学"},
                    // Careers that are no university, and unknown texts, are judged at the lowest
                    // tier and keep their value on a pass.
                    ResultCase{3023, 4, "浪人", "SonotaPass", 4, "浪人"},
                    ResultCase{3023, 4, "芸人", "SonotaPass", 4, "芸人"},
                    ResultCase{3023, 5, "どこか", "SonotaPass", 5, "どこか"},
                    ResultCase{3023, 3, "プロ野球選手", "SonotaFail", 3, "浪人"}));

struct TierCase {
    const char* university;
    int tier;
    int passMark;
};

class TierTable : public testing::TestWithParam<TierCase> {};

TEST_P(TierTable, UniversityHasItsTierAndPassMark) {
    EXPECT_EQ(ExamResults::universityTier(GetParam().university), GetParam().tier);
    // The pass mark is looked up by tier, not by name, so the two calls are chained just as a
    // caller has to chain them.
    EXPECT_EQ(ExamResults::passMark(ExamResults::universityTier(GetParam().university)), GetParam().passMark);
}

INSTANTIATE_TEST_SUITE_P(
    Careers, TierTable,
    testing::Values(TierCase{"塔強大学", 1, 30}, TierCase{"究州大学", 2, 20}, TierCase{"統北大学", 2, 20},
                    TierCase{"王阪大学", 2, 20}, TierCase{"慶凰大学", 3, 15}, TierCase{"倭勢田大学", 3, 15},
                    TierCase{"冬田大学", 4, 8}, TierCase{"旧潟大学", 4, 8}, TierCase{"烏取大学", 4, 8},
                    TierCase{"埼宝大学", 4, 8}, TierCase{"五重大学", 4, 8}, TierCase{"茶岡大学", 4, 8},
                    TierCase{"近鮪大学", 5, 4}, TierCase{"お湯の水大学", 5, 4}, TierCase{"浪人", 5, 4},
                    TierCase{"MeTuber", 5, 4}, TierCase{"", 5, 4}));

TEST(ExamResults, CommonTestPointsCountTowardsTheSecondStage) {
    Mystatus s;
    s.Date = 3013;
    s.score = 16;
    ExamResults::judge(s);
    s.university = "塔強大学";
    s.Date = 3023;
    // Adds to the 16 points kept from the common test: 16 + 14 = 30, exactly the first tier's
    // mark. Had the first judging cleared the score, 14 would fail.
    s.score += 14;
    ExamResults::judge(s);
    EXPECT_EQ(s.ConvName, "TokyoPass");
}

TEST(ExamResults, FinishingTheExamEmptiesTheMazeThenJudges) {
    Mystatus s;
    s.Date = 1073;
    s.score = 5;
    // The four lists get differing contents and must all come back empty, while date and score
    // have to survive the clearing, since the judging that follows still needs them.
    s.EPosission = {88, 108};
    s.ESprite.resize(2);
    s.Edate = {3, 5};
    s.Ebehave = {1, 1};
    ExamResults::finishExam(s);
    EXPECT_TRUE(s.EPosission.empty() && s.ESprite.empty() && s.Edate.empty() && s.Ebehave.empty());
    EXPECT_EQ(s.ConvName, "Test_finish_all");
    EXPECT_EQ(s.score, 0);
}

} // namespace
