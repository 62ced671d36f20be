#pragma once

#include "platform/World.h"

namespace seishun {

// Registers every scene builder and template source of the game with the world.
void registerGame(eng::World& world);

} // namespace seishun
