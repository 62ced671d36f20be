#include "platform/sdl/Screenshot.h"

namespace eng::sdl {

std::optional<std::string> saveScreenshot(World&, const std::string&, ScreenSize) {
    return std::string("screenshots are not available yet");
}

} // namespace eng::sdl
