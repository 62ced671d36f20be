#pragma once

#include "app/ScenarioRunner.h"

namespace app {

// The runner's access to the game's records: the current player record and the lifetime
// records held by the status box.
[[nodiscard]] RunnerHooks gameRunnerHooks(eng::World& world);

} // namespace app
