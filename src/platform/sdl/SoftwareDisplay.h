#pragma once

#include "platform/Display.h"

namespace eng {
class World;
}

namespace eng::sdl {

// The display of a headless run: fullscreen is only remembered, and screenshots are drawn by
// the software renderer at the world's screen size, as the runner's own are.
class SoftwareDisplay final : public Display {
public:
    explicit SoftwareDisplay(World& world) : world_(world) {}

    [[nodiscard]] bool fullscreen() const override { return fullscreen_; }
    void setFullscreen(bool on) override { fullscreen_ = on; }
    [[nodiscard]] std::optional<std::string> saveScreenshot(const std::filesystem::path& file) override;

private:
    World& world_;
    bool fullscreen_ = false;
};

} // namespace eng::sdl
