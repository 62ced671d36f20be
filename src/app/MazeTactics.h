#pragma once

#include "app/AutoplayPolicy.h"

namespace app {

// How a player who wants marks walks the exam maze: the first step of a shortest way round the
// walls to the nearest monster (every monster beaten is a mark; in the entrance exams the dragon,
// worth five, first), a random step when none is left to reach.
class MazeTactics {
public:
    [[nodiscard]] std::optional<std::size_t> choose(const PlayMoment& moment, std::mt19937_64& random) const;
};

} // namespace app
