#include "app/Modes.h"

#include "platform/sdl/SdlMusic.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdio>

namespace app {

namespace {
constexpr const char* kWindowTitle = "青春スクールライフ";
} // namespace

int runWindowMode(const GameOptions& options) {
    auto music = std::make_unique<eng::sdl::SdlMusic>();
    eng::sdl::SdlMusic& output = *music;
    GameHost host(options, std::move(music), std::make_unique<eng::NoAdService>(), std::make_unique<eng::DesktopLinkOpener>());

    // The display first: without one the game stops before it opens the sound device.
    std::string error;
    auto window = eng::sdl::SdlWindow::open(host.world(), {.title = kWindowTitle}, error);
    if (!window) {
        std::fprintf(stderr, "seishun: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    output.attach(host.world().assets(), host.log());
    host.boot();
    window->run();
    return 0;
}

} // namespace app
