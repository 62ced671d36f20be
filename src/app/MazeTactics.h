#pragma once

#include "app/AutoplayPolicy.h"

namespace app {

class ExamPlan;

// How a player who wants marks walks the exam maze: the first step of a shortest way round the
// walls to the nearest monster (every monster beaten is a mark; the dragon, worth five, first in
// the common test, and in the second stage when the exam's budget leaves few moves), a random
// step when none is left to reach.
class MazeTactics {
public:
    [[nodiscard]] std::optional<std::size_t> choose(const PlayMoment& moment, const ExamPlan& plan, std::mt19937_64& random) const;
};

} // namespace app
