#pragma once

#include "app/AutoplayPolicy.h"

#include <string_view>
#include <utility>

namespace app {

class ExamPlan;

// How a careful player fights an exam battle: the special move that strikes hardest (its subject
// the opponent's own, which doubles it and beats an opponent in one blow) while the exam's budget
// of mental strength pays for it, the food kept for it when only eating makes a move affordable or
// the exam time runs short, food for HP when HP runs low, and otherwise the subject attack that
// strikes hardest. The bag is opened at most once an exchange unless something was eaten, so an
// empty bag never loops.
class BattleTactics {
public:
    [[nodiscard]] std::optional<std::size_t> choose(const PlayMoment& moment, const ExamPlan& plan, std::mt19937_64& random);

private:
    bool itemChosen_ = false;                   // an item was picked in the open window: use it next
    std::pair<int, std::size_t> bagOpenedAt_{-1, 0};  // exam time left and items held when the bag was last opened
};

} // namespace app
