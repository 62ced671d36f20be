#pragma once

#include "platform/World.h"

#include <optional>
#include <string>

namespace eng::sdl {

// Renders the world's current frame with the software renderer into a PNG file of the given size
// (no display needed). Returns the fault, or nothing.
[[nodiscard]] std::optional<std::string> saveScreenshot(World& world, const std::string& file, ScreenSize size);

} // namespace eng::sdl
