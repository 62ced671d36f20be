#include "app/Modes.h"

#include "flow/SettingsFile.h"
#include "platform/sdl/SdlMusic.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace app {

namespace {
constexpr const char* kWindowTitle = "青春スクールライフ";

// The process ends at once, and the window with it: tearing the world down and closing the
// audio device only wait for the device to drain its buffers, and freeing the window's pictures,
// fonts and workers one by one takes longer than the system takes to reclaim them (the display
// server closes the window with the connection). Nothing is lost by it: every save is written
// whole, atomically, at the moment it is made.
[[noreturn]] void endWithoutWaiting(std::unique_ptr<eng::sdl::SdlWindow> window) {
    static_cast<void>(window.release());
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace

int runWindowMode(const GameOptions& options) {
    auto music = std::make_unique<eng::sdl::SdlMusic>();
    eng::sdl::SdlMusic& output = *music;
    // The game lives as long as the process and is never torn down (see endWithoutWaiting); in
    // a browser the page goes on calling its frames after this call has returned to it.
    GameHost& host =
        *new GameHost(options, std::move(music), std::make_unique<eng::NoAdService>(), std::make_unique<eng::DesktopLinkOpener>());

    // The display first: without one the game stops before it opens the sound device.
    std::string error;
    // The renderer is read from the settings before the window opens, which is before boot; the
    // settings store reads the same file again at boot and says there what is wrong with it.
    eng::Storage& storage = host.world().storage();
    const seishun::GameSettings saved = seishun::readSettingsFile(storage).settings;
    const auto renderer = eng::sdl::requestRenderer(std::getenv(eng::sdl::kRendererVariable), saved.renderer, saved.detectedRenderer);
    // This program is its own look at OpenGL (main hands such a child to it).
    auto window = eng::sdl::SdlWindow::open(host.world(), {.title = kWindowTitle, .glLookCommand = {"/proc/self/exe"}, .renderer = renderer}, error);
    if (!window) {
        std::fprintf(stderr, "seishun: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    // Looking costs a child process with an OpenGL context (a tenth of a second on a software
    // rasteriser), so later starts take what this one found; a look that failed is not kept.
    if (renderer.detect && !window->rendererLookFailed()) {
        const std::string_view found = window->accelerated() ? seishun::kRendererAccelerated : seishun::kRendererSoftware;
        if (seishun::rememberDetectedRenderer(storage, found)) host.log().info("renderer: \"" + std::string(found) + "\" kept for later starts");
    }
    output.attach(host.world().assets(), host.log());
    host.boot();
    window->run();
    endWithoutWaiting(std::move(window));
}

} // namespace app
