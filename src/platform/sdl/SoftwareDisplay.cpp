/*
 * Passes the world, path text and screen size on to the free screenshot function.
 */
#include "platform/sdl/SoftwareDisplay.h"

#include "platform/World.h"
#include "platform/sdl/Screenshot.h"

namespace eng::sdl {

std::optional<std::string> SoftwareDisplay::saveScreenshot(const std::filesystem::path& file) {
    // Without the qualification the name would find this member instead.
    return eng::sdl::saveScreenshot(world_, file.string(), world_.screenSize());
}

} // namespace eng::sdl
