#pragma once

#include "platform/Component.h"
#include "platform/Routine.h"

namespace seishun {

// The short white flash on the status box, used at graduation and before chance encounters.
class WaitFlasher final : public eng::Component {
public:
    // A routine for the caller to start on itself (`startRoutine(flasher(world()).Wait())`): the
    // "WaitFlash" picture under "Canvas" for 0.1 s. It ends with the caller, e.g. on a scene load.
    [[nodiscard]] eng::Routine Wait();
};

} // namespace seishun
