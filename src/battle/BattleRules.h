#pragma once

#include <string_view>

namespace seishun {

// The arithmetic of a battle, apart from the scene: damage, the date bonus, strong strikes and
// the opponent's subject. Every computation is in 32-bit floats, as the battle keeps its values;
// `r` is the random factor (a draw in 80-120 divided by 100), passed in so that a result can be
// checked exactly.
class BattleRules {
public:
    static constexpr float kMoveCost = 10;  // mental strength of one special move

    // Damage
    // A subject attack: floor(floor(P * P / D * decrease * increase * r) / 3).
    [[nodiscard]] static float subjectDamage(float kougeki, float bougyo, float decrease, float increase, float r);
    // A special move: floor(P * P / D * 5 * r).
    [[nodiscard]] static float specialDamage(float kougeki, float bougyo, float r);
    // The opponent's blow: floor(floor(increase * decrease * (E * E / P) * r) / 3). A blow with
    // no strength behind it (E = 0, as for an opponent without an attack subject) deals 0 rather
    // than dividing 0 by 0.
    [[nodiscard]] static float opponentDamage(float strength, float score, float increase, float decrease, float r);

    // The opponent's side
    // What the opponents of an exam date gain in every strength; 0 on other dates.
    [[nodiscard]] static float dateBonus(int date, std::string_view university);
    // The subject (1-5) an opponent of that code attacks in at the student's action count, or 0
    // when it has none: codes 1-5 their own, code 6 by the count (Japanese up to 4, Math 5-9,
    // English 10-14, Science 15-19, Social 20-24), any other code and code 6 from 25 on none.
    [[nodiscard]] static int opponentAttackSubject(float feature, int actionCount);
    // Whether the opponent strikes double at this action count: codes 1, 3 and 5 on odd counts,
    // 2 and 4 on even ones, others never.
    [[nodiscard]] static bool strongStrike(float feature, int actionCount);

    // The end
    // Experience for a beaten opponent from a draw in 50-150: floor(draw / 100 * 10) / 10.
    [[nodiscard]] static float experienceGain(float draw);
};

} // namespace seishun
