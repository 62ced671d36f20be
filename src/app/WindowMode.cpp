#include "app/Modes.h"

#include "flow/GameSettings.h"
#include "platform/JsonRecord.h"
#include "platform/sdl/SdlMusic.h"
#include "platform/sdl/SdlWindow.h"

#include <cstdio>
#include <cstdlib>
#include <memory>

namespace app {

namespace {
constexpr const char* kWindowTitle = "青春スクールライフ";

// The renderer the saved settings ask for, read before the window opens; the settings store
// reads the same file again at boot and says there what is wrong with it.
std::string savedRenderer(const eng::Storage& storage) {
    seishun::GameSettings settings;
    if (!storage.exists(seishun::kSettingsFile)) return settings.renderer;
    const auto text = storage.readText(seishun::kSettingsFile);
    if (!text || eng::readRecord(*text, settings) || settings.fault()) return std::string(seishun::kRendererAuto);
    return settings.renderer;
}
// The window goes at once and the process ends there: tearing the world down and closing the
// audio device only wait for the device to drain its buffers. Nothing is lost by it: every save
// is written whole, atomically, at the moment it is made.
[[noreturn]] void endWithoutWaiting(std::unique_ptr<eng::sdl::SdlWindow> window) {
    window.reset();
    std::fflush(nullptr);
    std::_Exit(0);
}

} // namespace

int runWindowMode(const GameOptions& options) {
    auto music = std::make_unique<eng::sdl::SdlMusic>();
    eng::sdl::SdlMusic& output = *music;
    GameHost host(options, std::move(music), std::make_unique<eng::NoAdService>(), std::make_unique<eng::DesktopLinkOpener>());

    // The display first: without one the game stops before it opens the sound device.
    std::string error;
    const auto renderer = eng::sdl::requestRenderer(std::getenv(eng::sdl::kRendererVariable), savedRenderer(host.world().storage()));
    auto window = eng::sdl::SdlWindow::open(host.world(), {.title = kWindowTitle, .renderer = renderer}, error);
    if (!window) {
        std::fprintf(stderr, "seishun: cannot open the window: %s\n", error.c_str());
        return 1;
    }
    output.attach(host.world().assets(), host.log());
    host.boot();
    window->run();
    endWithoutWaiting(std::move(window));
}

} // namespace app
