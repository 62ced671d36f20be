#pragma once

#include "app/AutoPlayer.h"

#include <optional>
#include <string>

namespace app {

// One game's result as one line of JSON, the form in which a worker process hands it back.
[[nodiscard]] std::string gameResultToJson(const GameResult& game);
// Nothing when the line is not such a result.
[[nodiscard]] std::optional<GameResult> gameResultFromJson(const std::string& line);

} // namespace app
