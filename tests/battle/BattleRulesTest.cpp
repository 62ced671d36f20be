// The arithmetic of a battle: damage ranges, the date bonus, strong strikes and the opponent's
// attack subject.
#include "battle/BattleRules.h"
#include "platform/Random.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <set>

namespace {

using seishun::BattleRules;

// The random factor as the battle draws it.
float factor(eng::Random& random) { return random.range(80.0f, 120.0f) / 100; }

// Folds a series of values into its lowest, its highest and whether each was a whole number. With
// nothing added, low lies above high and whole stays true.
struct Range {
    float low = std::numeric_limits<float>::max();
    // lowest() is the most negative float; min() would be the smallest positive normal one and
    // would hide a highest value of zero or less.
    float high = std::numeric_limits<float>::lowest();
    bool whole = true;
    void add(float v) {
        low = std::min(low, v);
        high = std::max(high, v);
        // Once a fraction has been added, whole stays false for good.
        whole = whole && v == std::floor(v);
    }
};

TEST(BattleDamage, WithEqualStrengthsEveryBlowIsAWholeNumberInItsRange) {
    Range subject;
    Range special;
    Range opponent;
    // A fresh generator per seed makes the run repeatable. The three blows take successive draws
    // of it, in this order, so they get different factors from one seed.
    for (std::uint64_t seed = 1; seed <= 2000; ++seed) {
        eng::Random random(seed);
        subject.add(BattleRules::subjectDamage(50, 50, 1, 1, factor(random)));
        special.add(BattleRules::specialDamage(50, 50, factor(random)));
        opponent.add(BattleRules::opponentDamage(50, 50, 1, 1, factor(random)));
    }
    // The top of each range needs a draw of exactly 120, which the next test gives.
    EXPECT_EQ(subject.low, 13);
    // A blow of 19 needs floor(50 * factor) to reach 57, so a factor of 1.14 or more, which 2000
    // seeds supply. A blow of 20 needs the full 60, hence the bound instead of an exact value.
    EXPECT_GE(subject.high, 19);
    EXPECT_LE(subject.high, 20);
    EXPECT_TRUE(subject.whole);
    EXPECT_EQ(special.low, 200);
    EXPECT_GE(special.high, 299);
    EXPECT_LE(special.high, 300);
    EXPECT_TRUE(special.whole);
    EXPECT_EQ(opponent.low, 13);
    EXPECT_GE(opponent.high, 19);
    EXPECT_LE(opponent.high, 20);
    EXPECT_TRUE(opponent.whole);
}

TEST(BattleDamage, TheEndsOfTheFactorGiveTheEndsOfTheRange) {
    EXPECT_EQ(BattleRules::subjectDamage(50, 50, 1, 1, 0.8f), 13);  // floor(40 / 3)
    EXPECT_EQ(BattleRules::subjectDamage(50, 50, 1, 1, 1.2f), 20);
    EXPECT_EQ(BattleRules::specialDamage(50, 50, 0.8f), 200);
    EXPECT_EQ(BattleRules::specialDamage(50, 50, 1.2f), 300);
    // The inner floor comes before the division by 3: 30 * 30 / 50 * 1.0 = 18 -> 6.
    EXPECT_EQ(BattleRules::subjectDamage(30, 50, 1, 1, 1.0f), 6);
    // The strength counts twice and the score divides: 60 * 60 / 30 * 1.0 = 120, and a third of
    // that is 40.
    EXPECT_EQ(BattleRules::opponentDamage(60, 30, 1, 1, 1.0f), 40);
}

// Pins down division by a score of zero. With strength, 50 * 50 / 0 is infinite in float
// arithmetic and stays so through floor and the division by 3. Without strength the same formula
// would be 0 / 0, a NaN, which compares equal to nothing and would fail the checks against 0.
TEST(BattleDamage, AScoreOfZeroLetsTheBlowGrowWithoutBoundAndNoStrengthDealsNothing) {
    EXPECT_TRUE(std::isinf(BattleRules::opponentDamage(50, 0, 1, 1, 0.8f)));
    EXPECT_TRUE(std::isinf(BattleRules::subjectDamage(50, 0, 1, 1, 0.8f)));
    // An opponent without an attack subject strikes with 0 against 0: no damage, no 0 / 0.
    EXPECT_EQ(BattleRules::opponentDamage(0, 0, 1, 1, 1.2f), 0);
    EXPECT_EQ(BattleRules::subjectDamage(0, 0, 1, 1, 1.2f), 0);
    EXPECT_EQ(BattleRules::specialDamage(0, 0, 1.2f), 0);
}

struct BonusCase {
    int date;
    const char* university;
    float bonus;
};

class DateBonus : public testing::TestWithParam<BonusCase> {};

// The exact float comparison is sound because the expected bonuses are small whole numbers, which
// a float holds exactly.
TEST_P(DateBonus, LaterExamsMakeOpponentsStronger) {
    EXPECT_EQ(BattleRules::dateBonus(GetParam().date, GetParam().university), GetParam().bonus);
}

// With 浪人 the bonus rises by 10 with the first digit of the date: 1073 gives 0, 2073 gives 10 and
// 3073 gives 20. At 3023 the university decides as well, from 50 down to 30. The last two rows are
// dates that earn nothing, whether or not a university is named.
INSTANTIATE_TEST_SUITE_P(
    Dates, DateBonus,
    testing::Values(BonusCase{1073, "浪人", 0}, BonusCase{1123, "浪人", 5}, BonusCase{1031, "浪人", 10},
                    BonusCase{2073, "浪人", 10}, BonusCase{2123, "浪人", 15}, BonusCase{2031, "浪人", 20},
                    BonusCase{3073, "浪人", 20}, BonusCase{3123, "浪人", 25}, BonusCase{3013, "塔強大学", 35},
                    BonusCase{3023, "塔強大学", 50}, BonusCase{3023, "王阪大学", 45}, BonusCase{3023, "倭勢田大学", 40},
                    BonusCase{3023, "茶岡大学", 35}, BonusCase{3023, "令和大学", 30}, BonusCase{3023, "浪人", 30},
                    BonusCase{3023, "芸人", 30}, BonusCase{1041, "塔強大学", 0}, BonusCase{3031, "浪人", 0}));

struct SubjectCase {
    // A float, as in the records, so a value between two codes such as 2.5 can be tested too; it
    // selects no subject.
    float feature;
    int actionCount;
    int subject;  // 0: none
};

class OpponentSubject : public testing::TestWithParam<SubjectCase> {};

// Codes 1 to 5 name their subject whatever the count is. Code 6 moves on one subject every five
// actions: 4 still gives 1, 5 gives 2, and from 25 on there is none.
TEST_P(OpponentSubject, ByCodeAndForAllSubjectsByTheActionCount) {
    EXPECT_EQ(BattleRules::opponentAttackSubject(GetParam().feature, GetParam().actionCount), GetParam().subject);
}

// The rows for code 6 sit on both sides of each change of subject: 4 and 5, 9 and 10, 14 and 15,
// 19 and 20, 24 and 25.
INSTANTIATE_TEST_SUITE_P(
    Codes, OpponentSubject,
    testing::Values(SubjectCase{1, 0, 1}, SubjectCase{2, 30, 2}, SubjectCase{3, 1, 3}, SubjectCase{4, 7, 4},
                    SubjectCase{5, 2, 5}, SubjectCase{6, 0, 1}, SubjectCase{6, 4, 1}, SubjectCase{6, 5, 2},
                    SubjectCase{6, 9, 2}, SubjectCase{6, 10, 3}, SubjectCase{6, 14, 3}, SubjectCase{6, 15, 4},
                    SubjectCase{6, 19, 4}, SubjectCase{6, 20, 5}, SubjectCase{6, 24, 5}, SubjectCase{6, 25, 0},
                    SubjectCase{6, 99, 0}, SubjectCase{0, 1, 0}, SubjectCase{7, 1, 0}, SubjectCase{2.5f, 1, 0},
                    SubjectCase{-1, 1, 0}));

TEST(StrongStrike, OddCountsForJapaneseEnglishAndSocialEvenCountsForMathAndScience) {
    // The loop starts at 0, which counts as even, so codes 2 and 4 strike strongly there.
    for (int count = 0; count <= 6; ++count) {
        const bool odd = count % 2 == 1;
        for (const float code : {1.0f, 3.0f, 5.0f}) EXPECT_EQ(BattleRules::strongStrike(code, count), odd) << code << " " << count;
        for (const float code : {2.0f, 4.0f}) EXPECT_EQ(BattleRules::strongStrike(code, count), !odd) << code << " " << count;
        // Code 6 has no strong strikes at any of these counts, nor has a code outside 1 to 5 or
        // between two of them.
        for (const float code : {0.0f, 6.0f, 7.0f, 1.5f}) EXPECT_FALSE(BattleRules::strongStrike(code, count)) << code << " " << count;
    }
}

// The gain is cut down to the tenth below, not rounded: 59.99 still gives 0.5 and 149.99 gives
// 1.4. The comparison allows a few units in the last place because most tenths have no exact
// float.
TEST(Experience, StepsOfATenthFromHalfToOnePointFour) {
    EXPECT_FLOAT_EQ(BattleRules::experienceGain(50), 0.5f);
    EXPECT_FLOAT_EQ(BattleRules::experienceGain(59.99f), 0.5f);
    EXPECT_FLOAT_EQ(BattleRules::experienceGain(100), 1.0f);
    EXPECT_FLOAT_EQ(BattleRules::experienceGain(149.99f), 1.4f);
    EXPECT_FLOAT_EQ(BattleRules::experienceGain(150), 1.5f);
    std::set<int> tenths;
    for (std::uint64_t seed = 1; seed <= 3000; ++seed) {
        eng::Random random(seed);
        // Ten times the gain, rounded to an integer, makes a set key that tiny float differences
        // cannot split into two steps.
        tenths.insert(static_cast<int>(std::lround(BattleRules::experienceGain(random.range(50.0f, 150.0f)) * 10)));
    }
    EXPECT_EQ(*tenths.begin(), 5);
    EXPECT_EQ(*tenths.rbegin(), 14);  // 1.5 needs a draw of exactly 150
    // The whole numbers from 5 to 14 are ten, so this size together with the two ends proves that
    // no step is left out.
    EXPECT_EQ(tenths.size(), 10u);
}

} // namespace
