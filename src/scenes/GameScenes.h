#pragma once

#include "platform/World.h"

namespace seishun {

// The scene the application loads first; it hands over to the title.
inline constexpr const char* kBootScene = "Boot";

// Registers every scene builder and template source of the game with the world.
void registerGame(eng::World& world);

} // namespace seishun
