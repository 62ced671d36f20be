#include "app/GameHooks.h"

namespace app {

RunnerHooks gameRunnerHooks(eng::World&) {
    // The records arrive with the status box.
    return {};
}

} // namespace app
