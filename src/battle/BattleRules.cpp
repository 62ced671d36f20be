/*
 * Computes the numbers of a battle from its arguments alone, with no state and no random draw of
 * its own. The three damage formulas share `squareOver`, so the attacker's value counts squared
 * and the defender's divides it. The date bonus, the opponent's subject and the strong strike are
 * picked from the tables above by date, opponent code and action count.
 */
#include "battle/BattleRules.h"

#include "battle/Subjects.h"
#include "state/Calendar.h"
#include "state/ExamResults.h"

#include <array>
#include <cmath>

namespace seishun {

namespace {

struct DateBonus {
    int date;
    float bonus;
};

constexpr std::array<DateBonus, 9> kDateBonuses = {{
    {calendar::kJulyTest1, 0},
    {calendar::kDecemberTest1, 5},
    {calendar::kMarchTest1, 10},
    {calendar::kJulyTest2, 10},
    {calendar::kDecemberTest2, 15},
    {calendar::kMarchTest2, 20},
    {calendar::kJulyTest3, 20},
    {calendar::kDecemberTest3, 25},
    {calendar::CommonTestDay, 35},
}};
// The second-stage exam is harder the better the university aimed at: tiers 1 to 5.
constexpr std::array<float, 5> kSecondStageBonuses = {50, 45, 40, 35, 30};

// The action count at which each subject of an all-subjects opponent ends (exclusive).
constexpr std::array<int, 5> kAllSubjectsBands = {5, 10, 15, 20, 25};
// Entry i is the subject attacked in while the count is below entry i of kAllSubjectsBands, so the
// two arrays must keep the same length and order.
constexpr std::array<int, 5> kAllSubjectsOrder = {kJapaneseCode, kMathCode, kEnglishCode, kScienceCode, kSocialCode};

// k * k / d, with nothing to square giving nothing even when there is nothing to divide by.
float squareOver(float k, float d) { return k == 0 ? 0.0f : k * k / d; }

} // namespace

// Flooring happens before and after the division: 50 against 40 with all factors 1 gives 62.5,
// then 62, then 62 / 3 floored to 20.
float BattleRules::subjectDamage(float kougeki, float bougyo, float decrease, float increase, float r) {
    return std::floor(std::floor(squareOver(kougeki, bougyo) * decrease * increase * r) / 3.0f);
}

// Nothing is divided by 3 here: 60 against 40 at r = 1 deals 450, where a subject attack deals 30.
float BattleRules::specialDamage(float kougeki, float bougyo, float r) {
    return std::floor(squareOver(kougeki, bougyo) * 5.0f * r);
}

float BattleRules::opponentDamage(float strength, float score, float increase, float decrease, float r) {
    return std::floor(std::floor(increase * decrease * squareOver(strength, score) * r) / 3.0f);
}

float BattleRules::dateBonus(int date, std::string_view university) {
    if (date == calendar::SecondStageDay) {
        const int tier = ExamResults::universityTier(university);
        // Tier 1 reads index 0 and so gets 50, the largest bonus; the tier must lie in 1 to 5.
        return kSecondStageBonuses[static_cast<std::size_t>(tier - 1)];
    }
    for (const auto& entry : kDateBonuses) {
        if (entry.date == date) return entry.bonus;
    }
    return 0;
}

int BattleRules::opponentAttackSubject(float feature, int actionCount) {
    for (const int code : kAllSubjectsOrder) {
        if (feature == static_cast<float>(code)) return code;
    }
    if (feature != static_cast<float>(kAllSubjectsCode)) return 0;
    // The bounds ascend, so the first one above the count is the right band: 12 passes 5 and 10
    // and stops at 15, English.
    for (std::size_t band = 0; band < kAllSubjectsBands.size(); ++band) {
        if (actionCount < kAllSubjectsBands[band]) return kAllSubjectsOrder[band];
    }
    return 0;
}

bool BattleRules::strongStrike(float feature, int actionCount) {
    const bool odd = actionCount % 2 != 0;
    if (feature == kJapaneseCode || feature == kEnglishCode || feature == kSocialCode) return odd;
    if (feature == kMathCode || feature == kScienceCode) return !odd;
    return false;
}

// The gain is cut to whole tenths: a draw of 87 gives 8.7, then 8, then 0.8.
float BattleRules::experienceGain(float draw) { return std::floor(draw / 100.0f * 10.0f) / 10.0f; }

} // namespace seishun
