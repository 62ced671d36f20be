#pragma once

#include "app/AutoPlayer.h"

#include <iosfwd>
#include <vector>

namespace app {

// The text summary of a run of games: outcomes, careers, endings, and each game that did not
// finish cleanly with its seed, scene, conversation and first error.
void writeAutoplaySummary(std::ostream& out, const std::vector<GameResult>& games);

} // namespace app
